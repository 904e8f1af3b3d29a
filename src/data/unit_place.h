#pragma once

#include <QLatin1String>
#include <QString>

// What a place is: an LGA, a ward of it, or a polling unit of the ward.
enum class PlaceKind { Lga, Ward, Pu };

// The kinds by name, as a find hit (UnitHit::kind) and the registry tree's Qt::UserRole give them.
inline constexpr QLatin1String KIND_LGA("LGA");
inline constexpr QLatin1String KIND_WARD("WARD");
inline constexpr QLatin1String KIND_PU("PU");

// Where a unit, ward or LGA sits: ward empty for an LGA, unit empty and unit_position -1 for a ward or an LGA.
// unit_position is the unit's place in its ward's list of the registry model; code is the place's code where known
// (24/LL, 24/LL/WW or 24/LL/WW/UUU), else empty.
struct UnitPlace
{
    QString lga;
    QString ward;
    QString unit;
    qsizetype unit_position = -1;
    QString code;

    // "LGA › WARD › UNIT", as far as the place goes.
    QString path() const
    {
        const QString sep = QStringLiteral(" \u203a ");
        QString out = lga;
        if (!ward.isNull())
            out += sep + ward;
        if (unit_position >= 0)
            out += sep + unit;
        return out;
    }
};

// What lies under a place in the database: an LGA's wards and units, a ward's units; none under a unit.
struct PlaceCounts
{
    int wards = 0;
    qint64 units = 0;
};

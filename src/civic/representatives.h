#pragma once

#include "data/registry_model.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Who represents a ward: the elected seats of every tier over each ward of the database, read from wards.tsv in the
// resource folder, with the holders' texts taken from the offices tables.

// The categories of ELECTIVE_HIERARCHY that seats are of, by their index there.
enum SeatCategory : int {
    CATEGORY_EXECUTIVE = 0, // Governor and Deputy Governor
    CATEGORY_SENATE = 1,
    CATEGORY_FEDERAL = 2, // House of Representatives
    CATEGORY_STATE = 3,   // State House of Assembly
    CATEGORY_LGA_CHAIRMAN = 4,
    CATEGORY_LCDA = 5,
};

// One elected seat as the offices tab shows it: its category index in ELECTIVE_HIERARCHY, the role's `Office` and
// `Occupier` texts, and how sure the ward table is that the seat covers the ward.
struct Seat
{
    int category;
    QString office;
    QString occupier;
    QString confidence;
    // Where the offices table's own constituency texts list the ward under another seat of the same tier: the
    // ward's official name and that seat's `Office`; both empty when they agree or say nothing.
    QString listed_ward = {};
    QString listed_under = {};
    // Why the seat carries its doubt for this ward: the ward table's note, in its own terms for the data's readers
    // (seat_doubt says it to a voter); empty for a confirmed seat.
    QString why = {};
    // For a seat the ward table is unsure of (inferred or unknown): the other seats of the tier in the LGA that the
    // ward could lie in, and the ward's official name (its database name where it has none); both empty otherwise.
    QStringList alternatives = {};
    QString ward = {};
    // Once an election that fills the seat has passed, that the holder shown may have changed (see
    // occupier_caveat); empty before.
    QString caveat = {};
};

inline const QString SEAT_CONFIRMED = QStringLiteral("confirmed");
inline const QString SEAT_INFERRED = QStringLiteral("inferred");
inline const QString SEAT_UNKNOWN = QStringLiteral("unknown");
inline const QString SEAT_BY_LGA = QStringLiteral("by LGA");
// An LCDA that the offices table's own texts name for the ward.
inline const QString SEAT_FROM_OFFICES_TABLE = QStringLiteral("from the offices table");
// The occupier of a seat that the ward table names but the offices tables have no row for.
inline const QString NOT_IN_OFFICES_TABLE = QStringLiteral("Not in the offices table");

// A seat's tier as a voter reads it ("Senate", "House of Assembly", ...), by its category index.
QString seat_tier(int category);

// A seat's doubt as the interface marks it after the office: " (uncertain)" for an inferred or unknown seat (whose
// seat_doubt_sentence says why), " (by LGA)", " (from the offices table)", or nothing for a confirmed seat.
QString confidence_mark(const QString& confidence);
// Whether the ward table is unsure which seat of the tier covers the ward.
bool is_doubtful(const QString& confidence);
// "Ojo I or Ojo II": the seat shown, then the others it could be; the office alone when there are none.
QString seat_choice(const QString& office, const QStringList& alternatives);
// Why a seat is uncertain, in plain words: "The commission's records place Ojo Town in Ojo I; the offices table
// lists it under Ojo II." Empty for a seat that is not doubtful.
QString seat_doubt(const QString& confidence, const QString& ward, const QString& office, const QString& listed_under);
// The one sentence that the panel, the card, the calendar and the tooltips say of an uncertain seat: "House of
// Assembly: Ojo I or Ojo II. The commission's records place Ojo Town in Ojo I; the offices table lists it under
// Ojo II." Empty for a seat that is not doubtful.
QString seat_doubt_sentence(const Seat& seat);
// "the offices table lists Ojo Town under Ojo II" for a seat the offices table's texts place elsewhere; else empty.
QString listed_elsewhere_note(const Seat& seat);
QString listed_elsewhere_note(const QString& listed_ward, const QString& listed_under);
// One line for each mark that the seats carry, saying what it means (an uncertain seat's own sentence), then where
// the seats and occupiers come from.
QStringList seat_legend(const QList<Seat>& seats);

// What the panel and the card say in place of the seats when the ward table cannot be used, with the reason.
QString constituency_data_problem(const QString& reason);

// Whether the offices tables have a row for this `Office` in the category (Ajeromi/Ifelodun I and II have none).
bool has_office_row(int category, const QString& office);

// The ward names a constituency text lists: after "Wards: ", or inside an LCDA's "Parent: <LGA> (Wards: ...)".
QStringList listed_wards(const QString& delimitation);

// One row of wards.tsv.
struct WardRow
{
    QString ward_code;            // 24/LL/WW, the first three parts of its units' codes
    QString lga_name;             // as the database spells it
    QString ward_name;            // as the database spells it: the registry's ward row
    int pu_count = 0;             // its units in the database
    QString official_ward;        // its name in OFFICIAL_WARDS, empty when none matches
    QString senatorial_district;  // `Office` of category 1
    QString federal_constituency; // `Office` of category 2
    QString state_constituency;   // `Office` of category 3 (may have no row there)
    QString confidence;           // confirmed, inferred or unknown
    QString note;                 // why, when not confirmed
    QString lga;                  // the official LGA it is filed under: the registry's LGA row
    // Where the offices table's texts list official_ward under a seat other than the table's (same tier and LGA):
    // that seat's `Office`, empty when they agree or do not list the ward. Worked out when the table is loaded.
    QString federal_listed_under;
    QString state_listed_under;
    // The one LCDA of the LGA whose offices-table text lists official_ward, empty when none or several do.
    QString lcda;
};

// The loaded ward table. Empty (not ok) until load_ward_seats fills it; a file that fails any check leaves it
// empty too, with the reason in error().
class WardSeats
{
public:
    WardSeats() = default;

    bool ok() const { return !m_rows.isEmpty(); }
    // Why it is not ok, in one line naming the file and the line at fault ("no ward table has been loaded" before
    // any load); empty when ok.
    QString error() const;
    // Every ward, sorted by ward code.
    const QList<WardRow>& rows() const { return m_rows; }
    // The seats of a tier (2 federal, 3 state) that the LGA's wards lie in, in the table's order.
    QStringList tier_seats(const QString& lga, int category) const
    {
        return m_tier_seats.value(lga + u'\t' + QString::number(category));
    }

private:
    friend WardSeats load_ward_seats(const QString& path);
    friend const WardRow* ward_row(const WardSeats& seats, const QString& ward_code);
    friend QString ward_code_of(const WardSeats& seats, const QString& lga, const QString& ward_name);
    friend QString official_ward_counterpart(const WardSeats& seats, const QString& official_ward);

    // Fills the lookups below from m_rows.
    void index_rows();

    QList<WardRow> m_rows;
    QHash<QString, qsizetype> m_by_code;
    QHash<QString, qsizetype> m_by_lga_ward;  // lga + '\t' + ward_name
    QHash<QString, QString> m_counterparts;   // lower-case official ward -> database ward, empty when ambiguous
    QHash<QString, QStringList> m_tier_seats; // lga + '\t' + category (2 or 3) -> its seats, in the table's order
    QString m_error;
};

// Reads wards.tsv strictly: the exact header, ten tab-separated columns a row, LF line ends, rows sorted by ward code
// with no ward missing, every official LGA present, seat names of the right tier and LGA. Never partial.
WardSeats load_ward_seats(const QString& path);

// The seats over a ward, top down: Governor and Deputy Governor (0), the senatorial district (1), the federal (2) and
// state (3) constituencies, the LGA chairman (4), then its LCDA where the offices table names one for the ward
// ("from the offices table"), else every LCDA of its LGA (5, "by LGA"). Takes the ward code
// exactly as "24/LL/WW"; empty for a ward the table does not hold or a table that is not ok. The executive, the
// senatorial district, an LGA's only federal seat and the chairman are "confirmed"; a split federal seat and the
// state seat carry the row's confidence.
QList<Seat> representatives_for(const WardSeats& seats, const QString& ward_code);

// The seats over an official LGA (a key of OFFICIAL_LGA_STATS), top down: the state executive, its senatorial
// district, the federal and state constituencies that cover its wards, its chairman and its LCDAs. Empty for an unknown
// LGA or a table that is not ok.
QList<Seat> representatives_for_lga(const WardSeats& seats, const QString& lga);

// The database ward name of an official ward name as a link of the offices tab hands it over, or empty when the
// table knows none. Matched like the registry jump matches: white space trimmed, case ignored, but on the whole name.
QString official_ward_counterpart(const WardSeats& seats, const QString& official_ward);

// Every ward whose seat of a tier (2 federal, 3 state) the offices table's texts list under another seat.
QList<const WardRow*> wards_listed_elsewhere(const WardSeats& seats, int category);

// The row of a ward code, or nullptr.
const WardRow* ward_row(const WardSeats& seats, const QString& ward_code);

// The ward code of a registry ward row (official LGA, database ward name), or empty.
QString ward_code_of(const WardSeats& seats, const QString& lga, const QString& ward_name);

// Empty when the table describes exactly the wards of a loaded registry (each once, with its number of units);
// otherwise one line saying what differs. A file cut at a line end inside the last LGA passes load_ward_seats but
// not this.
QString check_against_registry(const WardSeats& seats, const RegistryModel& raw_data);

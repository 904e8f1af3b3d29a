#include "find/unit_strip.h"

#include "access/language.h"
#include "data/reference_tables.h"
#include "data/text_rules.h"

UnitStrip::UnitStrip(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("unit_strip"));
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWordWrap(true);
    // A long unit name wraps rather than widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setContentsMargins(4, 4, 4, 2);
    // No name of its own: a label without one is read by its text, and says so to a screen reader each time the
    // text changes. What the line is for is its description.
    follow_language(this, [this] { setAccessibleDescription(tr("Selected row")); });
}

void UnitStrip::show_place(const UnitPlace& whole, PlaceKind kind, const PlaceCounts& counts)
{
    // Each name cut to what a label can lay out at once; the whole path is in the tooltip.
    UnitPlace place = whole;
    place.lga = shown_name(whole.lga);
    place.ward = shown_name(whole.ward);
    place.unit = shown_name(whole.unit);
    const bool cut = place.lga != whole.lga || place.ward != whole.ward || place.unit != whole.unit;
    // The empty text clears a tooltip left by an earlier place whose names were cut.
    setToolTip(cut ? whole.path() : QString());
    const QString& code = place.code;
    QString text;
    switch (kind) {
    case PlaceKind::Lga: {
        // Null when the table has no entry for this name; the official count then reads "N/A"
        // while the database counts still appear.
        const int* official = OFFICIAL_LGA_STATS.find(place.lga);
        text = place.lga + (code.isEmpty() ? QString() : tr(" \u00b7 LGA %1").arg(code)) +
               tr(" \u00b7 Official INEC count: %1 PUs \u00b7 Database count: %2 PUs \u00b7 %3 wards")
                   .arg(official ? QString::number(*official) : tr("N/A"), QString::number(counts.units),
                        QString::number(counts.wards));
        break;
    }
    case PlaceKind::Ward:
        text = place.path() + (code.isEmpty() ? QString() : tr(" \u00b7 Ward %1").arg(code)) +
               tr(" \u00b7 Database count: %1 polling units").arg(counts.units);
        break;
    // Counts are not used here, and an empty code is stated rather than dropped as in the other
    // two kinds.
    case PlaceKind::Pu:
        text = place.path() + QStringLiteral(" \u00b7 ") +
               (code.isEmpty() ? tr("no code in the database") : tr("Code %1").arg(code));
        break;
    }
    setText(text);
}

void UnitStrip::show_message(const QString& message)
{
    setToolTip(QString());
    setText(message);
}

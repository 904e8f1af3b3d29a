#include "civic/occupiers_in_use.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

struct InUse
{
    // category + '\t' + office -> occupier; empty while the compiled texts are in use.
    QHash<QString, QString> texts;
    OccupierFacts facts;
};

InUse& in_use()
{
    static InUse state;
    return state;
}

QString key_of(int category, const QString& office)
{
    return QString::number(category) + u'\t' + office;
}

} // namespace

QString occupier_in_use(int category, const OfficeRole& role)
{
    const QHash<QString, QString>& texts = in_use().texts;
    if (texts.isEmpty())
        return role.Occupier;
    return texts.value(key_of(category, role.Office), role.Occupier);
}

void use_occupiers(const QList<OccupierRow>& rows, const OccupierFacts& facts)
{
    InUse& state = in_use();
    state.texts.clear();
    for (const OccupierRow& row : rows)
        state.texts.insert(key_of(row.category, row.office), row.occupier);
    state.facts = facts;
}

void use_shipped_occupiers(const OccupierFacts& facts)
{
    in_use().texts.clear();
    in_use().facts = facts;
}

const OccupierFacts& occupier_facts()
{
    return in_use().facts;
}

QString as_of_text(const QDate& date, bool month_only)
{
    if (!date.isValid())
        return {};
    // The default locale is the interface's (the language module sets it).
    return QLocale().toString(date, month_only ? u"MMMM yyyy"_s : u"d MMMM yyyy"_s);
}

QString as_of_text(const OccupierFacts& facts)
{
    return as_of_text(facts.as_of, facts.month_only);
}

QString occupiers_as_of_line()
{
    const OccupierFacts& facts = occupier_facts();
    if (!facts.as_of.isValid())
        return QCoreApplication::translate("DataSet", "When the office holders were known is not recorded.");
    if (!facts.publisher.isEmpty())
        return QCoreApplication::translate("DataSet", "Office holders as known on %1, from the data update by %2.")
            .arg(as_of_text(facts), facts.publisher);
    return QCoreApplication::translate("DataSet", "Office holders as known in %1.").arg(as_of_text(facts));
}

namespace {

// The latest election day before `today` that filled seats of `category` after the holders in use were known;
// invalid when there is none.
QDate filled_since_known(int category, const ElectionCalendar& calendar, const QDate& today)
{
    const OccupierFacts& facts = occupier_facts();
    if (!calendar.ok() || !facts.as_of.isValid())
        return {};
    // A month-only date stands for the whole month: an election inside it may still postdate the holders.
    const QDate known = facts.month_only ? facts.as_of.addMonths(1).addDays(-1) : facts.as_of;
    QDate filled;
    for (const Election& election : calendar.elections()) {
        if (election.date >= today || election.date <= known)
            continue;
        for (const QString& seat : election.seats)
            if (seat_category(seat) == category)
                filled = std::max(filled, election.date);
    }
    return filled;
}

} // namespace

QString occupier_caveat(int category, const ElectionCalendar& calendar, const QDate& today)
{
    const QDate filled = filled_since_known(category, calendar, today);
    if (!filled.isValid())
        return {};
    return QCoreApplication::translate("DataSet", "as of %1; the %2 election may have changed it")
        .arg(as_of_text(occupier_facts()), long_date(filled));
}

QString occupiers_caveat_line(int category, const ElectionCalendar& calendar, const QDate& today)
{
    const QDate filled = filled_since_known(category, calendar, today);
    if (!filled.isValid())
        return {};
    return QCoreApplication::translate("DataSet",
                                       "The holders below are as of %1; the %2 election may have changed them.")
        .arg(as_of_text(occupier_facts()), long_date(filled));
}

void mark_occupier_caveats(QList<Seat>& seats, const ElectionCalendar& calendar, const QDate& today)
{
    for (Seat& seat : seats)
        seat.caveat =
            seat.occupier == NOT_IN_OFFICES_TABLE ? QString() : occupier_caveat(seat.category, calendar, today);
}

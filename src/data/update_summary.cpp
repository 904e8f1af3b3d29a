#include "data/update_summary.h"

#include "civic/candidates.h"
#include "civic/occupiers_file.h"
#include "civic/occupiers_in_use.h"
#include "data/data_set.h"
#include "data/database_loader.h"
#include "data/reference_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// How many examples a long list of changes shows before it says how many more there are.
constexpr qsizetype EXAMPLES = 8;

// The context of this file's texts in the catalogues.
struct UpdateSummary
{
    Q_DECLARE_TR_FUNCTIONS(UpdateSummary)
};

// The first EXAMPLES items of `items`, indented, then how many more there are.
QStringList examples(const QStringList& items)
{
    QStringList out;
    for (qsizetype i = 0; i < items.size() && i < EXAMPLES; ++i)
        out << u"  "_s + items[i];
    if (items.size() > EXAMPLES)
        out << u"  "_s + UpdateSummary::tr("... and %n more", nullptr, int(items.size() - EXAMPLES));
    return out;
}

QStringList describe_elections(const ElectionCalendar& now, const ElectionCalendar& next)
{
    QStringList out{UpdateSummary::tr("Election days:")};
    QStringList seen;
    for (const Election& day : next.elections()) {
        seen << day.key;
        const Election* old = nullptr;
        for (const Election& candidate : now.elections())
            if (candidate.key == day.key)
                old = &candidate;
        const QString name = election_name(day.key);
        if (!old) {
            out << u"  "_s + UpdateSummary::tr("%1: %2 (a new election day)").arg(name, long_date(day.date));
            continue;
        }
        if (old->date != day.date)
            out << u"  "_s +
                       UpdateSummary::tr("%1: %2 becomes %3").arg(name, long_date(old->date), long_date(day.date));
        else
            out << u"  "_s + UpdateSummary::tr("%1: %2, unchanged").arg(name, long_date(day.date));
        if (old->seats != day.seats) {
            QStringList seats;
            for (const QString& seat : day.seats)
                seats << ballot_seat_name(seat);
            out << u"    "_s + UpdateSummary::tr("The seats on its ballot become: %1").arg(seats.join(u", "_s));
        }
    }
    for (const Election& day : now.elections())
        if (!seen.contains(day.key))
            out << u"  "_s + UpdateSummary::tr("%1 on %2: no longer in the calendar")
                                 .arg(election_name(day.key), long_date(day.date));
    return out;
}

QStringList describe_occupiers(const OccupierTable& next)
{
    QStringList changes;
    for (const OccupierRow& row : next.rows) {
        for (const OfficeRole& role : ELECTIVE_HIERARCHY[row.category].roles) {
            if (role.Office != row.office)
                continue;
            const QString old = occupier_in_use(row.category, role);
            if (old != row.occupier)
                changes << UpdateSummary::tr("%1: %2 becomes %3").arg(role.Office, old, row.occupier);
        }
    }
    QStringList out{UpdateSummary::tr("Office holders:")};
    if (changes.isEmpty())
        out << u"  "_s + UpdateSummary::tr("no change");
    else
        out << examples(changes);
    return out;
}

QStringList describe_wards(const WardSeats& now, const WardSeats& next)
{
    QHash<QString, const WardRow*> old_rows;
    for (const WardRow& row : now.rows())
        old_rows.insert(row.ward_code, &row);
    QStringList changes;
    for (const WardRow& row : next.rows()) {
        const WardRow* old = old_rows.value(row.ward_code);
        if (!old) {
            changes << UpdateSummary::tr("%1 %2: a new ward").arg(row.ward_code, row.ward_name);
            continue;
        }
        const QList<std::pair<int, std::pair<QString, QString>>> tiers = {
            {CATEGORY_SENATE, {old->senatorial_district, row.senatorial_district}},
            {CATEGORY_FEDERAL, {old->federal_constituency, row.federal_constituency}},
            {CATEGORY_STATE, {old->state_constituency, row.state_constituency}}};
        for (const auto& [category, seats] : tiers)
            if (seats.first != seats.second)
                changes << UpdateSummary::tr("%1 %2: %3 %4 becomes %5")
                               .arg(row.ward_code, row.ward_name, seat_tier(category), seats.first, seats.second);
    }
    QStringList out{UpdateSummary::tr("Wards and their seats:")};
    if (changes.isEmpty())
        out << u"  "_s + UpdateSummary::tr("no change");
    else
        out << examples(changes);
    return out;
}

// Every unit as "unit, ward, LGA", as often as the database lists it.
QHash<QString, int> unit_counts(const RegistryModel& model)
{
    QHash<QString, int> counts;
    for (const auto& [lga, wards] : model)
        for (const auto& [ward, units] : wards)
            for (const QString& unit : units)
                ++counts[unit + u", "_s + ward + u", "_s + lga];
    return counts;
}

QStringList describe_database(const RegistryModel& now, const RegistryModel& next)
{
    const QHash<QString, int> old_counts = unit_counts(now);
    const QHash<QString, int> new_counts = unit_counts(next);
    QStringList added, removed;
    for (auto it = new_counts.begin(); it != new_counts.end(); ++it)
        for (int i = old_counts.value(it.key()); i < it.value(); ++i)
            added << it.key();
    for (auto it = old_counts.begin(); it != old_counts.end(); ++it)
        for (int i = new_counts.value(it.key()); i < it.value(); ++i)
            removed << it.key();
    added.sort();
    removed.sort();
    QStringList out{UpdateSummary::tr("Polling units:")};
    if (added.isEmpty() && removed.isEmpty()) {
        out << u"  "_s + UpdateSummary::tr("no change");
    } else {
        out << u"  "_s + UpdateSummary::tr("%n added", nullptr, int(added.size()));
        out << examples(added);
        out << u"  "_s + UpdateSummary::tr("%n removed", nullptr, int(removed.size()));
        out << examples(removed);
    }
    out << u"  "_s + UpdateSummary::tr("The polling units change at the next start of Vantrel.");
    return out;
}

QStringList describe_candidates(const CandidateList& next)
{
    QSet<QString> seats;
    for (const Candidate& candidate : next.candidates)
        seats.insert(candidate.election + u'\t' + candidate.seat + u'\t' + candidate.office);
    return {UpdateSummary::tr("Candidates:"),
            u"  "_s + UpdateSummary::tr("%1 for %2")
                          .arg(candidate_count_text(next.candidates.size()),
                               seats.size() == 1 ? UpdateSummary::tr("1 seat")
                                                 : UpdateSummary::tr("%1 seats").arg(seats.size())),
            u"  "_s + candidates_source_line(next)};
}

} // namespace

QString not_newer_reason(const DataUpdate& update, quint64 serial_in_use)
{
    if (update.serial > serial_in_use)
        return {};
    return UpdateSummary::tr(
               "This update (number %1, as of %2) is not newer than the data in use (number %3), so it was not used: "
               "an older update cannot replace newer facts.")
        .arg(update.serial)
        .arg(as_of_text(update.as_of))
        .arg(serial_in_use);
}

QStringList describe_update(const UpdateCheck& check, const QString& folder, const ElectionCalendar& elections,
                            const WardSeats& wards, const RegistryModel& raw_data)
{
    const DataUpdate& update = check.update;
    QStringList out{UpdateSummary::tr("From: %1").arg(update.publisher),
                    UpdateSummary::tr("As of: %1").arg(as_of_text(update.as_of))};
    if (!update.note.isEmpty())
        out << UpdateSummary::tr("Note: %1").arg(update.note);
    out << UpdateSummary::tr("Update number %1, signed with key %2").arg(update.serial).arg(update.key_id);
    const QDir dir(folder);
    for (const QString& name : update.files) {
        out << QString();
        const QString path = dir.filePath(name);
        if (name == u"elections.tsv"_s)
            out << describe_elections(elections, load_elections(path));
        else if (name == u"occupiers.tsv"_s)
            out << describe_occupiers(load_occupiers(path));
        else if (name == u"wards.tsv"_s)
            out << describe_wards(wards, load_ward_seats(path));
        else if (name == u"lagos_data.json"_s)
            out << describe_database(raw_data, load_registry_file(path));
        else if (name == u"candidates.tsv"_s)
            out << describe_candidates(load_candidates(path, update.files.contains(u"elections.tsv"_s)
                                                                 ? load_elections(dir.filePath(u"elections.tsv"_s))
                                                                 : elections));
    }
    return out;
}

QString check_update_report(const QString& path, bool* ok)
{
    *ok = false;
    const QStringList keys = trusted_update_keys();
    QTemporaryDir work;
    if (!work.isValid())
        return UpdateSummary::tr("No temporary folder could be made to read the update.") + u'\n';
    const UpdateCheck check = unpack_data_update(path, keys, work.path());
    if (!check.ok)
        return check.error + u'\n';
    const DataSetInUse in_use = choose_data_set(update_folders(), keys);
    // The occupiers compared with are those in use, an installed update's included.
    if (in_use.from_update(u"occupiers.tsv"_s)) {
        const OccupierTable table = load_occupiers(in_use.path_of(u"occupiers.tsv"_s));
        if (table.ok())
            use_occupiers(table.rows, {in_use.update->update.as_of, false, in_use.update->update.publisher});
    }
    // The database is read only to compare it with one the update carries.
    const bool database = check.update.files.contains(u"lagos_data.json"_s);
    const QStringList lines =
        describe_update(check, work.path(), load_elections(in_use.path_of(u"elections.tsv"_s)),
                        load_ward_seats(in_use.path_of(u"wards.tsv"_s)),
                        database ? load_registry_file(in_use.path_of(u"lagos_data.json"_s)) : RegistryModel());
    QString report = lines.join(u'\n') + u'\n';
    if (const QString reason = not_newer_reason(check.update, in_use.serial()); !reason.isEmpty()) {
        report += u'\n' + reason + u'\n';
        return report;
    }
    *ok = true;
    return report;
}

#include "civic/candidates.h"

#include "civic/representatives.h"
#include "data/resource_path.h"
#include "data/table_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString HEADER = u"election\tseat\toffice\tparty\tcandidate\trunning_mate\tnote\tsource"_s;
constexpr qsizetype COLUMNS = 8;
// Every party on every ballot of the state is a few thousand rows at most; a file far larger is no candidates list.
constexpr qint64 MAX_FILE_SIZE = 4 * 1024 * 1024;
constexpr qsizetype MAX_PARTY = 16;

bool is_party(const QString& party)
{
    return !party.isEmpty() && party.size() <= MAX_PARTY && std::all_of(party.begin(), party.end(), [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-';
    });
}

bool is_joint_ticket(const QString& seat)
{
    return seat == SEAT_PRESIDENT || seat == SEAT_GOVERNOR;
}

// What is wrong with one row, or empty.
QString row_error(const Candidate& row, const ElectionCalendar& calendar)
{
    const Election* election = nullptr;
    for (const Election& day : calendar.elections())
        if (day.key == row.election)
            election = &day;
    if (!election)
        return u"no election %1 in the calendar"_s.arg(quoted_field(row.election));
    if (!election->seats.contains(row.seat))
        return u"the %1 election has no seat %2"_s.arg(row.election, quoted_field(row.seat));
    const int category = seat_category(row.seat);
    if (is_joint_ticket(row.seat)) {
        if (!row.office.isEmpty())
            return u"an office for the %1 seat, which has none"_s.arg(row.seat);
    } else if (!has_office_row(category, row.office)) {
        return u"no %1 office %2 in the offices tables"_s.arg(row.seat, quoted_field(row.office));
    }
    if (!is_party(row.party))
        return u"the party %1 is not an acronym of letters, digits and hyphens"_s.arg(quoted_field(row.party));
    if (row.candidate.isEmpty())
        return u"no candidate"_s;
    if (!row.running_mate.isEmpty() && !is_joint_ticket(row.seat))
        return u"a running mate on the %1 seat, which has no joint ticket"_s.arg(row.seat);
    if (row.source.isEmpty())
        return u"no source"_s;
    return {};
}

} // namespace

CandidateList load_candidates(const QString& path)
{
    if (!QFileInfo::exists(path))
        return {};
    const QString beside = QFileInfo(path).dir().filePath(u"elections.tsv"_s);
    return load_candidates(path,
                           load_elections(QFileInfo::exists(beside) ? beside : resource_path(u"elections.tsv"_s)));
}

CandidateList load_candidates(const QString& path, const ElectionCalendar& calendar)
{
    CandidateList list;
    // A missing file is no list, not a fault; a link to nothing is as good as missing.
    if (!QFileInfo::exists(path))
        return list;
    if (!calendar.ok()) {
        list.error = u"%1: the election calendar it refers to could not be read"_s.arg(path);
        return list;
    }
    QList<Candidate> rows;
    QSet<QString> parties; // election, seat, office and party
    const QString error = read_table_file(
        path, MAX_FILE_SIZE, HEADER, COLUMNS, u"a candidates list"_s, [&](const QStringList& fields) -> QString {
            Candidate row{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7]};
            if (QString wrong = row_error(row, calendar); !wrong.isEmpty())
                return wrong;
            const QString key = row.election + u'\t' + row.seat + u'\t' + row.office + u'\t' + row.party;
            if (parties.contains(key))
                return u"the party %1 twice for one seat"_s.arg(row.party);
            parties.insert(key);
            rows.append(std::move(row));
            return {};
        });
    if (!error.isEmpty()) {
        list.error = error;
        return list;
    }
    if (rows.isEmpty()) {
        list.error = u"%1: no candidate in the list"_s.arg(path);
        return list;
    }
    list.known = true;
    list.candidates = std::move(rows);
    return list;
}

QList<Candidate> candidates_for(const CandidateList& list, const QString& election, const QString& seat,
                                const QString& office)
{
    QList<Candidate> out;
    for (const Candidate& candidate : list.candidates)
        if (candidate.election == election && candidate.seat == seat && candidate.office == office)
            out.append(candidate);
    std::stable_sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) { return a.party < b.party; });
    return out;
}

QString candidate_line(const Candidate& candidate)
{
    QString line = candidate.party + u" - "_s + candidate.candidate;
    if (!candidate.running_mate.isEmpty())
        line += QCoreApplication::translate("Ballot", " (running mate: %1)").arg(candidate.running_mate);
    return line;
}

QList<Candidate> candidates_for(const CandidateList& list, const BallotSeat& seat)
{
    return candidates_for(list, seat.election, seat.seat, is_joint_ticket(seat.seat) ? QString() : seat.office);
}

QString candidates_title(const QDate& day, const QDate& today)
{
    if (day < today)
        return QCoreApplication::translate("Ballot", "Candidates on %1:").arg(long_date(day));
    return QCoreApplication::translate("Ballot", "Candidates:");
}

QString no_candidates_text(const CandidateList& list)
{
    if (!list.known)
        return QCoreApplication::translate("Ballot", "Candidates: not in this data. The electoral commission publishes "
                                                     "the final list; a data update can add it.");
    return QCoreApplication::translate("Ballot", "Candidates: this list names none for this seat.");
}

QStringList candidate_lines(const CandidateList& list, const BallotSeat& seat, const QDate& today)
{
    const QList<Candidate> standing = candidates_for(list, seat);
    if (standing.isEmpty())
        return {no_candidates_text(list)};
    QStringList lines{candidates_title(seat.date, today)};
    for (const Candidate& candidate : standing) {
        lines << candidate_line(candidate);
        if (!candidate.note.isEmpty())
            lines << u"  "_s + candidate.note;
    }
    return lines;
}

QString candidate_count_text(qsizetype count)
{
    if (count == 0)
        return QCoreApplication::translate("Ballot", "no candidate listed");
    if (count == 1)
        return QCoreApplication::translate("Ballot", "1 candidate");
    return QCoreApplication::translate("Ballot", "%1 candidates").arg(count);
}

QString candidates_source_line(const CandidateList& list)
{
    if (!list.known)
        return {};
    QStringList sources;
    for (const Candidate& candidate : list.candidates)
        if (!sources.contains(candidate.source))
            sources << candidate.source;
    return QCoreApplication::translate("Ballot", "Candidates as published: %1.").arg(sources.join(u"; "_s));
}

QString office_candidates_text(const CandidateList& list, const ElectionCalendar& calendar, int category,
                               const QString& office)
{
    if (!list.known || !calendar.ok())
        return {};
    // The Governor's row stands for the joint ticket; the Deputy Governor is its running mate.
    if (category == CATEGORY_EXECUTIVE && office != GOVERNOR_OFFICE)
        return {};
    QStringList lines;
    for (const Election& election : calendar.elections()) {
        for (const QString& seat : election.seats) {
            if (seat_category(seat) != category)
                continue;
            const QList<Candidate> standing =
                candidates_for(list, election.key, seat, is_joint_ticket(seat) ? QString() : office);
            if (standing.isEmpty())
                continue;
            if (!lines.isEmpty())
                lines << QString();
            lines << QCoreApplication::translate("Ballot", "Candidates, %1:").arg(long_date(election.date));
            for (const Candidate& candidate : standing)
                lines << candidate_line(candidate) + (candidate.note.isEmpty() ? QString() : u" - "_s + candidate.note);
        }
    }
    return lines.join(u'\n');
}

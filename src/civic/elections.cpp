#include "civic/elections.h"

#include "civic/candidates.h"
#include "civic/occupiers_in_use.h"
#include "data/table_file.h"
#include "data/text_rules.h"
#include "data/unit_index.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <libical/ical.h>

#include <algorithm>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The ballot's texts, in the catalogues' context "Ballot".
class Ballot
{
    Q_DECLARE_TR_FUNCTIONS(Ballot)
};

const QString HEADER = u"election\tdate\tseats\tannounced\tsource"_s;
constexpr qsizetype COLUMNS = 5;
// The shipped calendar is under 1 kB; anything far larger is no calendar.
constexpr qint64 MAX_FILE_SIZE = 64 * 1024;

const QStringList SEAT_KEYS{SEAT_PRESIDENT, SEAT_SENATE, SEAT_HOUSE_OF_REPRESENTATIVES, SEAT_GOVERNOR,
                            SEAT_STATE_ASSEMBLY};

// The years a calendar's dates may fall in: any other is a slip (3027 for 2027), and a calendar program could not
// take a year 0.
constexpr int FIRST_YEAR = 2000;
constexpr int LAST_YEAR = 2100;

// "YYYY-MM-DD" with ASCII digits, a real day; an invalid date otherwise.
QDate iso_date(const QString& text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < u'0' || text[i] > u'9')
            return {};
    return QDate(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
}

bool is_key(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

// Fills one election from a row's fields; what is wrong with it, or an empty text.
QString read_row(const QStringList& fields, Election& out)
{
    out.key = fields[0];
    if (!is_key(out.key))
        return u"election key %1 is not of lower-case letters, digits and _"_s.arg(quoted_field(out.key));
    const auto out_of_years = [](const QString& what, const QString& text) {
        return u"%1 %2 is not in the years %3 to %4"_s.arg(what, quoted_field(text)).arg(FIRST_YEAR).arg(LAST_YEAR);
    };
    out.date = iso_date(fields[1]);
    if (!out.date.isValid())
        return u"date %1 is not a day written YYYY-MM-DD"_s.arg(quoted_field(fields[1]));
    if (out.date.year() < FIRST_YEAR || out.date.year() > LAST_YEAR)
        return out_of_years(u"date"_s, fields[1]);
    if (fields[2].isEmpty())
        return u"no seats"_s;
    out.seats = fields[2].split(u';');
    for (qsizetype i = 0; i < out.seats.size(); ++i) {
        if (!SEAT_KEYS.contains(out.seats[i]))
            return u"seat %1 is none of %2"_s.arg(quoted_field(out.seats[i]), SEAT_KEYS.join(u", "_s));
        if (out.seats.indexOf(out.seats[i]) < i)
            return u"seat %1 twice"_s.arg(out.seats[i]);
    }
    out.announced = iso_date(fields[3]);
    if (!out.announced.isValid())
        return u"announcement date %1 is not a day written YYYY-MM-DD"_s.arg(quoted_field(fields[3]));
    if (out.announced.year() < FIRST_YEAR || out.announced.year() > LAST_YEAR)
        return out_of_years(u"announcement date"_s, fields[3]);
    if (out.announced > out.date)
        return u"announced on %1, after the polling day"_s.arg(fields[3]);
    out.source = fields[4];
    if (out.source.trimmed().isEmpty())
        return u"no source"_s;
    return {};
}

const Seat* seat_in(const QList<Seat>& seats, int category)
{
    const auto it =
        std::find_if(seats.begin(), seats.end(), [category](const Seat& seat) { return seat.category == category; });
    return it == seats.end() ? nullptr : &*it;
}

// The ballot of one election from the seats over a place, in the election's order of seats; every seat of a
// category when there are several (an LGA's split seats).
void append_ballot(QList<BallotSeat>& out, const Election& election, const QList<Seat>& seats)
{
    for (const QString& key : election.seats) {
        if (key == SEAT_PRESIDENT) {
            out.append({election.key, election.date, key, PRESIDENT_OFFICE, SEAT_CONFIRMED});
            continue;
        }
        const int category = seat_category(key);
        // The executive's first row is the Governor; the Deputy is on the same ticket.
        if (category == CATEGORY_EXECUTIVE) {
            if (const Seat* governor = seat_in(seats, CATEGORY_EXECUTIVE))
                out.append({election.key, election.date, key, governor->office, governor->confidence});
            continue;
        }
        for (const Seat& seat : seats)
            if (seat.category == category)
                out.append({election.key, election.date, key, seat.office, seat.confidence, seat.listed_ward,
                            seat.listed_under, seat.alternatives, seat.ward});
    }
}

// A libical component freed when it goes out of scope.
struct IcalFree
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// The reminder the evening before, at 18:00 by the clock of the voter's phone or desktop: a trigger counted back
// from the start of the all-day event, which is midnight in local time. Calendar programs write their own all-day
// reminders so, and some keep a reminder only as a time before the start; an absolute trigger would have to be in
// UTC and so fix the hour for one time zone.
constexpr int REMINDER_BEFORE_START = 6 * 3600;

QString bring_your_voter_card()
{
    return Ballot::tr("Bring your Permanent Voter Card (PVC).");
}

icaltimetype ical_date(const QDate& date)
{
    icaltimetype day = icaltime_null_date();
    day.year = date.year();
    day.month = date.month();
    day.day = date.day();
    return day;
}

} // namespace

QString ElectionCalendar::error() const
{
    if (!m_error.isEmpty())
        return m_error;
    return m_elections.isEmpty() ? u"no election calendar has been loaded"_s : QString();
}

ElectionCalendar load_elections(const QString& path)
{
    ElectionCalendar result;
    QSet<QString> keys, seats;
    qsizetype lines = 0;
    QString problem = read_table_file(
        path, MAX_FILE_SIZE, HEADER, COLUMNS, u"an election calendar"_s,
        [&](const QStringList& fields) {
            Election election;
            if (QString wrong = read_row(fields, election); !wrong.isEmpty())
                return wrong;
            if (keys.contains(election.key))
                return u"election %1 a second time"_s.arg(election.key);
            if (!result.m_elections.isEmpty() && election.date <= result.m_elections.last().date)
                return u"%1 is not after the day above: days are listed once, in date order"_s.arg(fields[1]);
            for (const QString& seat : std::as_const(election.seats)) {
                if (seats.contains(seat))
                    return u"seat %1 is on an earlier day's ballot too"_s.arg(seat);
                seats.insert(seat);
            }
            keys.insert(election.key);
            result.m_elections.append(std::move(election));
            return QString();
        },
        &lines);
    if (problem.isEmpty() && result.m_elections.isEmpty())
        problem = table_line_error(path, lines + 1, u"no election after the header"_s);
    if (!problem.isEmpty()) {
        ElectionCalendar failed;
        failed.m_error = problem;
        return failed;
    }
    return result;
}

QList<BallotSeat> ballot_of_seats(const ElectionCalendar& calendar, const QList<Seat>& seats)
{
    QList<BallotSeat> out;
    if (!calendar.ok() || seats.isEmpty())
        return out;
    for (const Election& election : calendar.elections())
        append_ballot(out, election, seats);
    return out;
}

int seat_category(const QString& seat)
{
    if (seat == SEAT_GOVERNOR)
        return CATEGORY_EXECUTIVE;
    if (seat == SEAT_SENATE)
        return CATEGORY_SENATE;
    if (seat == SEAT_HOUSE_OF_REPRESENTATIVES)
        return CATEGORY_FEDERAL;
    if (seat == SEAT_STATE_ASSEMBLY)
        return CATEGORY_STATE;
    return -1;
}

QList<BallotSeat> ballot_for(const ElectionCalendar& calendar, const WardSeats& seats, const QString& ward_code)
{
    // The representatives decide each seat and its doubt, so the ballot never says other than the panel.
    return ballot_of_seats(calendar, representatives_for(seats, ward_code));
}

QList<BallotSeat> ballot_for_lga(const ElectionCalendar& calendar, const WardSeats& seats, const QString& lga)
{
    return ballot_of_seats(calendar, representatives_for_lga(seats, lga));
}

QString long_date(const QDate& date)
{
    // The default locale is the interface's (the language module sets it).
    return QLocale().toString(date, u"dddd d MMMM yyyy"_s);
}

QString countdown_text(const QDate& day, const QDate& today)
{
    const qint64 days = today.daysTo(day);
    if (days < 0)
        return Ballot::tr("held on %1").arg(long_date(day));
    if (days == 0)
        return Ballot::tr("today");
    if (days == 1)
        return Ballot::tr("tomorrow");
    return Ballot::tr("in %1 days").arg(days);
}

QString day_with_countdown(const QDate& day, const QDate& today)
{
    if (today > day)
        return Ballot::tr("Held on %1").arg(long_date(day));
    return long_date(day) + u" \u2013 "_s + countdown_text(day, today);
}

bool elections_held(const ElectionCalendar& calendar, const QDate& today)
{
    return calendar.ok() && calendar.elections().last().date < today;
}

QString election_name(const QString& key)
{
    if (key == u"presidential_and_national_assembly"_s)
        return Ballot::tr("Presidential and National Assembly elections");
    if (key == u"governorship_and_state_assembly"_s)
        return Ballot::tr("Governorship and State House of Assembly elections");
    return key;
}

QString ballot_seat_name(const QString& seat)
{
    if (seat == SEAT_PRESIDENT)
        return Ballot::tr("President");
    if (seat == SEAT_GOVERNOR)
        return Ballot::tr("Governor");
    // The legislatures are named as the representatives name their tiers.
    const int category = seat_category(seat);
    return category > CATEGORY_EXECUTIVE ? seat_tier(category) : seat;
}

QString election_seats_text(const Election& election)
{
    QStringList names;
    for (const QString& seat : election.seats)
        names << ballot_seat_name(seat);
    return names.join(u", "_s);
}

QString ballot_seat_text(const BallotSeat& seat)
{
    if (seat.seat == SEAT_PRESIDENT)
        return Ballot::tr("%1, with the Vice President (one joint ticket)").arg(seat.office);
    if (seat.seat == SEAT_GOVERNOR)
        return Ballot::tr("%1, with the Deputy Governor (one joint ticket)").arg(seat.office) +
               confidence_mark(seat.confidence);
    if (const QString doubt = seat_doubt(seat.confidence, seat.ward, seat.office, seat.listed_under); !doubt.isEmpty())
        return seat_choice(seat.office, seat.alternatives) + u". "_s + doubt;
    return seat.office + confidence_mark(seat.confidence);
}

QString calendar_problem(const ElectionCalendar& calendar)
{
    return Ballot::tr("Election dates are missing or damaged: %1").arg(calendar.error());
}

QString ballot_title(const ElectionCalendar& calendar)
{
    if (!calendar.ok())
        return Ballot::tr("Ballot");
    return Ballot::tr("%1 ballot").arg(calendar.elections().first().date.year());
}

QString council_seats_note()
{
    return Ballot::tr(
        "LGA and LCDA chairmen and councillors are on neither ballot: the state's own electoral commission "
        "(LASIEC) elects them on other dates.");
}

QString ballot_source_line(const ElectionCalendar& calendar)
{
    if (!calendar.ok())
        return {};
    QDate announced;
    for (const Election& election : calendar.elections())
        announced = std::max(announced, election.announced);
    return Ballot::tr("Dates as announced by INEC on %1; check INEC's announcements for changes.")
        .arg(long_date(announced));
}

QString ballot_held_note(const ElectionCalendar& calendar, const QDate& today)
{
    if (!elections_held(calendar, today))
        return {};
    QStringList days;
    for (const Election& election : calendar.elections())
        days << long_date(election.date);
    const QString all_days = days.size() < 2
                                 ? days.join(QString())
                                 : Ballot::tr("%1 and %2").arg(days.mid(0, days.size() - 1).join(u", "_s), days.last());
    const QString held =
        Ballot::tr("The %1 elections were held on %2.").arg(calendar.elections().first().date.year()).arg(all_days);
    const OccupierFacts& facts = occupier_facts();
    // Holders known after the last day already reflect the elections; of holders known when, nothing is said.
    if (!facts.as_of.isValid() || facts.as_of > calendar.elections().last().date)
        return held;
    return held + u' ' + Ballot::tr("The occupiers shown are as known in %1, before them.").arg(as_of_text(facts));
}

QStringList voter_checklist(const QString& unit_code)
{
    return {
        unit_code.isEmpty()
            ? Ballot::tr("You can vote only at the polling unit where you registered.")
            : Ballot::tr(
                  "You can vote only at the polling unit where you registered; for voters registered here, that is %1.")
                  .arg(unit_code),
        bring_your_voter_card(), Ballot::tr("Phones and cameras stay out of the voting cubicle."),
        Ballot::tr("Voters in the queue when the poll closes may still vote."),
        Ballot::tr("INEC sets the opening hours in its guidelines for each election.")};
}

QStringList ballot_lines(const ElectionCalendar& calendar, const QList<BallotSeat>& ballot, const QDate& today,
                         const CandidateList* candidates)
{
    QStringList lines;
    for (const Election& election : calendar.elections()) {
        lines << day_with_countdown(election.date, today) + u": "_s + election_name(election.key);
        for (const BallotSeat& seat : ballot) {
            if (seat.election != election.key)
                continue;
            lines << u"    "_s + ballot_seat_name(seat.seat) + u": "_s + ballot_seat_text(seat);
            if (candidates && candidates->known)
                for (const QString& line : candidate_lines(*candidates, seat, today))
                    lines << u"        "_s + line;
        }
    }
    return lines;
}

QByteArray ballot_calendar(const ElectionCalendar& calendar, const WardSeats& seats, const QString& unit_code,
                           const QString& unit, const QString& ward, const QString& lga,
                           const CandidateList* candidates)
{
    const QString code = canonical_pu_code(unit_code);
    const QList<BallotSeat> ballot = code.isEmpty() ? QList<BallotSeat>() : ballot_for(calendar, seats, code.left(8));
    if (ballot.isEmpty())
        return {};

    std::unique_ptr<icalcomponent, IcalFree> file(icalcomponent_new_vcalendar());
    icalcomponent_add_property(file.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(file.get(), icalproperty_new_prodid("-//Vantrel//Vantrel//EN"));
    icalcomponent_add_property(file.get(), icalproperty_new_calscale("GREGORIAN"));
    const icaltimetype stamp =
        icaltime_from_timet_with_zone(QDateTime::currentSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    // libical takes C strings, which a NUL would end, and writes control characters as they are, which RFC 5545
    // forbids in a text: each text is made fit for the file first.
    const QByteArray location =
        text_for_file(Ballot::tr("%1, %2, %3 (polling unit %4)").arg(unit.simplified(), ward, lga, code)).toUtf8();
    const QStringList checklist = voter_checklist(code);
    for (const Election& election : calendar.elections()) {
        QStringList description{election_name(election.key), QString()};
        for (const BallotSeat& seat : ballot) {
            if (seat.election != election.key)
                continue;
            QString line = ballot_seat_name(seat.seat) + u": "_s + ballot_seat_text(seat);
            if (candidates && candidates->known)
                line += u" ("_s + candidate_count_text(candidates_for(*candidates, seat).size()) + u')';
            description << line;
        }
        description << QString() << checklist << QString() << ballot_source_line(calendar) << election.source;

        icalcomponent* event = icalcomponent_new_vevent();
        // One unit's day keeps its UID, so that a second import updates the event rather than adding one.
        const QByteArray uid = (election.key + u'-' + QString(code).replace(u'/', u'-') + u"@vantrel"_s).toUtf8();
        icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
        icalcomponent_add_property(event, icalproperty_new_dtstart(ical_date(election.date)));
        // An all-day event ends, exclusively, on the next day.
        icalcomponent_add_property(event, icalproperty_new_dtend(ical_date(election.date.addDays(1))));
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        const QByteArray summary =
            text_for_file(Ballot::tr("%1: vote at %2").arg(election_name(election.key), unit.simplified())).toUtf8();
        icalcomponent_add_property(event, icalproperty_new_summary(summary.constData()));
        icalcomponent_add_property(event, icalproperty_new_location(location.constData()));
        for (QString& line : description)
            line = text_for_file(line);
        const QByteArray text = description.join(u'\n').toUtf8();
        icalcomponent_add_property(event, icalproperty_new_description(text.constData()));
        // What to bring and where, shown the evening before.
        icalcomponent* alarm = icalcomponent_new_valarm();
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icalcomponent_add_property(alarm, icalproperty_new_trigger(icaltriggertype_from_int(-REMINDER_BEFORE_START)));
        const QByteArray reminder = text_for_file(Ballot::tr("Tomorrow: %1. Vote at %2 (polling unit %3).")
                                                      .arg(election_name(election.key), unit.simplified(), code) +
                                                  u' ' + bring_your_voter_card())
                                        .toUtf8();
        icalcomponent_add_property(alarm, icalproperty_new_description(reminder.constData()));
        icalcomponent_add_component(event, alarm);
        icalcomponent_add_component(file.get(), event);
    }
    // libical escapes the text values and folds long lines; the _r form hands over a buffer of our own.
    char* written = icalcomponent_as_ical_string_r(file.get());
    const QByteArray out(written);
    icalmemory_free_buffer(written);
    return out;
}

#pragma once

#include "civic/representatives.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct CandidateList;

// The general elections a Lagos voter takes part in next, read from elections.tsv in the resource folder, and what
// each puts on the ballot of one ward's voters. Dates, seats and sources are the file's; every sentence around them
// is the interface's and goes through the catalogues (context "Ballot").

// One election day: its stable key, polling day, the seat keys on its ballot in the file's order, when the date was
// announced and where it comes from.
struct Election
{
    QString key;
    QDate date;
    QStringList seats;
    QDate announced;
    QString source;
};

// The seat keys a calendar may name.
inline const QString SEAT_PRESIDENT = QStringLiteral("president");
inline const QString SEAT_SENATE = QStringLiteral("senate");
inline const QString SEAT_HOUSE_OF_REPRESENTATIVES = QStringLiteral("house_of_representatives");
inline const QString SEAT_GOVERNOR = QStringLiteral("governor");
inline const QString SEAT_STATE_ASSEMBLY = QStringLiteral("state_assembly");

// The President is elected by every voter and has no row in the offices tables, which hold Lagos seats.
inline const QString PRESIDENT_OFFICE = QStringLiteral("President of the Federal Republic of Nigeria");
inline const QString GOVERNOR_OFFICE = QStringLiteral("Governor of Lagos State");

// The loaded calendar. Empty (not ok) until load_elections fills it; a file that fails any check leaves it empty,
// with the reason in error().
class ElectionCalendar
{
public:
    ElectionCalendar() = default;

    bool ok() const { return !m_elections.isEmpty(); }
    // Why it is not ok, in one line naming the file and the line at fault; empty when ok.
    QString error() const;
    // Every election day, in date order.
    const QList<Election>& elections() const { return m_elections; }

private:
    friend ElectionCalendar load_elections(const QString& path);

    QList<Election> m_elections;
    QString m_error;
};

// Reads elections.tsv strictly: a regular UTF-8 file with LF line ends and a final line feed, the exact header, five
// tab-separated columns a row, ISO dates in the years 2000 to 2100, known seat keys, no election key, day or seat
// twice, days in date order. Never partial.
ElectionCalendar load_elections(const QString& path);

// One seat on a ward's ballot: the election (its key) and day, the seat's key, the `Office` text of the offices
// tables (PRESIDENT_OFFICE for the President) and how sure the ward table is of it, as the representatives show it.
struct BallotSeat
{
    QString election;
    QDate date;
    QString seat;
    QString office;
    QString confidence;
    // As on the representatives' seat: the ward's official name and the seat the offices table lists it under,
    // where that is another seat; both empty otherwise.
    QString listed_ward = {};
    QString listed_under = {};
    // As on the representatives' seat: for an uncertain seat, the other seats it could be and the ward's name.
    QStringList alternatives = {};
    QString ward = {};
};

// The seats on the ballot of a ward's voters ("24/LL/WW"), day by day in date order and within a day in the file's
// order. Empty for a ward the table does not hold, a table or a calendar that is not ok.
QList<BallotSeat> ballot_for(const ElectionCalendar& calendar, const WardSeats& seats, const QString& ward_code);

// The ballot from seats already found by representatives_for or representatives_for_lga, so that a caller that
// shows both works them out once. Empty for no seats or a calendar that is not ok.
QList<BallotSeat> ballot_of_seats(const ElectionCalendar& calendar, const QList<Seat>& seats);

// The seats that cover an official LGA, in the same order; a split seat gives one entry for each of its parts (the
// LGA's wards then vote for different seats). Empty for an unknown LGA, a table or a calendar that is not ok.
QList<BallotSeat> ballot_for_lga(const ElectionCalendar& calendar, const WardSeats& seats, const QString& lga);

// The offices category of a seat key (CATEGORY_EXECUTIVE for the Governor, CATEGORY_SENATE, CATEGORY_FEDERAL,
// CATEGORY_STATE), -1 for the President.
int seat_category(const QString& seat);

// How far off a polling day is, seen from `today`: "in 31 days", "tomorrow", "today", or once it has passed
// "held on Saturday 16 January 2027".
QString countdown_text(const QDate& day, const QDate& today);

// A date as the interface's language writes it, weekday first: "Saturday 16 January 2027".
QString long_date(const QDate& date);
// A polling day and how far off it is, the date said once: "Saturday 16 January 2027 – in 14 days", or once it has
// passed "Held on Saturday 16 January 2027".
QString day_with_countdown(const QDate& day, const QDate& today);
// Whether the last day of the calendar has passed (false for a calendar that is not ok).
bool elections_held(const ElectionCalendar& calendar, const QDate& today);

// The interface's names: "Presidential and National Assembly elections" for a known election key (the key itself
// for another), "Senate" for a seat key.
QString election_name(const QString& key);
QString ballot_seat_name(const QString& seat);
// The seats a day's ballot holds, by their names: "President, Senate, House of Representatives".
QString election_seats_text(const Election& election);
// The seat as a voter reads it on the ballot: the office, with a joint ticket's running mate; an uncertain seat as
// the seats it could be and why, in the words of seat_doubt_sentence.
QString ballot_seat_text(const BallotSeat& seat);

// What stands in for the ballot when the calendar is not ok: that the dates are missing or damaged, and why.
QString calendar_problem(const ElectionCalendar& calendar);
// The ballot's title: "2027 ballot" (the year of the first day).
QString ballot_title(const ElectionCalendar& calendar);
// Said once under the seats: council seats are on neither ballot.
QString council_seats_note();
// Where the dates come from, and to check for changes.
QString ballot_source_line(const ElectionCalendar& calendar);
// When every day has passed: "The 2027 elections were held on ..." with every day, and that the occupiers shown
// predate them; else empty.
QString ballot_held_note(const ElectionCalendar& calendar, const QDate& today);
// What a voter brings and must know, one item a line, where to vote first: with a unit code, the unit is named as
// the place for the voters registered there.
QStringList voter_checklist(const QString& unit_code = {});

// The ballot as lines of text, for the unit card and the calendar: each day with its countdown and election, then
// its seats indented.
// With a candidates list that is known, each seat's candidates follow it (candidate_lines).
QStringList ballot_lines(const ElectionCalendar& calendar, const QList<BallotSeat>& ballot, const QDate& today,
                         const CandidateList* candidates = nullptr);

// An iCalendar file (RFC 5545) with one all-day event per election day for a polling unit: the election and the
// unit in the summary, the unit, ward, LGA and code as the location, the seats and the checklist as the
// description, a UID that stays the same for the unit and day, and a reminder at 18:00 the evening before (a display
// alarm: what to bring and where). Empty when the unit's ward is unknown.
// With a candidates list that is known, each seat says how many stand for it.
QByteArray ballot_calendar(const ElectionCalendar& calendar, const WardSeats& seats, const QString& unit_code,
                           const QString& unit, const QString& ward, const QString& lga,
                           const CandidateList* candidates = nullptr);

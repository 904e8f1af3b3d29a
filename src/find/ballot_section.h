#pragma once

#include "data/elections.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;

// Under the representatives: what the voters of the chosen place vote for at the next general elections, day by
// day with a countdown, each seat a link to its row in the offices tab; then what to bring and where the dates come
// from. Takes the calendar and the ward table as loaded; a calendar that is not ok shows one line saying why.
class BallotSection : public QWidget
{
    Q_OBJECT

public:
    BallotSection(const ElectionCalendar& calendar, const WardSeats& seats, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BallotSection)

    // The ballot of a ward ("24/LL/WW"); a unit's code names the unit as the voter's only polling unit.
    void show_ward(const QString& ward_code, const QString& unit_code = {});
    // The seats that cover an official LGA, and where its wards differ, the hint to choose one.
    void show_lga(const QString& lga);
    // Nothing to show: the section hides.
    void clear();

    // The day the countdowns count from; an invalid date (the default) is the clock's day.
    void set_today(const QDate& today);

    // What the section shows now, one line a line of text, for reading aloud and for tests.
    QString shown_text() const;
    // The seats shown now, in order; a link "ballot:N" stands for the N-th.
    const QList<BallotSeat>& shown_seats() const { return m_shown; }
    // The label that holds the days and their seats as links.
    QLabel* days_label() const { return m_days; }

signals:
    void seat_chosen(int category, const QString& office);

private:
    void show_ballot(const QList<BallotSeat>& ballot, const QString& unit_code, bool whole_lga);
    QDate today() const;

    const ElectionCalendar& m_calendar;
    const WardSeats& m_seats;
    QDate m_today;
    QList<BallotSeat> m_shown;
    QLabel* m_title;
    QLabel* m_days;
    QLabel* m_where;
    QLabel* m_notes;
};

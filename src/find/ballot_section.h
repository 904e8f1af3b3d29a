#pragma once

#include "civic/candidates.h"
#include "civic/elections.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

#include <utility>

class LinkLine;
class QLabel;
class QVBoxLayout;

// Under the representatives: what the voters of the chosen place vote for at the next general elections, day by
// day with a countdown, each seat a link to its row in the offices tab; then what to bring and where the dates come
// from. Takes the calendar and the candidates as loaded and the seats the panel shows; a calendar that is not ok
// shows one line saying why. A seat's long list of candidates folds after its first lines.
class BallotSection : public QWidget
{
    Q_OBJECT

public:
    // Under each seat, its candidates from `candidates` (sorted by party), or that the data has no list.
    BallotSection(const ElectionCalendar& calendar, const CandidateList& candidates, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(BallotSection)

    // The ballot over the seats of a ward or an LGA (representatives_for or representatives_for_lga); a unit's code
    // names the unit as the place for the voters registered there. Where the seats of a tier are several (an LGA's
    // wards differ), the hint to choose a ward or unit. No seats: the section hides.
    void show_seats(const QList<Seat>& seats, const QString& unit_code = {});
    // Nothing to show: the section hides.
    void clear();

    // The day the countdowns count from; an invalid date (the default) is the day of clock.h.
    void set_today(const QDate& today);
    QDate today() const;

    // What the section shows now, one line a line of text, for reading aloud and for tests.
    QString shown_text() const;
    // The seats shown now, in order; a link "ballot:N" stands for the N-th.
    const QList<BallotSeat>& shown_seats() const { return m_shown; }
    // The seats' lines shown now, in order, one a seat (or a part of an LGA's split seat): a link where the offices
    // tab has the seat's row.
    const QList<LinkLine*>& seat_lines() const { return m_seat_lines; }
    // Every line shown now under the title, in order: days, seats, candidates, notes.
    QList<QLabel*> lines() const;
    // What a label shows, as plain text: its rich text's words, with its fixed spaces as spaces.
    static QString plain_text(const QLabel* label);

    // How many candidates a seat shows before "Show all N candidates".
    static constexpr qsizetype FOLDED_CANDIDATES = 4;

signals:
    void seat_chosen(int category, const QString& office);

private:
    enum class LineKind { Day, Seat, Text };
    // The line at `position` of the kind wanted, reused from the last ballot when it was of that kind there: from one
    // unit to the next the lines are nearly always the same kinds in the same order.
    QLabel* line_at(qsizetype position, LineKind kind);
    void show_days();
    // Tells a screen reader, through the section's description, what the ballot now says in short.
    void describe(const QString& summary);
    // The lines under the seat at `index` of m_shown: its candidates, folded unless opened, or why there are none.
    QString candidates_html(qsizetype index, const QDate& today) const;

    const ElectionCalendar& m_calendar;
    const CandidateList& m_candidates;
    QString m_unit_code;
    // The seats (by index in m_shown) whose whole list the user opened.
    QList<qsizetype> m_unfolded;
    QDate m_today;
    QList<BallotSeat> m_shown;
    QLabel* m_title;
    QVBoxLayout* m_lines_layout;
    QList<std::pair<LineKind, QLabel*>> m_lines;
    qsizetype m_lines_used = 0;
    QList<LinkLine*> m_seat_lines;
    QLabel* m_where;
    QLabel* m_notes;
};

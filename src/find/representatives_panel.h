#pragma once

#include "civic/candidates.h"
#include "civic/elections.h"
#include "civic/representatives.h"
#include "civic/unit_card.h"
#include "data/unit_place.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class BallotSection;
class Dialogs;
class LinkLine;
class QColor;
class QScrollArea;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class UnitIndex;

// Beside the registry tree: who represents the selected unit, ward or LGA, each seat a link to its row in the
// offices tab, and what its voters vote for at the next elections; for a unit, its card to print, save as PDF or
// copy, and its election days to add to a calendar.
class RepresentativesPanel : public QWidget
{
    Q_OBJECT

public:
    // `problem` is asked once, on the first row shown: why the ward table cannot be used (empty when it can).
    RepresentativesPanel(const UnitIndex& index, const WardSeats& seats, const ElectionCalendar& calendar,
                         const CandidateList& candidates, std::function<QString()> problem,
                         std::shared_ptr<Dialogs> dialogs, QWidget* parent = nullptr);
    ~RepresentativesPanel() override;
    Q_DISABLE_COPY_MOVE(RepresentativesPanel)

    // Shows the seats of a place (its code, where known, in place.code).
    void show_place(const UnitPlace& place, PlaceKind kind);
    // Shows no place: the hint to choose one.
    void show_no_place();
    // The ward table, the calendar or the office holders changed: shows the same place again from them.
    void data_changed();

    // What the panel shows now, one line a label, for reading aloud and for tests.
    QString shown_text() const;
    // The seat links shown now, in order.
    const QList<QLabel*>& seat_links() const { return m_links; }
    // The ballot under the seats.
    BallotSection* ballot() const { return m_ballot; }
    // The unit whose card the buttons make; empty unless a unit with a code is shown.
    QString card_code() const { return m_card_code; }

    // The card of a unit as of today, with what the ward table lacks (checked once) said on it; nullopt for an
    // unknown code.
    std::optional<UnitCard> card_for(const QString& code);

    void print_card();
    void save_card_pdf();
    void copy_card(bool short_form);
    // Saves the unit's election days as an iCalendar file where the user chooses.
    void save_calendar();

signals:
    void seat_chosen(int category, const QString& office);
    // After the card was saved, printed or copied: what was done, in a line for the strip under the tree.
    void card_done(const QString& message);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void show_seats(const QList<Seat>& seats);
    // A line of text among the seats: a hint, a problem, a seat's doubt or the legend.
    void show_note(const QString& text, const QColor& colour, int indent = 0);
    // The first screen's block: the days ahead with their seats, and how to find one's unit.
    void show_welcome();
    // The Tab order through the panel: its seats' links in the order shown, then the card's buttons.
    void arrange_tab_order();
    // The card's buttons two by two, or all in one row where the panel is wide enough (under the tree).
    void arrange_buttons(bool one_row);
    void show_place_or_hint(const UnitPlace* place, PlaceKind kind);
    LinkLine* label_at(qsizetype position);
    QString problem();

    const UnitIndex& m_index;
    const WardSeats& m_seats;
    const ElectionCalendar& m_calendar;
    const CandidateList& m_candidates;
    std::function<QString()> m_problem_source;
    std::shared_ptr<Dialogs> m_dialogs;
    bool m_problem_known = false;
    QString m_problem;

    QLabel* m_heading;
    QScrollArea* m_scroll;
    QLabel* m_place;
    QLabel* m_welcome_title;
    QLabel* m_welcome;
    QLabel* m_seats_heading;
    QVBoxLayout* m_lines_layout;
    QList<LinkLine*> m_lines;             // captions, links and notes, reused from one row to the next
    QList<QPointer<QWidget>> m_tab_chain; // the Tab order as last arranged
    qsizetype m_lines_used = 0;
    QList<QLabel*> m_links;
    QList<Seat> m_shown_seats;
    QString m_card_code;
    std::optional<UnitPlace> m_shown_place;
    PlaceKind m_shown_kind = PlaceKind::Lga;
    QList<QPushButton*> m_card_buttons;
    QGridLayout* m_buttons;
    bool m_buttons_in_one_row = false;
    BallotSection* m_ballot;
};

#pragma once

#include "data/unit_index.h"
#include "search/query_kind.h"

#include <QLabel>

class ElectionCalendar;

// One line under the search tab's results, beside the ward offer: when a question asks who holds a seat, it points
// to the registry's find bar, where the voter's polling unit shows who represents it; when it is a polling unit's
// code, it offers to open that unit; when it asks when the elections are, it lists the days of the calendar in use
// (date, countdown, election and seats) and points to the find bar for the voter's own ballot. The report itself is
// left as it is.
class AnswerPointer : public QLabel
{
    Q_OBJECT

public:
    // `calendar` is read whenever the line is shown, so a calendar replaced later is the one it lists.
    AnswerPointer(const UnitIndex& index, const ElectionCalendar& calendar, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(AnswerPointer)

    // Shows the pointer for a query, or hides the line when the query is of neither kind.
    void point_for(const QString& query);
    void clear_pointer();
    const QueryKind& pointed() const { return m_kind; }

signals:
    // The find bar, holding these words (possibly none).
    void find_requested(const QString& place);
    void unit_requested(const QString& code);

protected:
    void changeEvent(QEvent* event) override;

private:
    void show_kind();

    void show_election_days();

    const UnitIndex& m_index;
    const ElectionCalendar& m_calendar;
    QueryKind m_kind;
};

#pragma once

#include "data/unit_index.h"
#include "search/query_kind.h"

#include <QLabel>

// One line under the search tab's results, beside the ward offer: when a question asks who holds a seat, it points
// to the registry's find bar, where the voter's polling unit shows who represents it; when it is a polling unit's
// code, it offers to open that unit. The report itself is left as it is.
class AnswerPointer : public QLabel
{
    Q_OBJECT

public:
    AnswerPointer(const UnitIndex& index, QWidget* parent = nullptr);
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

    const UnitIndex& m_index;
    QueryKind m_kind;
};

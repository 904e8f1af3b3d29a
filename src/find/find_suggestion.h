#pragma once

#include "data/unit_index.h"

#include <QLabel>

// One line under the search tab's results: when the words of a query name a ward or a polling unit, it offers to
// open that place in the registry. The report itself is left as it is.
class FindSuggestion : public QLabel
{
    Q_OBJECT

public:
    FindSuggestion(const UnitIndex& index, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FindSuggestion)

    // Shows the offer for a query, or hides the line when the query names no ward or unit.
    void offer_for(const QString& query);
    const UnitHit& offered() const { return m_hit; }

signals:
    void hit_chosen(const UnitHit& hit);

private:
    const UnitIndex& m_index;
    QString m_query; // the query the offer is for
    UnitHit m_hit;
};

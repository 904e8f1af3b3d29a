#pragma once

#include "data/unit_index.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

// The registry's find bar: a field for a polling-unit code or words of a name, and under it, as the user types,
// the units, wards and LGAs that match, and above them how many there are and whether they are near matches of a
// mistyped word. Up, Down, Page Up, Page Down, Home and End move through them, Enter or a click chooses one, Esc
// clears.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    FindBar(const UnitIndex& index, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FindBar)

    QLineEdit* field() const { return m_field; }
    QListWidget* results() const { return m_results; }
    QLabel* count_line() const { return m_count; }

    // Puts the keyboard in the field with its text selected, ready to be typed over.
    void focus_field();
    void clear();
    // The index's search tables, made in the background, are ready: a query typed while they were being made is
    // answered now.
    void index_ready();

    // The list's line for a hit: the unit's name, then its ward, LGA and code.
    static QString hit_line(const UnitHit& hit);

signals:
    void hit_chosen(const UnitHit& hit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update_results();
    void choose_row(int row);
    void move_to_row(int row);
    QString count_text(const FindResult& found) const;
    QString no_match_text(const QString& query) const;

    const UnitIndex& m_index;
    QLineEdit* m_field;
    QLabel* m_count;
    QListWidget* m_results;
    QList<UnitHit> m_hits;
    bool m_waiting = false; // a query waits for the index's tables
};

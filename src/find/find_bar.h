#pragma once

#include "data/unit_index.h"

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class FindResultsList;

// The registry's find bar: a field for a polling-unit code or words of a name and, as the user types, a list of
// the units, wards and LGAs that match, with above them how many there are and whether they are near matches of a
// mistyped word. The list opens under the field over whatever lies below it (the registry tree), as a desktop's
// type-ahead lists do, so nothing below moves; it closes when a place is chosen or the field loses the keyboard and
// opens again with the field's text when the field gets it back. The keyboard stays in the field: Up, Down, Page Up,
// Page Down, Home and End move through the list, Enter or a click chooses, Esc clears.
class FindBar : public QWidget
{
    Q_OBJECT

public:
    FindBar(const UnitIndex& index, QWidget* parent = nullptr);
    ~FindBar() override;
    Q_DISABLE_COPY_MOVE(FindBar)

    QLineEdit* field() const { return m_field; }
    QListWidget* results() const;
    QLabel* count_line() const { return m_count; }
    // The list and its count line, laid over the widgets under the bar (a child of the bar's parent).
    QFrame* popup() const { return m_popup; }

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
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Fills the list and the count line for the field's text; false when there is nothing to show.
    bool fill();
    // The same, for a list already open (or closed): a new language, the index's tables handed over.
    void refill();
    void update_results();
    void show_popup(bool shown);
    void place_popup();
    void choose_row(int row);
    void move_to_row(int row);
    QString count_text(const FindResult& found) const;
    QString no_match_text(const QString& query) const;

    const UnitIndex& m_index;
    QLineEdit* m_field;
    QPointer<QFrame> m_popup; // in the bar's parent, which may delete it first
    QLabel* m_count;
    FindResultsList* m_results;
    QList<UnitHit> m_hits;
    int m_page_rows = 1;    // what Page Up and Page Down move by: the rows shown, less one
    bool m_waiting = false; // a query waits for the index's tables
};

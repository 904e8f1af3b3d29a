#pragma once

#include <QList>
#include <QObject>

class QLabel;
class QScrollArea;
class QWidget;

// The columns of one offices table: office, occupier, constituency. Each row is a layout of its own, so the columns
// line up because the rows give their cells the same widths: each cell its width in characters while the canvas has
// room for the table; with less room (very large text on a small screen) the columns narrow in proportion, down to
// their widest words, and the cells wrap rather than the table scrolling sideways. The lines above the header take
// the table's width and wrap as well.
class OfficeColumns : public QObject
{
public:
    // Follows the width of `canvas`'s viewport while `table` is shown.
    OfficeColumns(QWidget* table, QScrollArea* canvas);
    Q_DISABLE_COPY_MOVE(OfficeColumns)

    // A row of `table` (the header or an office's) and its three cells, at the widths they were made with. The
    // constituency cell is a label or a SmartText.
    void add_row(QWidget* row, QLabel* office, QLabel* occupier, QWidget* constituency);
    // A label across the table: its title, the holders' date.
    void add_spanning(QLabel* label);

    // Gives every cell its width for the canvas's present width.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Cell
    {
        QWidget* widget;
        int natural; // its width in characters, in pixels
    };
    struct Row
    {
        int chrome; // what the row takes besides its cells: frame, margins, spacing
        Cell cells[3];
    };

    QWidget* m_table;
    QScrollArea* m_canvas;
    const QObject* m_viewport;
    QList<Row> m_rows;
    QList<QLabel*> m_spanning;
    int m_fitted_to = -1; // the canvas width the cells were last given widths for, -1 when their words changed
    bool m_fit_posted = false;
};

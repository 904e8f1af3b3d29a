#pragma once

#include <QList>
#include <QMargins>
#include <QWidget>

// Widgets in a row from the left edge at their preferred sizes, which wraps onto further rows when it is too narrow
// for all of them. Its minimum width is its widest widget's, so a window with very large text need not grow wider
// than its screen for the row; its minimum height is that of the rows its present width needs.
class WrappingRow : public QWidget
{
public:
    WrappingRow(const QMargins& margins, int spacing, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(WrappingRow)

    void add_widget(QWidget* widget);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the widgets within `width` when `place`; the height they take.
    int arrange(int width, bool place) const;
    void relayout();

    QMargins m_margins;
    int m_spacing;
    QList<QWidget*> m_widgets;
    bool m_sized = false; // given a width by its layout
    int m_height = -1;    // the height the present width needs, as last placed
};

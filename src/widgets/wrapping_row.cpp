#include "widgets/wrapping_row.h"

#include <QEvent>

#include <algorithm>

WrappingRow::WrappingRow(const QMargins& margins, int spacing, QWidget* parent)
    : QWidget(parent), m_margins(margins), m_spacing(spacing)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void WrappingRow::add_widget(QWidget* widget)
{
    widget->setParent(this);
    m_widgets << widget;
    relayout();
}

QSize WrappingRow::sizeHint() const
{
    int width = m_margins.left() + m_margins.right();
    for (const QWidget* widget : m_widgets)
        width += widget->sizeHint().width() + (widget == m_widgets.first() ? 0 : m_spacing);
    return {width, minimumSizeHint().height()};
}

QSize WrappingRow::minimumSizeHint() const
{
    int widest = 0;
    int tallest = 0;
    for (const QWidget* widget : m_widgets) {
        widest = std::max(widest, widget->sizeHint().width());
        tallest = std::max(tallest, widget->sizeHint().height());
    }
    // Until it is given a width of its own (a tab not yet shown), one row.
    const int height = m_sized ? arrange(width(), false) : tallest + m_margins.top() + m_margins.bottom();
    return {widest + m_margins.left() + m_margins.right(), height};
}

int WrappingRow::arrange(int width, bool place) const
{
    const int right = width - m_margins.right();
    int x = m_margins.left();
    int y = m_margins.top();
    int row_height = 0;
    for (QWidget* widget : m_widgets) {
        const QSize hint = widget->sizeHint();
        if (x > m_margins.left() && x + hint.width() > right) {
            x = m_margins.left();
            y += row_height + m_spacing;
            row_height = 0;
        }
        if (place)
            widget->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + m_spacing;
        row_height = std::max(row_height, hint.height());
    }
    return y + row_height + m_margins.bottom();
}

void WrappingRow::relayout()
{
    const int height = arrange(width(), true);
    // A new number of rows: the layout holding the row gives it the height they take.
    if (height != m_height) {
        m_height = height;
        updateGeometry();
    }
}

bool WrappingRow::event(QEvent* event)
{
    // A widget's preferred size changed (its font, its text, another language).
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        relayout();
    }
    return QWidget::event(event);
}

void WrappingRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_sized = true;
    relayout();
}

#include "widgets/stacking_splitter.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QtMath>

StackingSplitter::StackingSplitter(int first_chars, int second_chars, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_first_chars(first_chars), m_second_chars(second_chars)
{
    setChildrenCollapsible(false);
}

int StackingSplitter::side_by_side_width() const
{
    if (count() != 2)
        return 0;
    const auto chars = [](const QWidget* widget, int n) {
        return qCeil(QFontMetricsF(widget->font()).horizontalAdvance(QLatin1Char('0')) * n);
    };
    return chars(widget(0), m_first_chars) + handleWidth() + chars(widget(1), m_second_chars);
}

void StackingSplitter::set_side_by_side_sizes(const QList<int>& sizes)
{
    m_side_by_side_sizes = sizes;
    if (orientation() == Qt::Horizontal)
        setSizes(sizes);
}

void StackingSplitter::resizeEvent(QResizeEvent* event)
{
    const Qt::Orientation wanted = event->size().width() >= side_by_side_width() ? Qt::Horizontal : Qt::Vertical;
    if (wanted != orientation() && count() == 2) {
        // What the user dragged the divider to before the switch is kept for the way back; before the first showing
        // nothing was dragged.
        if (isVisible())
            (orientation() == Qt::Horizontal ? m_side_by_side_sizes : m_stacked_sizes) = sizes();
        setOrientation(wanted);
        const bool beside = wanted == Qt::Horizontal;
        setStretchFactor(0, 1);
        setStretchFactor(1, beside ? 0 : 1);
        const QList<int>& kept = beside ? m_side_by_side_sizes : m_stacked_sizes;
        const int length = beside ? event->size().width() : event->size().height();
        setSizes(kept.isEmpty() ? QList<int>{length / 2, length - length / 2} : kept);
    }
    QSplitter::resizeEvent(event);
}

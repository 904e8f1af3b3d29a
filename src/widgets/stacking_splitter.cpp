#include "widgets/stacking_splitter.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QtMath>

#include <algorithm>

StackingSplitter::StackingSplitter(int first_chars, int second_chars, int second_wanted_chars, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), m_first_chars(first_chars), m_second_chars(second_chars),
      m_second_wanted_chars(std::max(second_chars, second_wanted_chars))
{
    setChildrenCollapsible(false);
    // Wide enough to find with the pointer.
    setHandleWidth(8);
    // Only the user's own drags move the divider through this signal.
    connect(this, &QSplitter::splitterMoved, this, [this] {
        if (orientation() == Qt::Horizontal)
            m_dragged = true;
    });
}

int StackingSplitter::chars_width(int index, int chars) const
{
    return qCeil(QFontMetricsF(widget(index)->font()).horizontalAdvance(QLatin1Char('0')) * chars);
}

QList<int> StackingSplitter::fair_sizes(int width) const
{
    const int room = width - handleWidth();
    const int first_wanted = chars_width(0, m_first_chars);
    const int second_wanted = chars_width(1, m_second_wanted_chars);
    const int second =
        std::clamp(second_wanted + std::max(0, room - first_wanted - second_wanted) / 2, chars_width(1, m_second_chars),
                   std::max(chars_width(1, m_second_chars), room - first_wanted));
    return {room - second, second};
}

void StackingSplitter::resizeEvent(QResizeEvent* event)
{
    if (count() != 2)
        return QSplitter::resizeEvent(event);
    if (!m_stretch_set) {
        // However they are arranged, the two share the growth.
        setStretchFactor(0, 1);
        setStretchFactor(1, 1);
        m_stretch_set = true;
    }
    const int side_by_side_width = chars_width(0, m_first_chars) + handleWidth() + chars_width(1, m_second_chars);
    const Qt::Orientation wanted = event->size().width() >= side_by_side_width ? Qt::Horizontal : Qt::Vertical;
    if (wanted != orientation()) {
        // What the user dragged the divider to before the switch is kept for the way back; before the first showing
        // nothing was dragged.
        if (isVisible())
            (orientation() == Qt::Horizontal ? m_side_by_side_sizes : m_stacked_sizes) = sizes();
        setOrientation(wanted);
        if (wanted == Qt::Vertical) {
            const int length = event->size().height();
            setSizes(m_stacked_sizes.isEmpty() ? QList<int>{length / 2, length - length / 2} : m_stacked_sizes);
        } else if (m_dragged) {
            setSizes(m_side_by_side_sizes);
        }
    }
    QSplitter::resizeEvent(event);
    if (orientation() == Qt::Horizontal && !m_dragged)
        setSizes(fair_sizes(event->size().width()));
}

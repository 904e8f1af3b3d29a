#include "widgets/mouse_scroll.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QWheelEvent>

int wheel_scroll_units(int angle_delta)
{
    return -(angle_delta / 120);
}

namespace {

class WheelScroller : public QObject
{
public:
    explicit WheelScroller(QAbstractScrollArea* area) : QObject(area), m_area(area) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        m_pending += wheel->angleDelta().y();
        const int units = wheel_scroll_units(m_pending);
        m_pending %= 120;
        QScrollBar* bar = m_area->verticalScrollBar();
        bar->setValue(bar->value() + units * bar->singleStep());
        // The view's own wheel handling would scroll again, by several lines.
        return true;
    }

private:
    QAbstractScrollArea* m_area;
    int m_pending = 0;
};

// Left unaccepted, a wheel event goes on to the widget's parent, and so up to whatever scrolls.
class PassWheel : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void pass_wheel_over_tabs(QTabBar* bar)
{
    bar->installEventFilter(new PassWheel(bar));
}

void bind_mouse_scroll(QAbstractScrollArea* widget)
{
    widget->viewport()->installEventFilter(new WheelScroller(widget));
}

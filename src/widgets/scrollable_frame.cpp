#include "widgets/scrollable_frame.h"

#include "widgets/mouse_scroll.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// The application-wide wheel binding: one per program, held by the latest ScrollableFrame.
class CanvasWheel : public QObject
{
public:
    QPointer<ScrollableFrame> frame;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || !frame)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) {
            // A notch from the window system reaches its window first, then the widgets: a new notch starts here.
            m_first_widget = nullptr;
            return false;
        }
        if (!is_same_notch(wheel, widget)) {
            m_last_event = wheel;
            m_first_widget = widget;
            m_last_timestamp = wheel->timestamp();
            m_last_delta = wheel->angleDelta();
            m_last_global = wheel->globalPosition();
            m_pending += wheel->angleDelta().y();
            const int units = wheel_scroll_units(m_pending);
            m_pending %= 120;
            frame->scroll_units(units);
        }
        return consume_on_canvas(widget);
    }

private:
    // One notch can pass here several times as one event object: a widget that leaves it unhandled passes it to its
    // parent, and a scroll area hands it to its scroll bar. It is counted at the first widget it reaches. Another
    // notch, even with the same time stamp and delta, comes from the window or is sent to a widget afresh.
    bool is_same_notch(const QWheelEvent* wheel, const QWidget* widget) const
    {
        return wheel == m_last_event && m_first_widget && widget != m_first_widget &&
               widget->window() == m_first_widget->window() && wheel->timestamp() == m_last_timestamp &&
               wheel->angleDelta() == m_last_delta && wheel->globalPosition() == m_last_global;
    }

    // The canvas has no wheel handling of its own; everything else keeps its own.
    bool consume_on_canvas(const QWidget* widget) const { return frame && widget == frame->canvas->viewport(); }

    const QWheelEvent* m_last_event = nullptr; // only compared, never read
    QPointer<QWidget> m_first_widget;
    quint64 m_last_timestamp = 0;
    QPoint m_last_delta;
    QPointF m_last_global;
    int m_pending = 0;
};

CanvasWheel* canvas_wheel()
{
    static CanvasWheel* binding = nullptr;
    if (!binding) {
        binding = new CanvasWheel;
        binding->setParent(qApp);
        qApp->installEventFilter(binding);
    }
    return binding;
}

} // namespace

ScrollableFrame::ScrollableFrame(QWidget* container) : QFrame(container)
{
    canvas = new QScrollArea(this);
    canvas->setFrameShape(QFrame::NoFrame);
    // A table wider than a narrow window scrolls sideways rather than losing its right-hand columns.
    canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    canvas->setWidgetResizable(false);
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas->viewport()->setAutoFillBackground(true);
    QPalette white = canvas->viewport()->palette();
    white.setColor(QPalette::Window, Qt::white);
    canvas->viewport()->setPalette(white);

    scrollable_frame = new QWidget;
    scrollable_frame->setObjectName(QStringLiteral("scrollable_frame"));
    auto* inner = new QVBoxLayout(scrollable_frame);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    // Natural size: the inner frame follows its content, so the scroll region is its bounding box.
    inner->setSizeConstraint(QLayout::SetFixedSize);
    canvas->setWidget(scrollable_frame);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas);

    canvas_wheel()->frame = this;
}

ScrollableFrame::~ScrollableFrame() = default;

void ScrollableFrame::scroll_units(int units)
{
    QScrollBar* bar = canvas->verticalScrollBar();
    bar->setValue(bar->value() + units * std::max(1, canvas->viewport()->height() / 10));
}

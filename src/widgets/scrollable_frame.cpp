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
        // A wheel event that nobody accepts travels up the parents and passes here once per step: count it once.
        if (wheel->timestamp() == m_last_timestamp && wheel->angleDelta() == m_last_delta)
            return consume_on_canvas(watched);
        m_last_timestamp = wheel->timestamp();
        m_last_delta = wheel->angleDelta();
        m_pending += wheel->angleDelta().y();
        const int units = wheel_scroll_units(m_pending);
        m_pending %= 120;
        frame->scroll_units(units);
        return consume_on_canvas(watched);
    }

private:
    // The canvas has no wheel handling of its own; everything else keeps its own.
    bool consume_on_canvas(QObject* watched) const { return frame && watched == frame->canvas->viewport(); }

    quint64 m_last_timestamp = 0;
    QPoint m_last_delta;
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
    canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

#include "access/focus_frame.h"

#include <QEvent>
#include <QFocusEvent>
#include <QStyle>
#include <QWidget>

namespace {

class FocusMarker : public QObject
{
public:
    explicit FocusMarker(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool marked =
            event->type() == QEvent::FocusIn &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason);
        if (widget->property(KEYBOARD_FOCUS_PROPERTY).toBool() != marked) {
            widget->setProperty(KEYBOARD_FOCUS_PROPERTY, marked);
            // A style sheet reads properties when it polishes the widget.
            widget->style()->unpolish(widget);
            widget->style()->polish(widget);
            widget->update();
        }
        return false;
    }
};

} // namespace

void mark_keyboard_focus(QWidget* widget)
{
    new FocusMarker(widget);
}

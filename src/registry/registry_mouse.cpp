#include "registry/registry_mouse.h"

#include "app/vantrel_app.h"
#include "widgets/tool_tip.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeView>

namespace {

std::chrono::milliseconds long_press = LONG_PRESS_DURATION;

} // namespace

std::chrono::milliseconds RegistryMouse::long_press_duration()
{
    return long_press;
}

void RegistryMouse::set_long_press_duration(std::chrono::milliseconds duration)
{
    long_press = duration;
}

RegistryMouse::RegistryMouse(QTreeView* tree, VantrelApp* app) : QObject(app), m_tree(tree), m_app(app)
{
    // Motion without a button pressed must reach handle_hover.
    tree->viewport()->setMouseTracking(true);
    tree->viewport()->installEventFilter(this);
    tree->header()->viewport()->installEventFilter(this);
}

bool RegistryMouse::eventFilter(QObject* watched, QEvent* event)
{
    const bool rows = watched == m_tree->viewport();
    switch (event->type()) {
    case QEvent::MouseMove:
        if (rows) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_app->handle_hover(mouse->position().toPoint(), mouse->globalPosition().toPoint());
        }
        break;
    case QEvent::Leave:
        if (rows)
            m_app->tooltip->hide();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (rows && (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)) {
            if (event->type() == QEvent::MouseButtonPress)
                m_app->on_mouse_down(mouse);
            else
                m_app->on_mouse_up(mouse);
        }
        break;
    }
    case QEvent::MouseButtonDblClick: {
        // Qt delivers the press that completes a double click as this event alone. Only button 1 has a double-click
        // handler, which replaces its press; the second press of button 3 is a press like any other.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            m_app->on_double_click();
        else if (rows && mouse->button() == Qt::RightButton)
            m_app->on_mouse_down(mouse);
        break;
    }
    default:
        break;
    }
    return false;
}

void VantrelApp::on_mouse_down(QMouseEvent* event)
{
    if (!tree)
        return;
    const QModelIndex index = tree->indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    // A stored timer that has already fired is no longer needed; one still running is left to fire on schedule
    // and removes itself then.
    if (_long_press_timer && !_long_press_timer->isActive())
        _long_press_timer->deleteLater();

    const QPersistentModelIndex row(index.siblingAtColumn(0));
    const QPoint press = event->globalPosition().toPoint();
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(RegistryMouse::long_press_duration());
    connect(timer, &QTimer::timeout, this, [this, timer, row, press] {
        trigger_note_menu(row, press.x(), press.y());
        if (_long_press_timer != timer)
            timer->deleteLater();
    });
    _long_press_timer = timer;
    timer->start();
}

void VantrelApp::on_mouse_up(QMouseEvent*)
{
    if (!_long_press_timer)
        return;
    _long_press_timer->stop();
    _long_press_timer->deleteLater();
    _long_press_timer = nullptr;
}

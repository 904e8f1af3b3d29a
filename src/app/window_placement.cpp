#include "app/window_placement.h"

#include <QChildEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

QRect initial_main_geometry(const QRect& available, const QMargins& frame)
{
    const QRect room = available - frame;
    const QSize size(std::min(1100, room.width()), std::min(850, room.height()));
    return centred_on(size + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()), available) - frame;
}

QRect centred_on(const QSize& size, const QRect& owner)
{
    return QRect(owner.x() + (owner.width() - size.width()) / 2, owner.y() + (owner.height() - size.height()) / 2,
                 size.width(), size.height());
}

void place_main_window(QWidget* root)
{
    // The platform window knows its frame once it exists (a window manager may tell only when it is shown).
    root->winId();
    const QScreen* screen = root->screen();
    if (!screen)
        return;
    const QMargins frame = root->windowHandle() ? root->windowHandle()->frameMargins() : QMargins();
    root->setGeometry(initial_main_geometry(screen->availableGeometry(), frame));
}

SecondaryWindowPlacement::SecondaryWindowPlacement(QWidget* root) : QObject(root), m_root(root)
{
    root->installEventFilter(this);
}

bool SecondaryWindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_root) {
        // Watch each new child until its first showing, when it is known whether it is a window of its own.
        if (event->type() == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->installEventFilter(this);
        }
        return false;
    }
    if (event->type() != QEvent::Show)
        return false;
    auto* window = static_cast<QWidget*>(watched);
    window->removeEventFilter(this);
    // Plain windows only: dialogs centre themselves, and menus and tips open at the pointer. A window placed by
    // its own code keeps its place.
    if (window->windowType() == Qt::Window && !window->testAttribute(Qt::WA_Moved))
        window->setGeometry(centred_on(window->size(), m_root->geometry()));
    return false;
}

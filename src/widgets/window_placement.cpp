#include "widgets/window_placement.h"

#include <QChildEvent>
#include <QElapsedTimer>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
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

QRect fit_within(const QRect& wanted, const QRect& available, const QMargins& frame)
{
    const QRect room = available - frame;
    QRect fitted(wanted.topLeft(), wanted.size().boundedTo(room.size()));
    fitted.moveLeft(std::clamp(fitted.left(), room.left(), room.right() + 1 - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), room.top(), room.bottom() + 1 - fitted.height()));
    return fitted;
}

QRect available_area(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins expected_frame(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (const QWindow* handle = owner ? owner->windowHandle() : nullptr)
        return handle->frameMargins();
    return {};
}

void scroll_contents_if_cramped(QWidget* window)
{
    QLayout* layout = window->layout();
    const QRect available = available_area(window);
    if (!layout || available.isEmpty())
        return;
    const QSize room = (available - expected_frame(window)).size();
    const QSize needed = layout->totalMinimumSize();
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return;
    // The keyboard's place goes with the widgets it is on.
    QWidget* focus = window->focusWidget();
    auto* scroller = new QScrollArea(window);
    scroller->setObjectName(QStringLiteral("window_scroller"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    auto* page = new QWidget;
    scroller->setWidget(page);
    page->setLayout(layout); // takes the layout, and its widgets, from the window
    auto* frame = new QVBoxLayout(window);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroller);
    // As large as the contents want, within the room.
    window->resize(window->size().expandedTo(needed).boundedTo(room));
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
}

namespace {

// Bounds a dialog's size by the room on its screen when it is about to show (it has its size then), and places it
// as it would place itself, centred on its owner's window, but with the whole frame within the screen.
class ScreenBound : public QObject
{
public:
    explicit ScreenBound(QWidget* dialog) : QObject(dialog) { dialog->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* dialog = static_cast<QWidget*>(watched);
        const QRect available = available_area(dialog);
        if (available.isEmpty())
            return false;
        const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        const QRect wanted = owner && !dialog->testAttribute(Qt::WA_Moved)
                                 ? centred_on(dialog->size(), owner->geometry())
                                 : dialog->geometry();
        dialog->setGeometry(fit_within(wanted, available, expected_frame(dialog)));
        return false;
    }
};

// A window manager frames the main window only once it is shown, so it was first placed with the frame it had then
// (none, under X11): its title bar could be above the screen. When the frame shows up or changes soon after the
// first showing, the window is placed again with it; after that the place is the user's.
class FramePlacement : public QObject
{
public:
    FramePlacement(QWidget* root, const QMargins& placed_with) : QObject(root), m_root(root), m_frame(placed_with)
    {
        root->windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize)
            return false;
        auto* window = static_cast<QWindow*>(watched);
        if (!window->isExposed())
            return false;
        if (!m_shown.isValid())
            m_shown.start();
        else if (m_shown.hasExpired(2000)) {
            window->removeEventFilter(this);
            deleteLater();
            return false;
        }
        const QMargins frame = window->frameMargins();
        if (frame != m_frame && m_root->screen()) {
            m_frame = frame;
            m_root->setGeometry(initial_main_geometry(m_root->screen()->availableGeometry(), frame));
        }
        return false;
    }

private:
    QWidget* m_root;
    QMargins m_frame;      // the frame the window was last placed with
    QElapsedTimer m_shown; // since the first exposure
};

} // namespace

void keep_within_screen(QWidget* dialog)
{
    new ScreenBound(dialog);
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
    if (root->windowHandle())
        new FramePlacement(root, frame);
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
    if (window->windowType() == Qt::Window) {
        const QRect wanted =
            window->testAttribute(Qt::WA_Moved) ? window->geometry() : centred_on(window->size(), m_root->geometry());
        const QRect available = available_area(window);
        window->setGeometry(available.isEmpty() ? wanted : fit_within(wanted, available, expected_frame(window)));
    }
    return false;
}

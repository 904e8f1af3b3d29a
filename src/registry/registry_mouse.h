#pragma once

#include <QObject>

#include <chrono>

class QTreeView;
class VantrelApp;

// How long a press on a row is held before its note menu opens.
inline constexpr std::chrono::milliseconds LONG_PRESS_DURATION{600};

// Routes the registry tree's pointer events to the application's handlers: motion to handle_hover, leaving to the
// tooltip, presses and releases of buttons 1 and 3 to the long press, and a double click of button 1, on the rows
// or on the heading, to on_double_click. It only listens: the tree's own selection and open/close behaviour go on.
class RegistryMouse : public QObject
{
public:
    // Installs itself on the tree's rows and heading. Owned by the application, so no event reaches a handler of an
    // application that has gone.
    RegistryMouse(QTreeView* tree, VantrelApp* app);
    Q_DISABLE_COPY_MOVE(RegistryMouse)

    // The hold that opens the note menu, for every press from now on: LONG_PRESS_DURATION, unless a test shortens
    // it so as not to wait on the clock.
    static std::chrono::milliseconds long_press_duration();
    static void set_long_press_duration(std::chrono::milliseconds duration);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeView* m_tree;
    VantrelApp* m_app;
};

#pragma once

#include <QObject>

class QTreeView;
class VantrelApp;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeView* m_tree;
    VantrelApp* m_app;
};

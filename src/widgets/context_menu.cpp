#include "widgets/context_menu.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

template <class View> void select_all_in_view(View* view)
{
    // Anchor at the end, cursor at the start, as a text view selects all.
    QTextCursor cursor = view->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    view->ensureCursorVisible();
}

template <class Field> void add_edit_actions(QMenu* menu, Field* field, bool editable, void (*select_all)(Field*))
{
    if (editable)
        QObject::connect(menu->addAction(QCoreApplication::translate("EditMenu", "Cut")), &QAction::triggered, field,
                         &Field::cut);
    QObject::connect(menu->addAction(QCoreApplication::translate("EditMenu", "Copy")), &QAction::triggered, field,
                     &Field::copy);
    if (editable)
        QObject::connect(menu->addAction(QCoreApplication::translate("EditMenu", "Paste")), &QAction::triggered, field,
                         &Field::paste);
    menu->addSeparator();
    QObject::connect(menu->addAction(QCoreApplication::translate("EditMenu", "Select All")), &QAction::triggered, field,
                     [field, select_all] { select_all(field); });
}

class EditMenuFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::ContextMenu)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* target = widget ? edit_target(widget) : nullptr;
        if (!target)
            return false;
        if (type != QEvent::ContextMenu) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::RightButton && mouse->button() != Qt::MiddleButton)
                return false;
            // The release is swallowed too: on X11 a middle release would paste the primary selection.
            if (type == QEvent::MouseButtonPress)
                make_context_menu(target, mouse->globalPosition().toPoint());
            return true;
        }
        // The toolkit's own menu is replaced; the menu key still opens ours.
        auto* menu_event = static_cast<QContextMenuEvent*>(event);
        if (menu_event->reason() == QContextMenuEvent::Keyboard)
            make_context_menu(target, menu_event->globalPos());
        return true;
    }
};

} // namespace

QWidget* edit_target(QWidget* receiver)
{
    for (QWidget* w = receiver; w; w = w->parentWidget()) {
        if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            return w;
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            if (auto* combo = qobject_cast<QComboBox*>(line->parentWidget()))
                return combo;
            return line;
        }
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->isEditable() ? combo : nullptr;
        // Only a text view's viewport stands between the receiver and the view.
        if (w != receiver)
            return nullptr;
    }
    return nullptr;
}

QMenu* make_context_menu(QWidget* target, const QPoint& global_pos)
{
    if (auto* combo = qobject_cast<QComboBox*>(target))
        target = combo->lineEdit();
    if (!target)
        return nullptr;
    auto* menu = new QMenu(target);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* view = qobject_cast<QTextEdit*>(target))
        add_edit_actions<QTextEdit>(menu, view, !view->isReadOnly(), &select_all_in_view<QTextEdit>);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
        add_edit_actions<QPlainTextEdit>(menu, plain, !plain->isReadOnly(), &select_all_in_view<QPlainTextEdit>);
    else if (auto* line = qobject_cast<QLineEdit*>(target))
        add_edit_actions<QLineEdit>(menu, line, !line->isReadOnly(), [](QLineEdit* l) { l->selectAll(); });
    else {
        delete menu;
        return nullptr;
    }
    menu->popup(global_pos);
    return menu;
}

void install_edit_context_menu(QApplication* app)
{
    static EditMenuFilter* filter = nullptr;
    if (!filter) {
        filter = new EditMenuFilter(app);
        app->installEventFilter(filter);
    }
}

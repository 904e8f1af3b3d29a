#include "access/keyboard_paths.h"

#include "access/language.h"
#include "app/vantrel_app.h"
#include "find/find_bar.h"
#include "registry/registry_tree_model.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeView>

#include <algorithm>

QKeySequence KeyboardPaths::capture_keys()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Return);
}

KeyboardPaths::KeyboardPaths(VantrelApp* app) : QObject(app), m_app(app)
{
    QWidget* root = app->root;
    const auto shortcut = [root, this](const QKeySequence& keys, auto&& run) {
        auto* key = new QShortcut(keys, root);
        connect(key, &QShortcut::activated, this, run);
    };
    for (int i = 0; i < 3; ++i)
        shortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), [this, i] { m_app->nb->setCurrentIndex(i); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), [this] { m_app->open_settings(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_E), [this] {
        m_app->nb->setCurrentWidget(m_app->tab_reg);
        m_app->tree->setFocus(Qt::ShortcutFocusReason);
        open_note_menu();
    });
    app->tree->installEventFilter(this);
    // Tab follows the eye: the find bar above the tree comes before it, though it was made after.
    QWidget::setTabOrder(app->find_edit, app->find_bar->results());
    QWidget::setTabOrder(app->find_bar->results(), app->tree);
    show_keys();
}

void KeyboardPaths::show_keys()
{
    follow_language(m_app->nb, [this] {
        // The keys in the platform's own words (Strg+1 on a German keyboard), within the sentence of the language.
        for (int i = 0; i < 3; ++i)
            m_app->nb->setTabToolTip(
                i,
                tr("Keys: %1").arg(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)).toString(QKeySequence::NativeText)));
        m_app->settings_btn->setToolTip(
            tr("Notes password, export and import, language (%1)")
                .arg(QKeySequence(Qt::CTRL | Qt::Key_Comma).toString(QKeySequence::NativeText)));
        m_app->settings_btn->setAccessibleDescription(m_app->settings_btn->toolTip());
    });
}

QModelIndex KeyboardPaths::chosen_row() const
{
    return m_app->tree_model->chosen_row(*m_app->tree->selectionModel());
}

QMenu* KeyboardPaths::open_note_menu()
{
    const QModelIndex row = chosen_row();
    if (!row.isValid())
        return nullptr;
    QTreeView* tree = m_app->tree;
    tree->scrollTo(row);
    const QRect box = tree->visualRect(row);
    // Just under the start of the row's text, where the eye already is.
    const QPoint at = tree->viewport()->mapToGlobal(QPoint(box.left() + std::min(40, box.width() / 2), box.bottom()));
    m_app->trigger_note_menu(row, at.x(), at.y());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    // A unit's capture box, which the pointer gets by a double click, on a deliberate key and here: not on a bare
    // Enter, which the find bar's user presses to land on the unit. Like the note entry, it runs once the menu's
    // own handler has returned, since the box runs an event loop that deletes the closed menu.
    if (m_app->tree_model->kind(row) == RegistryTreeModel::Kind::Pu) {
        auto* capture = menu->addAction(tr("📸 Capture Result Sheet") + QLatin1Char('\t') +
                                        capture_keys().toString(QKeySequence::NativeText));
        connect(capture, &QAction::triggered, m_app, &VantrelApp::on_double_click, Qt::QueuedConnection);
    }
    if (!menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().constFirst());
    return menu;
}

bool KeyboardPaths::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_app->tree)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu) {
        // The platform may turn the Menu key into a context-menu request of its own.
        if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
            return false;
        open_note_menu();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Menu || (key->key() == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        open_note_menu();
        return true;
    }
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::ControlModifier) {
        // What a double click does: the capture box for a selected unit.
        m_app->on_double_click();
        return true;
    }
    return false;
}

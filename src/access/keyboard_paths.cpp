#include "access/keyboard_paths.h"

#include "data/unit_place.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>
#include <QTreeView>

#include <algorithm>

namespace {

QKeySequence tab_keys(int index)
{
    return QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + index));
}

const QKeySequence SETTINGS_KEYS(Qt::CTRL | Qt::Key_Comma);

} // namespace

QKeySequence KeyboardPaths::capture_keys()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Return);
}

QString KeyboardPaths::tab_tool_tip(int index)
{
    // The keys in the platform's own words (Strg+1 on a German keyboard), within the sentence of the language.
    return tr("Keys: %1").arg(tab_keys(index).toString(QKeySequence::NativeText));
}

QString KeyboardPaths::settings_tool_tip()
{
    return tr("Notes password, export and import, language (%1)").arg(SETTINGS_KEYS.toString(QKeySequence::NativeText));
}

KeyboardPaths::KeyboardPaths(QTreeView* tree, QWidget* window, std::function<QModelIndex()> chosen_row, QObject* parent)
    : QObject(parent), m_tree(tree), m_chosen_row(std::move(chosen_row))
{
    const auto shortcut = [window, this](const QKeySequence& keys, auto&& run) {
        auto* key = new QShortcut(keys, window);
        connect(key, &QShortcut::activated, this, run);
    };
    for (int i = 0; i < KEYED_TABS; ++i)
        shortcut(tab_keys(i), [this, i] { emit tab_wanted(i); });
    shortcut(SETTINGS_KEYS, [this] { emit settings_wanted(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_E), [this] {
        emit tab_wanted(0);
        m_tree->setFocus(Qt::ShortcutFocusReason);
        open_note_menu();
    });
    tree->installEventFilter(this);
}

QModelIndex KeyboardPaths::chosen_row() const
{
    return m_chosen_row();
}

QMenu* KeyboardPaths::open_note_menu()
{
    const QModelIndex row = chosen_row();
    if (!row.isValid())
        return nullptr;
    m_tree->scrollTo(row);
    const QRect box = m_tree->visualRect(row);
    // Just under the start of the row's text, where the eye already is.
    const QPoint at = m_tree->viewport()->mapToGlobal(QPoint(box.left() + std::min(40, box.width() / 2), box.bottom()));
    emit note_menu_wanted(row, at);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return nullptr;
    // A unit's capture box, which the pointer gets by a double click, on a deliberate key and here: not on a bare
    // Enter, which the find bar's user presses to land on the unit. Like the note entry, it runs once the menu's
    // own handler has returned, since the box runs an event loop that deletes the closed menu.
    if (row.data(Qt::UserRole).toString() == KIND_PU) {
        auto* capture = menu->addAction(tr("📸 Capture Result Sheet") + QLatin1Char('\t') +
                                        capture_keys().toString(QKeySequence::NativeText));
        connect(capture, &QAction::triggered, this, &KeyboardPaths::capture_wanted, Qt::QueuedConnection);
    }
    if (!menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().constFirst());
    return menu;
}

bool KeyboardPaths::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_tree)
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
        emit capture_wanted();
        return true;
    }
    return false;
}

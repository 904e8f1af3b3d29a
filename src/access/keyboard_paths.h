#pragma once

#include <QKeySequence>
#include <QModelIndex>
#include <QObject>
#include <QPoint>

#include <functional>

class QMenu;
class QTreeView;
class QWidget;

// The keyboard's way to everything a pointer does: the note menu of the selected registry row (Menu key,
// Shift+F10, Ctrl+E), the capture box of a unit (Ctrl+Return or Ctrl+Enter, and an entry of the unit's note menu),
// the tabs (Ctrl+1, Ctrl+2, Ctrl+3) and Settings (Ctrl+,). It listens to the registry tree and to the keys of a
// window, and says what was asked for; the keys are shown in the tooltips of the tabs and the Settings button.
class KeyboardPaths : public QObject
{
    Q_OBJECT

public:
    // `chosen_row` gives the tree's row the user means among the selected ones (invalid when none); the keys work
    // anywhere in `window`.
    KeyboardPaths(QTreeView* tree, QWidget* window, std::function<QModelIndex()> chosen_row, QObject* parent);
    Q_DISABLE_COPY_MOVE(KeyboardPaths)

    // Opens the note menu of the row the keyboard is on (or the first selected one) just under that row, with its
    // entry highlighted so Enter takes it. Returns the menu, or nullptr when no row is selected.
    QMenu* open_note_menu();

    // The row the note menu is for: the current row when it is selected, else the first selected row.
    QModelIndex chosen_row() const;

    // The tabs with keys of their own: Ctrl+1 to Ctrl+3.
    static constexpr int KEYED_TABS = 3;
    // The keys of a unit's capture box (keypad Enter with Ctrl works as well).
    static QKeySequence capture_keys();
    // The tooltip of the tab at `index` (0 to 2) and of the Settings button, naming their keys.
    static QString tab_tool_tip(int index);
    static QString settings_tool_tip();

signals:
    // Ctrl+1 to Ctrl+3; Ctrl+E wants the first, the registry's, before the note menu opens.
    void tab_wanted(int index);
    void settings_wanted();
    // The note menu of `row`, as a popup at the global point `at`; open once the handler returns.
    void note_menu_wanted(const QModelIndex& row, const QPoint& at);
    // The capture box of the selected unit.
    void capture_wanted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeView* m_tree;
    std::function<QModelIndex()> m_chosen_row;
};

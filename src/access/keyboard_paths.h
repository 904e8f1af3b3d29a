#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

class QMenu;
class QModelIndex;
class VantrelApp;

// The keyboard's way to everything a pointer does: the note menu of the selected registry row (Menu key,
// Shift+F10, Ctrl+E), the capture box of a unit (Ctrl+Return or Ctrl+Enter, and an entry of the unit's note menu),
// the tabs (Ctrl+1, Ctrl+2, Ctrl+3) and Settings (Ctrl+,). The keys are shown in the tab and button tooltips.
class KeyboardPaths : public QObject
{
    Q_OBJECT

public:
    explicit KeyboardPaths(VantrelApp* app);
    Q_DISABLE_COPY_MOVE(KeyboardPaths)

    // Opens the note menu of the row the keyboard is on (or the first selected one) just under that row, with its
    // entry highlighted so Enter takes it. Returns the menu, or nullptr when no row is selected.
    QMenu* open_note_menu();

    // The row the note menu is for: the current row when it is selected, else the first selected row.
    QModelIndex chosen_row() const;

    // The keys of a unit's capture box (keypad Enter with Ctrl works as well).
    static QKeySequence capture_keys();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_keys();

    VantrelApp* m_app;
};

#pragma once

#include <QPoint>

class QApplication;
class QMenu;
class QWidget;

// The edit menu of a text field: Cut (editable only), Copy, Paste (editable only), a separator, Select All.
// Built afresh on each call and popped up at global_pos; it deletes itself when closed. Returns nullptr for a
// widget that is not a text view, an entry or a combo box.
QMenu* make_context_menu(QWidget* target, const QPoint& global_pos);

// The text field (text view, entry or editable combo box) that an event on `receiver` belongs to, or nullptr.
QWidget* edit_target(QWidget* receiver);

// Installs the edit menu for every text view, entry and combo box of the application, present or future, on
// mouse buttons 3 and 2 and on the keyboard's menu key.
void install_edit_context_menu(QApplication* app);

#pragma once

#include <QString>

class QWidget;

// The property mark_keyboard_focus sets, and the selector of a button that has it, for style sheet rules.
inline constexpr char KEYBOARD_FOCUS_PROPERTY[] = "keyboard_focus";
inline const QString KEYBOARD_FOCUS_BUTTON = QStringLiteral("QPushButton[keyboard_focus=\"true\"]");

// Marks a widget while the keyboard has moved its focus onto it (Tab, Shift+Tab, a shortcut): its property
// "keyboard_focus" is then true, which a style sheet rule such as QPushButton[keyboard_focus="true"] frames. Focus
// that a click or a tab change gives leaves it unmarked, so the pointer's look stays as it was.
void mark_keyboard_focus(QWidget* widget);

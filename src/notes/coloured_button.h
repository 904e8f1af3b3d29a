#pragma once

#include "access/focus_frame.h"

#include <QPushButton>
#include <QString>

#include <algorithm>

// A button in the given colours; `pad_y` pixels of inner padding above and below the text.
inline QPushButton* make_coloured_button(const QString& text, const QString& background, const QString& foreground,
                                         int pad_y, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    // The keyboard's place: a thick gold frame, the padding giving back what the frame takes so the button keeps its
    // size.
    const QString style = QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid #555555;"
                                         " padding: %3px 8px; }"
                                         "QPushButton:pressed { border-style: inset; }") +
                          KEYBOARD_FOCUS_BUTTON + QStringLiteral(" { border: 2px solid #ffc400; padding: %4px 7px; }");
    button->setStyleSheet(style.arg(background, foreground).arg(pad_y).arg(std::max(0, pad_y - 1)));
    mark_keyboard_focus(button);
    return button;
}

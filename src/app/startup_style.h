#pragma once

#include <QIcon>
#include <QProxyStyle>

// The program's icon, made when something first asks to draw it or for its sizes (on X11 the window manager, when
// the window is made) from the program's PNG pictures. They are read as PNG by name of format, which Qt reads
// itself: a picture read by file name looks through Qt's image-format plugins first, and loads each of them.
QIcon deferred_program_icon();

// The platform's style, with the pictures that widgets of the first frame ask for when they are made but draw only
// later, if ever, made when first drawn: the style reads them from files. They are the menu bar's overflow button
// (shown when the menus do not fit) and the find field's clear button (shown once something is typed).
class StartupStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

#pragma once

#include <QApplication>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The visible top-level windows with this title.
inline QList<QWidget*> open_windows(const QString& title)
{
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == title)
            found << w;
    return found;
}

// The visible top-level window with this title; null when there is none or several.
inline QWidget* only_window(const QString& title)
{
    const QList<QWidget*> found = open_windows(title);
    return found.size() == 1 ? found.first() : nullptr;
}

// The push button of a window with this text; null when there is none.
inline QPushButton* button_in(const QWidget* window, const QString& text)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

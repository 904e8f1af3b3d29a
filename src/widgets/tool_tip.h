#pragma once

#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

// A borderless pop-up with a few lines of text beside the pointer. At most one tip window exists at a time; it is
// created by show() and destroyed by hide().
class ToolTip
{
public:
    explicit ToolTip(QWidget* widget);
    ~ToolTip();
    ToolTip(const ToolTip&) = delete;
    ToolTip& operator=(const ToolTip&) = delete;

    // Shows text with its top-left corner 15 pixels right of and below the screen point (x, y).
    void show(const QString& text, int x, int y);
    void hide();

    QWidget* widget;
    QPointer<QWidget> tipwindow;
    QString text;
    QLabel* label = nullptr;
};

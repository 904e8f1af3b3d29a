#pragma once

#include "widgets/window_placement.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QObject>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

// Building blocks of secondary windows: the notes' editors and the settings window.

// A fresh top-level window owned by `owner` (closed with it and kept above it), destroyed when closed.
inline QWidget* make_secondary_window(QWidget* owner, const QString& title, int width, int height)
{
    auto* window = new QWidget(owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    window->resize(width, height);
    // Esc closes it, as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
    return window;
}

// Shows a secondary window with the keyboard in it: a window opened from the keyboard is where the user types next.
// Its contents scroll where the screen has too little room for them.
// Enter (Return or the keypad's) presses the focused button, as Space does and as in a dialog; outside a dialog a
// button takes Enter only when it is an auto-default one.
inline void show_secondary_window(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->setAutoDefault(true);
    scroll_contents_if_cramped(window);
    window->show();
    window->activateWindow();
}

// Adds `widget` to `column` with outer padding: `pad_x` on the left and right, `pad_top` above and `pad_bottom`
// below. Padding of neighbouring widgets adds up rather than overlapping.
inline void add_padded(QBoxLayout* column, QWidget* widget, int pad_x, int pad_top, int pad_bottom, int stretch = 0,
                       Qt::Alignment alignment = {})
{
    auto* cell = new QVBoxLayout;
    cell->setContentsMargins(pad_x, pad_top, pad_x, pad_bottom);
    cell->setSpacing(0);
    cell->addWidget(widget, 0, alignment);
    column->addLayout(cell, stretch);
}

// Asks `may_close` whenever `window` is about to close; the window stays open when it answers false. The guard
// lives as long as `owner`; without its owner the window closes unasked.
class CloseGuard : public QObject
{
public:
    CloseGuard(QWidget* window, QObject* owner, std::function<bool()> may_close)
        : QObject(owner), m_window(window), m_may_close(std::move(may_close))
    {
        window->installEventFilter(this);
    }
    Q_DISABLE_COPY_MOVE(CloseGuard)

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window || event->type() != QEvent::Close || m_may_close())
            return false;
        event->ignore(); // a close event is accepted unless told otherwise
        return true;
    }

private:
    const QObject* m_window;
    std::function<bool()> m_may_close;
};

#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Runs `then` once a window's first frame is painted. The window is painted before its children, all in one pass
// that ends with the frame handed to the platform; a zero timer started at its first paint event runs once that
// pass is over.
inline void after_first_paint(QWidget* window, std::function<void()> then)
{
    class Hook : public QObject
    {
    public:
        Hook(QWidget* window, std::function<void()> then) : QObject(window), m_then(std::move(then)) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    const std::function<void()> then = std::move(m_then);
                    deleteLater();
                    then();
                });
            }
            return false;
        }

    private:
        std::function<void()> m_then;
    };
    window->installEventFilter(new Hook(window, std::move(then)));
}

#pragma once

// Contents of a page that only its showing needs (its fonts, style sheets and the sizes measured from them). Left
// out of construction, they stay off the path to the window's first frame: each font a hidden page names costs a
// font match and a font file, and a style sheet its own style, before anything is on screen. They are put in once,
// at the first of: the page about to be shown, the window's first frame painted, or an operation asking for them.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class DeferredContents : public QObject
{
public:
    DeferredContents(QWidget* page, QWidget* window, std::function<void()> build)
        : QObject(page), m_page(page), m_window(window), m_build(std::move(build))
    {
        page->installEventFilter(this);
        window->installEventFilter(this);
    }

    // Puts the contents in now, if they are not in yet; layouts are settled before anything is painted.
    void build_now()
    {
        if (!m_build)
            return;
        m_page->removeEventFilter(this);
        m_window->removeEventFilter(this);
        const std::function<void()> build = std::exchange(m_build, nullptr);
        build();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    static void build_now(QWidget* page)
    {
        for (QObject* child : page->children())
            if (auto* pending = dynamic_cast<DeferredContents*>(child))
                pending->build_now();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_page && event->type() == QEvent::Show)
            build_now();
        else if (watched == m_window && event->type() == QEvent::Paint)
            // Once the first frame is done: the zero timer runs after the whole window has been painted.
            QTimer::singleShot(0, this, [this] { build_now(); });
        return false;
    }

private:
    QWidget* m_page;
    QWidget* m_window;
    std::function<void()> m_build;
};

#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;

// Holds `contents` and fills itself with them. Only once the contents' minimum size exceeds the room it has (very
// large text on a small screen) does it put them into a scroll area, named "window_scroller", so that a window too
// small for them still reaches all of them; the scroll area stays from then on, showing no bars while they fit.
// Its own minimum size is only what a scroll area needs for its bars: a window built on it can be as small as its
// screen.
class ScrollWhenCramped : public QWidget
{
public:
    explicit ScrollWhenCramped(QWidget* contents, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(ScrollWhenCramped)

    QWidget* contents() const { return m_contents; }
    // Null while the contents have always fitted.
    QScrollArea* scroller() const { return m_scroller; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();

    QPointer<QWidget> m_contents;
    QScrollArea* m_scroller = nullptr;
};

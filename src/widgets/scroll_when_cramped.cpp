#include "widgets/scroll_when_cramped.h"

#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QStyle>

ScrollWhenCramped::ScrollWhenCramped(QWidget* contents, QWidget* parent) : QWidget(parent), m_contents(contents)
{
    contents->setParent(this);
}

QSize ScrollWhenCramped::sizeHint() const
{
    return m_contents ? m_contents->sizeHint() : QWidget::sizeHint();
}

QSize ScrollWhenCramped::minimumSizeHint() const
{
    // Room for both scroll bars' arrows and a little of their tracks, as a scroll area asks for.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {4 * bar, 4 * bar};
}

bool ScrollWhenCramped::event(QEvent* event)
{
    // The contents' needs changed (a tab built late, another language): they may no longer fit.
    if (event->type() == QEvent::LayoutRequest)
        arrange();
    return QWidget::event(event);
}

void ScrollWhenCramped::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void ScrollWhenCramped::arrange()
{
    if (m_scroller) {
        m_scroller->setGeometry(rect());
        return;
    }
    if (!m_contents)
        return;
    const QSize needed = m_contents->minimumSizeHint().expandedTo(m_contents->minimumSize());
    if (needed.width() <= width() && needed.height() <= height()) {
        m_contents->setGeometry(rect());
        return;
    }
    // Moving the contents hides them for a moment, which would send the keyboard elsewhere: it comes back.
    QWidget* focus = window()->focusWidget();
    const bool focus_inside = focus && m_contents->isAncestorOf(focus);
    m_scroller = new QScrollArea(this);
    m_scroller->setObjectName(QStringLiteral("window_scroller"));
    m_scroller->setFrameShape(QFrame::NoFrame);
    m_scroller->setWidgetResizable(true);
    m_scroller->setWidget(m_contents);
    m_scroller->setGeometry(rect());
    m_scroller->show();
    if (focus_inside)
        focus->setFocus(Qt::OtherFocusReason);
}

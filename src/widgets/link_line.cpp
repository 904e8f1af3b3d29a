#include "widgets/link_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// What a screen reader meets on a link line: a link, named by the line's accessible name, that can be pressed.
class LinkLineAccessible : public QAccessibleWidget
{
public:
    explicit LinkLineAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& action) override
    {
        auto* line = static_cast<LinkLine*>(widget());
        if (action == pressAction() && !line->target().isEmpty())
            emit line->linkActivated(line->target());
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* link_line_accessible(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(LinkLine::staticMetaObject.className()) && object && object->isWidgetType())
        return new LinkLineAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

LinkLine::LinkLine(QWidget* parent) : WrappedLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(link_line_accessible);
        return true;
    }();
    Q_UNUSED(installed);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void LinkLine::set_link(const QString& html, const QString& target, const QString& name)
{
    show_line(html, Qt::RichText, target, name);
}

void LinkLine::set_plain(const QString& text)
{
    show_line(text, Qt::PlainText, {}, text);
}

void LinkLine::show_line(const QString& text, Qt::TextFormat format, const QString& target, const QString& name)
{
    // The pointer follows the link inside the text; the keyboard takes the whole line as the link. Plain text can
    // be selected, and takes no focus.
    const Qt::TextInteractionFlags flags = target.isEmpty() ? Qt::TextSelectableByMouse : Qt::LinksAccessibleByMouse;
    // A line shown again as it was costs nothing: a panel reuses its lines from one unit to the next.
    if (m_target != target || textFormat() != format || textInteractionFlags() != flags) {
        m_target = target;
        setTextFormat(format);
        setTextInteractionFlags(flags);
        setFocusPolicy(target.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    }
    setText(text);
    if (accessibleName() != name)
        setAccessibleName(name);
}

void LinkLine::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (!m_target.isEmpty() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        emit linkActivated(m_target);
        event->accept();
        return;
    }
    WrappedLabel::keyPressEvent(event);
}

void LinkLine::paintEvent(QPaintEvent* event)
{
    WrappedLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

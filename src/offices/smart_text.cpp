#include "offices/smart_text.h"

#include "app/vantrel_app.h"
#include "data/reference_tables.h"
#include "widgets/tool_tip.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {

// Marks a character as part of a link, independently of how the link looks.
constexpr int LinkProperty = QTextFormat::UserProperty + 1;

constexpr int DocumentMargin = 1;

} // namespace

SmartText::SmartText(QWidget* parent, const QString& text_content, VantrelApp* app_instance,
                     const SmartTextOptions& options)
    : QTextEdit(parent), app(app_instance), m_min_lines(options.height)
{
    setFont(options.font);
    setFrameShape(options.border ? QFrame::StyledPanel : QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, options.background);
    setPalette(colours);
    // The lines end where break_lines puts line separators, not where the text layout would break them.
    setLineWrapMode(QTextEdit::NoWrap);
    setAcceptRichText(false);
    document()->setUndoRedoEnabled(false);
    document()->setDocumentMargin(DocumentMargin);
    m_width = char_width(this, options.width) + chrome_width();

    setReadOnly(true);
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->setMouseTracking(true);

    link_style.setForeground(QColor(LINK_COLOR));
    link_style.setFontUnderline(true);
    link_style.setProperty(LinkProperty, true);
    setTabChangesFocus(true);
    show_text(text_content);
}

void SmartText::show_text(const QString& text_content)
{
    leave_span();
    m_keyboard = -1;
    setExtraSelections({});
    setPlainText(text_content);
    m_text = document()->toPlainText();
    _highlight_keywords();
    break_lines();
    // A text with places is a stop of the Tab key; a click still only follows the link, as before.
    setFocusPolicy(m_spans.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
}

int SmartText::chrome_width() const
{
    return 2 * DocumentMargin + 2 * frameWidth();
}

int SmartText::minimum_width() const
{
    const QFontMetricsF metrics(font());
    qreal widest = 0;
    for (const QStringView line : QStringView(m_text).split(u'\n'))
        for (const QStringView word : line.split(u' '))
            widest = std::max(widest, metrics.horizontalAdvance(word.toString()));
    return int(std::ceil(widest)) + chrome_width();
}

void SmartText::set_view_width(int width)
{
    if (width == m_width)
        return;
    m_width = width;
    break_lines();
}

bool SmartText::inside_span(int position) const
{
    for (const LinkSpan& span : m_spans)
        if (span.start < position && position < span.end)
            return true;
    return false;
}

QList<int> SmartText::line_breaks(qreal width) const
{
    const QFontMetricsF metrics(font());
    QList<int> breaks;
    int block = 0;
    while (block <= m_text.size()) {
        const int block_end = [&] {
            const qsizetype at = m_text.indexOf(u'\n', block);
            return at < 0 ? int(m_text.size()) : int(at);
        }();
        // The spaces a line may end at, and the block's end: a space inside a name serves only where the line has
        // no other, the name being too long for a whole line.
        struct Gap
        {
            int at;
            bool inside;
        };
        QList<Gap> gaps;
        for (int i = block; i < block_end; ++i)
            if (m_text[i] == u' ')
                gaps.append({i, inside_span(i)});
        gaps.append({block_end, false});
        int start = block;
        int best_outside = -1, best_inside = -1;
        for (qsizetype g = 0; g < gaps.size();) {
            const Gap& gap = gaps[g];
            if (metrics.horizontalAdvance(m_text.mid(start, gap.at - start)) <= width) {
                if (gap.at == block_end)
                    break;
                (gap.inside ? best_inside : best_outside) = int(g);
                ++g;
                continue;
            }
            int chosen = best_outside >= 0 ? best_outside : best_inside;
            if (chosen < 0) {
                // One word wider than the line: it stays whole, past the line's end.
                if (gap.at == block_end)
                    break;
                chosen = int(g);
            }
            breaks.append(gaps[chosen].at);
            start = gaps[chosen].at + 1;
            g = chosen + 1;
            best_outside = best_inside = -1;
        }
        block = block_end + 1;
    }
    return breaks;
}

void SmartText::break_lines()
{
    const int width = std::max(m_width, minimum_width());
    const QList<int> breaks = line_breaks(width - chrome_width());
    // A space and a line separator take one position each: the spans and the text's positions stay as they are.
    const QString shown = document()->toRawText();
    QTextCursor cursor(document());
    qsizetype next = 0;
    for (int i = 0; i < m_text.size(); ++i) {
        // Only the spaces this view turns into line ends and back; a no-break space reads as a space in m_text.
        if (m_text[i] != u' ' || (shown[i] != u' ' && shown[i] != QChar::LineSeparator))
            continue;
        const bool ends_line = next < breaks.size() && breaks[next] == i;
        next += ends_line ? 1 : 0;
        const QChar wanted = ends_line ? QChar(QChar::LineSeparator) : QChar(u' ');
        if (shown[i] == wanted)
            continue;
        cursor.setPosition(i + 1);
        const QTextCharFormat format = cursor.charFormat(); // the character's own: a link's inside a name
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        cursor.insertText(QString(wanted), format);
    }
    m_lines = int(breaks.size() + m_text.count(u'\n')) + 1;
    setFixedSize(width, QFontMetrics(font()).lineSpacing() * std::max(m_min_lines, m_lines) + 2 * DocumentMargin +
                            2 * frameWidth());
    if (m_keyboard >= 0 && hasFocus())
        show_keyboard_span(m_keyboard);
}

QMimeData* SmartText::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    auto* mime = new QMimeData;
    mime->setText(m_text.mid(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart()));
    return mime;
}

void SmartText::_highlight_keywords()
{
    // The document is changed only through cursors here, which read-only views allow.
    for (const auto& entry : OFFICIAL_WARDS)
        _search_and_tag(entry.first);
    for (const auto& entry : OFFICIAL_WARDS)
        for (const QString& ward : entry.second)
            _search_and_tag(ward);

    m_spans.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().boolProperty(LinkProperty))
                continue;
            const int start = fragment.position();
            const int end = start + fragment.length();
            if (!m_spans.isEmpty() && m_spans.last().end == start)
                m_spans.last().end = end;
            else
                m_spans.append({start, end});
        }
    }
}

void SmartText::_search_and_tag(const QString& name)
{
    if (name.isEmpty())
        return;
    QTextCursor cursor(document());
    for (qsizetype at = m_text.indexOf(name, 0, Qt::CaseSensitive); at >= 0;
         at = m_text.indexOf(name, at + name.size(), Qt::CaseSensitive)) {
        cursor.setPosition(int(at));
        cursor.setPosition(int(at + name.size()), QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(link_style);
    }
}

QString SmartText::span_text(const LinkSpan& span) const
{
    return m_text.mid(span.start, span.end - span.start);
}

int SmartText::char_at(const QPoint& viewport_pos) const
{
    const QPointF point = QPointF(viewport_pos) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (point.y() < box.top() || point.y() >= box.bottom())
            continue;
        const QTextLayout* text_layout = block.layout();
        const QPointF local = point - box.topLeft();
        for (int i = 0; i < text_layout->lineCount(); ++i) {
            const QTextLine line = text_layout->lineAt(i);
            const QRectF line_box = line.naturalTextRect();
            if (local.y() < line_box.top() || local.y() >= line_box.bottom())
                continue;
            if (local.x() < line_box.left() || local.x() >= line_box.right())
                return -1;
            const int at = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
            if (at < line.textStart() || at >= line.textStart() + line.textLength())
                return -1;
            return block.position() + at;
        }
        return -1;
    }
    return -1;
}

int SmartText::span_at(const QPoint& viewport_pos) const
{
    const int at = char_at(viewport_pos);
    if (at < 0)
        return -1;
    for (qsizetype i = 0; i < m_spans.size(); ++i)
        if (m_spans[i].start <= at && at < m_spans[i].end)
            return int(i);
    return -1;
}

void SmartText::_on_enter(const QPoint& viewport_pos, const QPoint& global_pos)
{
    viewport()->setCursor(Qt::PointingHandCursor);
    const int span = span_at(viewport_pos);
    if (span < 0)
        return;
    const QString text = span_text(m_spans[span]);
    QString tip;
    if (const QStringList* wards = OFFICIAL_WARDS.find(text))
        tip = tr("%1: %2 Wards\n(Click to view in Registry)").arg(text).arg(wards->size());
    else
        tip = tr("Ward: %1\n(Click to view PUs in Registry)").arg(text);
    if (app)
        app->tooltip->show(tip, global_pos.x(), global_pos.y());
}

void SmartText::_on_leave()
{
    viewport()->setCursor(Qt::ArrowCursor);
    if (app)
        app->tooltip->hide();
}

void SmartText::_on_click(const QPoint& viewport_pos)
{
    const int span = span_at(viewport_pos);
    if (span >= 0 && app)
        app->jump_to_registry(span_text(m_spans[span]));
}

void SmartText::track_pointer(const QPoint& viewport_pos, const QPoint& global_pos)
{
    // The tooltip follows entries into spans, not every motion: along one span it stays where it appeared.
    const int span = span_at(viewport_pos);
    if (span == m_hovered)
        return;
    leave_span();
    if (span >= 0) {
        m_hovered = span;
        _on_enter(viewport_pos, global_pos);
    }
}

void SmartText::leave_span()
{
    if (m_hovered < 0)
        return;
    m_hovered = -1;
    _on_leave();
}

void SmartText::mouseMoveEvent(QMouseEvent* event)
{
    QTextEdit::mouseMoveEvent(event);
    track_pointer(event->position().toPoint(), event->globalPosition().toPoint());
}

void SmartText::mousePressEvent(QMouseEvent* event)
{
    QTextEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        _on_click(event->position().toPoint());
}

void SmartText::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is a press on the link like any other.
    QTextEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        _on_click(event->position().toPoint());
}

void SmartText::keyPressEvent(QKeyEvent* event)
{
    if (m_spans.isEmpty()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const int last = int(m_spans.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        show_keyboard_span(qMin(m_keyboard + 1, last));
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        show_keyboard_span(qMax(m_keyboard - 1, 0));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_keyboard >= 0 && app)
            app->jump_to_registry(span_text(m_spans[m_keyboard]));
        return;
    default:
        QTextEdit::keyPressEvent(event);
    }
}

void SmartText::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    if (!m_spans.isEmpty())
        show_keyboard_span(m_keyboard >= 0                             ? m_keyboard
                           : event->reason() == Qt::BacktabFocusReason ? int(m_spans.size()) - 1
                                                                       : 0);
}

void SmartText::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    setExtraSelections({});
}

void SmartText::show_keyboard_span(int span)
{
    m_keyboard = span;
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(document());
    mark.cursor.setPosition(m_spans[span].start);
    mark.cursor.setPosition(m_spans[span].end, QTextCursor::KeepAnchor);
    mark.format.setBackground(palette().color(QPalette::Highlight));
    mark.format.setForeground(palette().color(QPalette::HighlightedText));
    setExtraSelections({mark});
    setAccessibleDescription(tr("%1: press Enter to show it in the registry; arrow keys move to the other places")
                                 .arg(span_text(m_spans[span])));
}

bool SmartText::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        leave_span();
    return QTextEdit::viewportEvent(event);
}

void SmartText::hideEvent(QHideEvent* event)
{
    // A view hidden under the pointer (the jump switches tabs) may get no leave event.
    leave_span();
    QTextEdit::hideEvent(event);
}

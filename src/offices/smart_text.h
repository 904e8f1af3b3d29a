#pragma once

#include "widgets/appearance.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextEdit>

class QMimeData;

class VantrelApp;

// Display options of a SmartText: its width in characters (widths of the digit "0") and its height in lines of its
// font, the least it takes: a text that needs more lines makes it taller.
struct SmartTextOptions
{
    int width = 55;
    int height = 3;
    QFont font = arial(9);
    QColor background = Qt::white;
    bool border = false;
};

// A read-only text view that marks every official LGA and ward name in its text as a link: blue and underlined,
// with a tooltip naming the place on hover and a jump into the registry on a click. Touching or overlapping names
// form one link, whose whole text is what the tooltip and the jump use.
// Its lines break at spaces only, never inside a word ("Sur|ulere") nor after a hyphen or a slash
// ("Oniwaya/Papa-|Uku"), and not inside a name that fits on a line: a name too long for the rest of a line goes whole
// to the next. The view is at least as wide as its widest word and as tall as its lines.
class SmartText : public QTextEdit
{
    Q_OBJECT

public:
    // A run of linked characters, [start, end) in document positions.
    struct LinkSpan
    {
        int start;
        int end;
        bool operator==(const LinkSpan&) const = default;
    };

    SmartText(QWidget* parent, const QString& text_content, VantrelApp* app_instance,
              const SmartTextOptions& options = {});
    Q_DISABLE_COPY_MOVE(SmartText)

    VantrelApp* app;
    // The "link" style: LINK_COLOR, underlined.
    QTextCharFormat link_style;

    // The link spans in text order, fixed once the names are marked.
    const QList<LinkSpan>& link_spans() const { return m_spans; }
    QString span_text(const LinkSpan& span) const;
    // Index into link_spans() of the span under a viewport point, or -1.
    int span_at(const QPoint& viewport_pos) const;
    // Document position of the character under a viewport point, or -1 when the point is on no character.
    int char_at(const QPoint& viewport_pos) const;

    // Replaces the text (the same places in other words, when the language changes) and marks its names anew.
    void show_text(const QString& text_content);
    // The text as given, its spaces kept where its lines break (toPlainText has line feeds there).
    const QString& text() const { return m_text; }

    // Gives the view a width in pixels, its frame included, and breaks its lines for it; never narrower than
    // minimum_width().
    void set_view_width(int width);
    // The width that leaves the widest word of the text whole on a line.
    int minimum_width() const;
    int line_count() const { return m_lines; }

    void _highlight_keywords();
    void _search_and_tag(const QString& name);
    void _on_enter(const QPoint& viewport_pos, const QPoint& global_pos);
    void _on_leave();
    void _on_click(const QPoint& viewport_pos);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Keyboard users reach the links too: the arrow keys move between them, Enter or Space follows one.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A copy is the text as given, with its spaces, not its line breaks.
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The positions of the spaces at which lines `width` pixels wide end.
    QList<int> line_breaks(qreal width) const;
    // Ends lines at line_breaks() for the present width, and takes the height they need.
    void break_lines();
    // Width of the frame and the margins around the text's lines.
    int chrome_width() const;
    bool inside_span(int position) const;
    void track_pointer(const QPoint& viewport_pos, const QPoint& global_pos);
    void show_keyboard_span(int span);
    void leave_span();

    QString m_text;
    QList<LinkSpan> m_spans;
    int m_min_lines;
    int m_width; // the view's width, as last asked for
    int m_lines = 1;
    int m_hovered = -1;  // the span the pointer is in, or -1
    int m_keyboard = -1; // the span the keyboard is on, or -1
};

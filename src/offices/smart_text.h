#pragma once

#include "widgets/appearance.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextEdit>

class VantrelApp;

// Display options of a SmartText: its size in characters (widths of the digit "0") and lines of its font.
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

private:
    void track_pointer(const QPoint& viewport_pos, const QPoint& global_pos);
    void show_keyboard_span(int span);
    void leave_span();

    QString m_text;
    QList<LinkSpan> m_spans;
    int m_hovered = -1;  // the span the pointer is in, or -1
    int m_keyboard = -1; // the span the keyboard is on, or -1
};

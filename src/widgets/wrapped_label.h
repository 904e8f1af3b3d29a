#pragma once

#include <QLabel>

#include <algorithm>
#include <iterator>
#include <utility>

// A word-wrapped label that lays its text out only at the widths it is shown at. For a wrapped label QLabel lays
// the whole text out again for every size question a layout asks (its minimum size at width 0, its size hint at two
// guessed widths, its height at each width tried); a panel whose lines change on every selection pays that for every
// line. This one answers its size questions at the width it has, and keeps its height for the last four widths asked
// until its text changes: a panel settling its width (with and without its scroll bar, then its splitter's share)
// asks again at three or four widths in turn.
class WrappedLabel : public QLabel
{
public:
    explicit WrappedLabel(QWidget* parent = nullptr) : QLabel(parent) { setWordWrap(true); }

    // As narrow as a few characters, never lower than its text at the width it has: a column short of room must
    // not squeeze a line of text into a clipped one.
    QSize minimumSizeHint() const override
    {
        const QMargins margins = contentsMargins();
        return {fontMetrics().averageCharWidth() * 8 + margins.left() + margins.right(), heightForWidth(shown_width())};
    }

    QSize sizeHint() const override
    {
        const int width = shown_width();
        return {width, heightForWidth(width)};
    }

    int heightForWidth(int width) const override
    {
        if (text() != m_text || textFormat() != m_format) {
            forget_heights();
            m_text = text();
            m_format = textFormat();
        }
        for (const auto& [known, height] : m_heights)
            if (known == width)
                return height;
        std::move_backward(std::begin(m_heights), std::end(m_heights) - 1, std::end(m_heights));
        m_heights[0] = {width, QLabel::heightForWidth(width)};
        return m_heights[0].second;
    }

protected:
    void changeEvent(QEvent* event) override
    {
        forget_heights(); // a new font or style wraps differently
        QLabel::changeEvent(event);
    }

private:
    // The width it is laid out at; before its first layout, forty characters.
    int shown_width() const
    {
        return width() > 1 && testAttribute(Qt::WA_WState_Created) ? width() : fontMetrics().averageCharWidth() * 40;
    }

    void forget_heights() const { std::fill(std::begin(m_heights), std::end(m_heights), std::pair{-1, -1}); }

    mutable std::pair<int, int> m_heights[4] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}}; // width, height: newest first
    mutable QString m_text;
    mutable Qt::TextFormat m_format = Qt::AutoText;
};

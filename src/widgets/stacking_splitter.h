#pragma once

#include <QList>
#include <QSplitter>

// A splitter of two widgets: side by side while it has room for `first_chars` characters of the first one's font
// beside `second_chars` of the second one's, the second under the first when it is narrower (very large text, a small
// screen). Side by side, until the user drags the divider, the second gets the width of `second_wanted_chars` and the
// two share whatever is left over half and half; after a drag both share any growth. Stacked they share it too. Each
// arrangement keeps the sizes the user last dragged it to.
class StackingSplitter : public QSplitter
{
public:
    StackingSplitter(int first_chars, int second_chars, int second_wanted_chars, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(StackingSplitter)

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int chars_width(int index, int chars) const;
    // The sizes side by side at this width before any drag.
    QList<int> fair_sizes(int width) const;

    int m_first_chars;
    int m_second_chars;
    int m_second_wanted_chars;
    bool m_dragged = false; // side by side
    bool m_stretch_set = false;
    QList<int> m_side_by_side_sizes;
    QList<int> m_stacked_sizes;
};

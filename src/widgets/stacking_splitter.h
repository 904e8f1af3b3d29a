#pragma once

#include <QList>
#include <QSplitter>

// A splitter of two widgets: side by side while it has room for `first_chars` characters of the first one's font
// beside `second_chars` of the second one's, the second under the first when it is narrower (very large text, a small
// screen). Side by side the first widget takes the growth;
// stacked they share it. Each arrangement keeps the sizes the user last dragged it to.
class StackingSplitter : public QSplitter
{
public:
    StackingSplitter(int first_chars, int second_chars, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(StackingSplitter)

    // The sizes of the two widgets side by side until the user drags the divider.
    void set_side_by_side_sizes(const QList<int>& sizes);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int side_by_side_width() const;

    int m_first_chars;
    int m_second_chars;
    QList<int> m_side_by_side_sizes;
    QList<int> m_stacked_sizes;
};

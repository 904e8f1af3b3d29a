#pragma once

#include "widgets/wrapped_label.h"

// A line of text that holds one link and is that link for the keyboard and for a screen reader: a Tab stop of its
// own, read as a link under its accessible name, followed by Enter, Space or a click on the link. A link inside an
// ordinary label is reachable by Tab too, but sends no focus event and has no name of its own, so a screen reader
// says nothing when it gets there. Either way the label's linkActivated signal carries the link's target.
class LinkLine : public WrappedLabel
{
    Q_OBJECT

public:
    explicit LinkLine(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(LinkLine)

    // Shows rich text whose one link goes to `target`; `name` is what a screen reader says of the link.
    void set_link(const QString& html, const QString& target, const QString& name);
    // Shows plain text with no link: no Tab stop either.
    void set_plain(const QString& text);
    // The link's target; empty while the line shows plain text.
    QString target() const { return m_target; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void show_line(const QString& text, Qt::TextFormat format, const QString& target, const QString& name);

    QString m_target;
};

#include "search/answer_pointer.h"

#include <QEvent>

AnswerPointer::AnswerPointer(const UnitIndex& index, QWidget* parent) : QLabel(parent), m_index(index)
{
    setObjectName(QStringLiteral("answer_pointer"));
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hide();
    connect(this, &QLabel::linkActivated, this, [this] {
        if (m_kind.kind == QueryKind::Seat || m_kind.kind == QueryKind::Candidates)
            emit find_requested(m_kind.place);
        else if (m_kind.kind == QueryKind::Unit && unit_of_code(m_index, m_kind.code))
            emit unit_requested(m_kind.code);
    });
}

void AnswerPointer::point_for(const QString& query)
{
    m_kind = query_kind(query);
    show_kind();
}

void AnswerPointer::clear_pointer()
{
    m_kind = {};
    show_kind();
}

void AnswerPointer::show_kind()
{
    switch (m_kind.kind) {
    case QueryKind::Other:
        hide();
        setText(QString());
        setAccessibleName(QString());
        return;
    case QueryKind::Seat:
        setText(tr("To see who represents you, <a href=\"find\">find your polling unit in the registry (Ctrl+F)</a>"));
        setAccessibleName(tr("To see who represents you, find your polling unit in the registry (Ctrl+F)"));
        break;
    case QueryKind::Candidates:
        setText(tr("To see who stands for each seat on your ballot, <a href=\"find\">find your polling unit in the "
                   "registry (Ctrl+F)</a>"));
        setAccessibleName(
            tr("To see who stands for each seat on your ballot, find your polling unit in the registry (Ctrl+F)"));
        break;
    case QueryKind::Unit:
        // A code no unit has gets no link: there is nothing to open.
        if (unit_of_code(m_index, m_kind.code)) {
            setText(tr("<a href=\"open\">Open polling unit %1 in the registry</a>").arg(m_kind.code));
            setAccessibleName(tr("Open polling unit %1 in the registry").arg(m_kind.code));
        } else {
            setText(tr("No polling unit has the code %1.").arg(m_kind.code));
            setAccessibleName(text());
        }
        break;
    }
    show();
}

void AnswerPointer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        show_kind();
    QLabel::changeEvent(event);
}

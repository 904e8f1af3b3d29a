#include "search/answer_pointer.h"

#include "civic/clock.h"
#include "civic/elections.h"

#include <QEvent>

using namespace Qt::Literals::StringLiterals;

AnswerPointer::AnswerPointer(const UnitIndex& index, const ElectionCalendar& calendar, QWidget* parent)
    : QLabel(parent), m_index(index), m_calendar(calendar)
{
    setObjectName(QStringLiteral("answer_pointer"));
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setWordWrap(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hide();
    connect(this, &QLabel::linkActivated, this, [this] {
        if (m_kind.kind == QueryKind::Seat || m_kind.kind == QueryKind::Candidates ||
            m_kind.kind == QueryKind::ElectionDate)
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
    case QueryKind::ElectionDate:
        show_election_days();
        break;
    }
    show();
}

void AnswerPointer::show_election_days()
{
    QStringList lines;
    if (!m_calendar.ok()) {
        // Nothing is made up in place of a calendar that could not be read.
        lines << tr("The dates of the elections are not known here: the election calendar could not be read.");
    } else {
        const QDate day = today();
        lines << tr("Election days:");
        for (const Election& election : m_calendar.elections()) {
            const QString seats = election_seats_text(election);
            // A day that has passed says so once, after its date.
            lines << (day.daysTo(election.date) < 0
                          ? tr("%1 (held): %2 \u2014 %3")
                                .arg(long_date(election.date), election_name(election.key), seats)
                          : tr("%1 (%2): %3 \u2014 %4")
                                .arg(long_date(election.date), countdown_text(election.date, day),
                                     election_name(election.key), seats));
        }
        lines << ballot_source_line(m_calendar);
    }
    QStringList html;
    for (const QString& line : std::as_const(lines))
        html << line.toHtmlEscaped();
    if (m_calendar.ok())
        html.first() = u"<b>%1</b>"_s.arg(html.first());
    html << tr("To see your own ballot and where you vote, <a href=\"find\">find your polling unit in the registry "
               "(Ctrl+F)</a>");
    lines << tr("To see your own ballot and where you vote, find your polling unit in the registry (Ctrl+F)");
    setText(html.join(u"<br/>"_s));
    setAccessibleName(lines.join(u'\n'));
}

void AnswerPointer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        show_kind();
    QLabel::changeEvent(event);
}

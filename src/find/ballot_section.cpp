#include "find/ballot_section.h"

#include "data/clock.h"

#include "widgets/appearance.h"
#include "widgets/wrapped_label.h"

#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

BallotSection::BallotSection(const ElectionCalendar& calendar, const CandidateList& candidates, QWidget* parent)
    : QWidget(parent), m_calendar(calendar), m_candidates(candidates)
{
    setObjectName(u"ballot_section"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(4);
    m_title = new QLabel(this);
    m_title->setFont(arial(10, true));
    column->addWidget(m_title);
    // The days and their seats are one label: one text layout for the whole ballot, and none at all when the next
    // unit chosen is of the same ward (a label given its own text again does nothing).
    m_days = new WrappedLabel(this);
    m_days->setObjectName(u"ballot_days"_s);
    m_days->setWordWrap(true);
    m_days->setTextFormat(Qt::RichText);
    m_days->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_days, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link.startsWith(u"more:"_s)) {
            m_unfolded << link.mid(5).toLongLong();
            show_days();
            return;
        }
        const qsizetype at = link.startsWith(u"ballot:"_s) ? link.mid(7).toLongLong() : -1;
        if (at < 0 || at >= m_shown.size())
            return;
        if (const int category = seat_category(m_shown[at].seat); category >= 0)
            emit seat_chosen(category, m_shown[at].office);
    });
    column->addWidget(m_days);
    // Where to vote changes from one unit to the next; the rest of the checklist and the notes stay as they are,
    // so their label keeps its layout (rich text keeps it between paints, plain text would be laid out on each).
    m_where = new WrappedLabel(this);
    m_where->setObjectName(u"ballot_where"_s);
    m_where->setTextFormat(Qt::PlainText);
    column->addWidget(m_where);
    m_notes = new WrappedLabel(this);
    m_notes->setObjectName(u"ballot_notes"_s);
    m_notes->setTextFormat(Qt::RichText);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_notes);
    for (QLabel* label : {m_where, m_notes})
        set_text_colour(label, QColor(u"#444444"_s));
    hide();
}

void BallotSection::set_today(const QDate& today)
{
    m_today = today;
}

QDate BallotSection::today() const
{
    return m_today.isValid() ? m_today : ::today();
}

void BallotSection::clear()
{
    m_shown.clear();
    hide();
}

void BallotSection::show_seats(const QList<Seat>& seats, const QString& unit_code)
{
    if (seats.isEmpty())
        return clear();
    m_shown = ballot_of_seats(m_calendar, seats);
    m_unit_code = unit_code;
    m_unfolded.clear();
    show_days();
}

void BallotSection::show_days()
{
    const QList<BallotSeat>& ballot = m_shown;
    m_title->setText(ballot_title(m_calendar));
    if (!m_calendar.ok()) {
        // The rest of the panel stands without the calendar: one line says what is missing.
        m_days->setText(tr("Election dates are missing or damaged: %1").arg(m_calendar.error()).toHtmlEscaped());
        m_where->hide();
        m_notes->hide();
        show();
        return;
    }

    const QDate day = today();
    QString html;
    bool split = false;
    for (const Election& election : m_calendar.elections()) {
        html += u"<p style=\"margin:0 0 4px 0;\"><b>%1</b> &#8211; %2<br/><i>%3</i>"_s.arg(
            long_date(election.date).toHtmlEscaped(), countdown_text(election.date, day).toHtmlEscaped(),
            election_name(election.key).toHtmlEscaped());
        // One line a seat; an LGA's split seat lists its parts on the one line.
        QString seat_key;
        for (qsizetype i = 0; i < ballot.size(); ++i) {
            const BallotSeat& seat = ballot[i];
            if (seat.election != election.key)
                continue;
            const QString text = ballot_seat_text(seat);
            // A seat is a link when the offices tab has its row: not the President, nor a state seat it lacks.
            const QString shown = !has_office_row(seat_category(seat.seat), seat.office)
                                      ? text.toHtmlEscaped()
                                      : u"<a href=\"ballot:%1\" style=\"color:%2;\">%3</a>%4"_s.arg(
                                            QString::number(i), LINK_COLOR, seat.office.toHtmlEscaped(),
                                            text.mid(seat.office.size()).toHtmlEscaped());
            if (seat.seat == seat_key) {
                html += u" "_s + tr("or").toHtmlEscaped() + u" "_s + shown;
                split = true;
            } else {
                html += u"<br/>&nbsp;&nbsp;%1: %2"_s.arg(ballot_seat_name(seat.seat).toHtmlEscaped(), shown);
            }
            seat_key = seat.seat;
            // A split seat's parts have lists of their own: they follow the whole line, each under its name.
            const bool last_part =
                i + 1 >= ballot.size() || ballot[i + 1].seat != seat.seat || ballot[i + 1].election != seat.election;
            if (last_part)
                html += candidates_html(i, day);
        }
        html += u"</p>"_s;
    }
    if (split)
        html += u"<p style=\"margin:0;\">%1</p>"_s.arg(
            tr("The wards of this LGA vote for different seats: choose a ward or unit for your own ballot.")
                .toHtmlEscaped());
    if (const QString held = ballot_held_note(m_calendar, day); !held.isEmpty())
        html += u"<p style=\"margin:0;\">%1</p>"_s.arg(held.toHtmlEscaped());
    m_days->setText(html);

    const QStringList checklist = voter_checklist(m_unit_code);
    m_where->setText(u"\u2022 "_s + checklist.first());
    QStringList notes;
    for (qsizetype i = 1; i < checklist.size(); ++i)
        notes << u"\u2022 "_s + checklist[i].toHtmlEscaped();
    notes << QString() << council_seats_note().toHtmlEscaped() << QString()
          << ballot_source_line(m_calendar).toHtmlEscaped();
    if (const QString source = candidates_source_line(m_candidates); !source.isEmpty())
        notes << source.toHtmlEscaped();
    m_notes->setText(notes.join(u"<br/>"_s));
    QStringList sources;
    for (const Election& election : m_calendar.elections())
        if (!sources.contains(election.source))
            sources << election.source;
    m_notes->setToolTip(sources.join(u'\n'));
    m_where->show();
    m_notes->show();
    show();
    // Its height follows its text: the column around it must lay out again, not only the section's own layout.
    updateGeometry();
}

QString BallotSection::candidates_html(qsizetype index, const QDate& today) const
{
    const BallotSeat& seat = m_shown[index];
    // An LGA whose wards vote for different seats: the hint under the ballot asks for a ward or unit instead.
    const auto same_seat = [&seat](const BallotSeat& other) {
        return other.election == seat.election && other.seat == seat.seat;
    };
    if ((index > 0 && same_seat(m_shown[index - 1])) || (index + 1 < m_shown.size() && same_seat(m_shown[index + 1])))
        return {};
    const QString indent = u"<br/>&nbsp;&nbsp;&nbsp;&nbsp;"_s;
    const QList<Candidate> standing = candidates_for(m_candidates, seat);
    if (standing.isEmpty())
        return indent +
               u"<span style=\"color:#666666;\">%1</span>"_s.arg(no_candidates_text(m_candidates).toHtmlEscaped());
    QString html =
        indent + u"<span style=\"color:#444444;\">%1</span>"_s.arg(candidates_title(seat.date, today).toHtmlEscaped());
    const bool folded = standing.size() > FOLDED_CANDIDATES + 1 && !m_unfolded.contains(index);
    const qsizetype shown = folded ? FOLDED_CANDIDATES : standing.size();
    for (qsizetype i = 0; i < shown; ++i) {
        html += indent + candidate_line(standing[i]).toHtmlEscaped();
        if (!standing[i].note.isEmpty())
            html += indent + u"&nbsp;&nbsp;<i>%1</i>"_s.arg(standing[i].note.toHtmlEscaped());
    }
    if (folded)
        html += indent + u"<a href=\"more:%1\" style=\"color:%2;\">%3</a>"_s.arg(
                             QString::number(index), LINK_COLOR,
                             tr("Show all %1 candidates").arg(standing.size()).toHtmlEscaped());
    return html;
}

QString BallotSection::shown_text() const
{
    if (isHidden())
        return {};
    QTextDocument days;
    days.setHtml(m_days->text());
    QStringList out{m_title->text(), days.toPlainText().replace(QChar::Nbsp, u' ')};
    if (!m_notes->isHidden()) {
        QTextDocument notes;
        notes.setHtml(m_notes->text());
        out << m_where->text() << notes.toPlainText();
    }
    return out.join(u'\n');
}

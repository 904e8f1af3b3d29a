#include "find/ballot_section.h"

#include "civic/clock.h"

#include "widgets/appearance.h"
#include "widgets/link_line.h"
#include "widgets/wrapped_label.h"

#include <QLabel>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// How far a seat's line, and the candidates under it, sit in from the day's heading.
constexpr int SEAT_INDENT = 10;
constexpr int CANDIDATES_INDENT = 22;

} // namespace

BallotSection::BallotSection(const ElectionCalendar& calendar, const CandidateList& candidates, QWidget* parent)
    : QWidget(parent), m_calendar(calendar), m_candidates(candidates)
{
    setObjectName(u"ballot_section"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(4);
    m_title = new QLabel(this);
    m_title->setObjectName(u"ballot_title"_s);
    m_title->setFont(arial(10, true));
    column->addWidget(m_title);
    // The days, each seat a line of its own: a seat's link is a Tab stop that a screen reader names.
    m_lines_layout = new QVBoxLayout;
    m_lines_layout->setContentsMargins(0, 0, 0, 0);
    m_lines_layout->setSpacing(2);
    column->addLayout(m_lines_layout);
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
    m_seat_lines.clear();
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

QLabel* BallotSection::line_at(qsizetype position, LineKind kind)
{
    if (position < m_lines.size() && m_lines[position].first == kind)
        return m_lines[position].second;
    while (m_lines.size() > position)
        delete m_lines.takeLast().second;
    QLabel* line = nullptr;
    if (kind == LineKind::Seat) {
        auto* link = new LinkLine(this);
        link->setContentsMargins(SEAT_INDENT, 0, 0, 0);
        connect(link, &QLabel::linkActivated, this, [this](const QString& target) {
            const qsizetype at = target.startsWith(u"ballot:"_s) ? target.mid(7).toLongLong() : -1;
            if (at < 0 || at >= m_shown.size())
                return;
            if (const int category = seat_category(m_shown[at].seat); category >= 0)
                emit seat_chosen(category, m_shown[at].office);
        });
        line = link;
    } else {
        line = new WrappedLabel(this);
        line->setTextFormat(Qt::RichText);
        if (kind == LineKind::Text) {
            // A seat's candidates fold after a few; their link opens the whole list.
            line->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
            connect(line, &QLabel::linkActivated, this, [this](const QString& target) {
                if (!target.startsWith(u"more:"_s))
                    return;
                m_unfolded << target.mid(5).toLongLong();
                show_days();
            });
        }
    }
    m_lines_layout->addWidget(line);
    m_lines.append({kind, line});
    return line;
}

void BallotSection::show_days()
{
    const QList<BallotSeat>& ballot = m_shown;
    m_title->setText(ballot_title(m_calendar));
    m_lines_used = 0;
    m_seat_lines.clear();
    const auto text_line = [this](const QString& html, int indent = 0) {
        QLabel* line = line_at(m_lines_used++, LineKind::Text);
        line->setContentsMargins(indent, 0, 0, 0);
        line->setText(html);
        line->show();
    };
    QStringList summary;
    if (!m_calendar.ok()) {
        // The rest of the panel stands without the calendar: one line says what is missing.
        const QString missing = calendar_problem(m_calendar);
        text_line(missing.toHtmlEscaped());
        summary << missing;
        m_where->hide();
        m_notes->hide();
    } else {
        const QDate day = today();
        bool split = false;
        for (const Election& election : m_calendar.elections()) {
            const QString date = u"<b>%1</b>"_s.arg(long_date(election.date).toHtmlEscaped());
            QLabel* heading = line_at(m_lines_used++, LineKind::Day);
            heading->setText(u"%1<br/><i>%2</i>"_s.arg(
                day > election.date ? u"<b>%1</b>"_s.arg(day_with_countdown(election.date, day).toHtmlEscaped())
                                    : date + u" &#8211; "_s + countdown_text(election.date, day).toHtmlEscaped(),
                election_name(election.key).toHtmlEscaped()));
            heading->show();
            QStringList seat_names;
            QString seat_key;
            for (qsizetype i = 0; i < ballot.size(); ++i) {
                const BallotSeat& seat = ballot[i];
                if (seat.election != election.key)
                    continue;
                // An LGA's split seat lists each part on a line of its own under the first.
                const bool part = seat.seat == seat_key;
                split = split || part;
                seat_key = seat.seat;
                if (!part)
                    seat_names << ballot_seat_name(seat.seat);
                const QString lead = part ? tr("or") : ballot_seat_name(seat.seat) + u':';
                const QString text = ballot_seat_text(seat);
                auto* line = static_cast<LinkLine*>(line_at(m_lines_used++, LineKind::Seat));
                line->setContentsMargins(part ? CANDIDATES_INDENT : SEAT_INDENT, 0, 0, 0);
                // A seat is a link when the offices tab has its row: not the President, nor a state seat it lacks.
                // The link is the seat's own name, wherever the text says it (an uncertain seat's choice may
                // name another first).
                const qsizetype at = text.indexOf(seat.office);
                if (at >= 0 && has_office_row(seat_category(seat.seat), seat.office))
                    line->set_link(u"%1 %2<a href=\"ballot:%3\" style=\"color:%4;\">%5</a>%6"_s.arg(
                                       lead.toHtmlEscaped(), text.left(at).toHtmlEscaped(), QString::number(i),
                                       LINK_COLOR, seat.office.toHtmlEscaped(),
                                       text.mid(at + seat.office.size()).toHtmlEscaped()),
                                   u"ballot:"_s + QString::number(i), lead + u' ' + text);
                else
                    line->set_plain(lead + u' ' + text);
                line->show();
                m_seat_lines << line;
                // A split seat's parts have lists of their own: they follow the whole line, each under its name.
                const bool last_part = i + 1 >= ballot.size() || ballot[i + 1].seat != seat.seat ||
                                       ballot[i + 1].election != seat.election;
                if (last_part)
                    if (const QString candidates = candidates_html(i, day); !candidates.isEmpty())
                        text_line(candidates, CANDIDATES_INDENT);
            }
            summary << day_with_countdown(election.date, day) + u": "_s + seat_names.join(u", "_s);
        }
        if (split)
            text_line(tr("The wards of this LGA vote for different seats: choose a ward or unit for your own ballot.")
                          .toHtmlEscaped());
        const bool held = elections_held(m_calendar, day);
        // Once the last day has passed, what to bring on the day is of no use: the days' outcome takes its place.
        if (held)
            text_line(ballot_held_note(m_calendar, day).toHtmlEscaped());
        const QStringList checklist = voter_checklist(m_unit_code);
        m_where->setText(u"\u2022 "_s + checklist.first());
        m_where->setVisible(!held);
        QStringList notes;
        if (!held) {
            for (qsizetype i = 1; i < checklist.size(); ++i)
                notes << u"\u2022 "_s + checklist[i].toHtmlEscaped();
            notes << QString();
        }
        notes << council_seats_note().toHtmlEscaped() << QString() << ballot_source_line(m_calendar).toHtmlEscaped();
        if (const QString source = candidates_source_line(m_candidates); !source.isEmpty())
            notes << source.toHtmlEscaped();
        m_notes->setText(notes.join(u"<br/>"_s));
        QStringList sources;
        for (const Election& election : m_calendar.elections())
            if (!sources.contains(election.source))
                sources << election.source;
        m_notes->setToolTip(sources.join(u'\n'));
        m_notes->show();
    }
    for (qsizetype i = m_lines_used; i < m_lines.size(); ++i)
        m_lines[i].second->hide();
    describe(summary.join(u". "_s));
    show();
    // Its height follows its text: the column around it must lay out again, not only the section's own layout.
    updateGeometry();
}

void BallotSection::describe(const QString& summary)
{
    if (accessibleName() != m_title->text())
        setAccessibleName(m_title->text());
    // Setting the description tells a screen reader that it changed, so the new ballot is heard in short.
    if (accessibleDescription() != summary)
        setAccessibleDescription(summary);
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
    const QString next = u"<br/>"_s;
    const QList<Candidate> standing = candidates_for(m_candidates, seat);
    if (standing.isEmpty())
        return u"<span style=\"color:#666666;\">%1</span>"_s.arg(no_candidates_text(m_candidates).toHtmlEscaped());
    QString html =
        u"<span style=\"color:#444444;\">%1</span>"_s.arg(candidates_title(seat.date, today).toHtmlEscaped());
    const bool folded = standing.size() > FOLDED_CANDIDATES + 1 && !m_unfolded.contains(index);
    const qsizetype shown = folded ? FOLDED_CANDIDATES : standing.size();
    for (qsizetype i = 0; i < shown; ++i) {
        html += next + candidate_line(standing[i]).toHtmlEscaped();
        if (!standing[i].note.isEmpty())
            html += next + u"&nbsp;&nbsp;<i>%1</i>"_s.arg(standing[i].note.toHtmlEscaped());
    }
    if (folded)
        html += next + u"<a href=\"more:%1\" style=\"color:%2;\">%3</a>"_s.arg(
                           QString::number(index), LINK_COLOR,
                           tr("Show all %1 candidates").arg(standing.size()).toHtmlEscaped());
    return html;
}

QString BallotSection::plain_text(const QLabel* label)
{
    if (label->textFormat() != Qt::RichText)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().replace(QChar::Nbsp, u' ');
}

QList<QLabel*> BallotSection::lines() const
{
    QList<QLabel*> out;
    for (qsizetype i = 0; i < m_lines_used; ++i)
        out << m_lines[i].second;
    return out;
}

QString BallotSection::shown_text() const
{
    if (isHidden())
        return {};
    QStringList out{m_title->text()};
    // The indents on screen are margins; in text they are spaces, two a step.
    for (qsizetype i = 0; i < m_lines_used; ++i) {
        const QLabel* line = m_lines[i].second;
        const QString indent(line->contentsMargins().left() / SEAT_INDENT * 2, u' ');
        for (const QString& text : plain_text(line).split(u'\n'))
            out << indent + text;
    }
    if (!m_where->isHidden())
        out << m_where->text();
    if (!m_notes->isHidden())
        out << plain_text(m_notes);
    return out.join(u'\n');
}

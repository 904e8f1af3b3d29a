#include "find/representatives_panel.h"

#include "access/language.h"

#include "civic/occupiers_in_use.h"
#include "civic/unit_card.h"
#include "data/log.h"
#include "data/text_rules.h"
#include "data/unit_index.h"
#include "data/whole_file.h"
#include "find/ballot_section.h"
#include "find/unit_card_page.h"
#include "print/print_loader.h"
#include "widgets/appearance.h"
#include "widgets/dialogs.h"
#include "widgets/link_line.h"
#include "widgets/wrapped_label.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString CAPTION = u"caption"_s;
const QString LINK = u"link"_s;
const QString NOTE = u"note"_s;

} // namespace

RepresentativesPanel::RepresentativesPanel(const UnitIndex& index, const WardSeats& seats,
                                           const ElectionCalendar& calendar, const CandidateList& candidates,
                                           std::function<QString()> problem, std::shared_ptr<Dialogs> dialogs,
                                           QWidget* parent)
    : QWidget(parent), m_index(index), m_seats(seats), m_calendar(calendar), m_candidates(candidates),
      m_problem_source(std::move(problem)), m_dialogs(std::move(dialogs))
{
    setObjectName(u"representatives_panel"_s);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 0, 0, 0);
    m_heading = new QLabel(this);
    m_heading->setObjectName(u"panel_heading"_s);
    m_heading->setFont(arial(11, true));
    column->addWidget(m_heading);

    // Everything about the place scrolls as one; the card's buttons stay in view below it.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(u"panel_scroll"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contents = new QWidget(m_scroll);
    auto* inner = new QVBoxLayout(contents);
    inner->setContentsMargins(0, 2, 6, 4);
    inner->setSpacing(4);

    m_place = new WrappedLabel(contents);
    m_place->setObjectName(u"representatives_place"_s);
    m_place->setTextFormat(Qt::RichText);
    m_place->setTextInteractionFlags(Qt::TextSelectableByMouse);
    inner->addWidget(m_place);

    // Before any place is chosen: the days ahead, and how to find one's unit.
    // Plain text, the title a label of its own: the first frame lays this block out at every width the window
    // takes while it opens, and rich text costs a document layout each time.
    m_welcome_title = new QLabel(contents);
    m_welcome_title->setObjectName(u"panel_welcome_title"_s);
    m_welcome_title->setFont(arial(10, true));
    inner->addWidget(m_welcome_title);
    m_welcome = new WrappedLabel(contents);
    m_welcome->setObjectName(u"panel_welcome"_s);
    m_welcome->setTextFormat(Qt::PlainText);
    inner->addWidget(m_welcome);

    // The ballot comes first, under its own heading; the seats' holders after it, under theirs.
    m_ballot = new BallotSection(calendar, candidates, contents);
    inner->addWidget(m_ballot);
    connect(m_ballot, &BallotSection::seat_chosen, this, &RepresentativesPanel::seat_chosen);
    m_seats_heading = new QLabel(contents);
    m_seats_heading->setObjectName(u"representatives_heading"_s);
    m_seats_heading->setFont(arial(10, true));
    inner->addWidget(m_seats_heading);
    m_lines_layout = new QVBoxLayout;
    m_lines_layout->setContentsMargins(0, 0, 0, 0);
    m_lines_layout->setSpacing(2);
    inner->addLayout(m_lines_layout);
    inner->addStretch(1);
    m_scroll->setWidget(contents);
    // However short the window, a few lines show at once; the window scrolls to them if need be.
    m_scroll->setMinimumHeight(fontMetrics().lineSpacing() * 6);
    column->addWidget(m_scroll, 1);

    m_buttons = new QGridLayout;
    const auto add_button = [&](auto action) {
        auto* button = new QPushButton(this);
        connect(button, &QPushButton::clicked, this, action);
        m_card_buttons << button;
    };
    add_button(&RepresentativesPanel::print_card);
    add_button(&RepresentativesPanel::save_card_pdf);
    // The whole card for a letter or a note; the short form, under 160 characters, for a text message.
    add_button([this] { copy_card(false); });
    add_button([this] { copy_card(true); });
    add_button(&RepresentativesPanel::save_calendar);
    arrange_buttons(false);
    follow_language(this, [this] {
        setAccessibleName(tr("Ballot and representatives"));
        m_scroll->setAccessibleName(tr("Ballot and representatives"));
        m_seats_heading->setText(tr("Representatives"));
        m_card_buttons[0]->setText(tr("Print..."));
        m_card_buttons[1]->setText(tr("Save as PDF..."));
        m_card_buttons[2]->setText(tr("Copy as text"));
        m_card_buttons[3]->setText(tr("Copy short"));
        m_card_buttons[3]->setToolTip(
            tr("Code, unit, ward, LGA and the next election day in at most 160 characters, for a text message"));
        m_card_buttons[4]->setText(tr("Add to calendar..."));
        m_card_buttons[4]->setToolTip(tr("The election days of this unit as a calendar file (.ics)"));
    });
    column->addLayout(m_buttons);

    show_no_place();
}

RepresentativesPanel::~RepresentativesPanel() = default;

void RepresentativesPanel::arrange_buttons(bool one_row)
{
    m_buttons_in_one_row = one_row;
    for (qsizetype i = 0; i < m_card_buttons.size(); ++i) {
        QPushButton* button = m_card_buttons[i];
        m_buttons->removeWidget(button);
        m_buttons->addWidget(button, one_row ? 0 : int(i / 2), one_row ? int(i) : int(i % 2));
        // In one row the buttons' own minimum widths would keep the panel from narrowing back; the row is left as
        // soon as the panel is narrower than their widths, so they never show squeezed.
        button->setMinimumWidth(one_row ? 1 : 0);
    }
}

void RepresentativesPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    int row_width = contentsMargins().left() + contentsMargins().right();
    if (const QLayout* column = layout())
        row_width += column->contentsMargins().left() + column->contentsMargins().right();
    for (const QPushButton* button : std::as_const(m_card_buttons))
        row_width += button->sizeHint().width() + std::max(0, m_buttons->horizontalSpacing());
    const bool one_row = width() >= row_width;
    if (one_row != m_buttons_in_one_row)
        arrange_buttons(one_row);
}

QString RepresentativesPanel::problem()
{
    // Asked on the first row rather than at start-up: the check reads the whole table against the registry.
    if (!m_problem_known) {
        m_problem = m_problem_source ? m_problem_source() : QString();
        m_problem_known = true;
    }
    return m_problem;
}

LinkLine* RepresentativesPanel::label_at(qsizetype position)
{
    while (m_lines.size() <= position) {
        auto* label = new LinkLine(m_lines_layout->parentWidget());
        connect(label, &QLabel::linkActivated, this, [this](const QString& link) {
            const qsizetype at = link.mid(5).toLongLong();
            if (link.startsWith(u"seat:"_s) && at >= 0 && at < m_shown_seats.size())
                emit seat_chosen(m_shown_seats[at].category, m_shown_seats[at].office);
        });
        m_lines_layout->addWidget(label);
        m_lines << label;
    }
    return m_lines[position];
}

void RepresentativesPanel::show_note(const QString& text, const QColor& colour, int indent)
{
    LinkLine* line = label_at(m_lines_used++);
    line->set_plain(text);
    line->setProperty("role", NOTE);
    line->setToolTip(QString());
    line->setContentsMargins(indent, 0, 0, 0);
    set_text_colour(line, colour);
    line->show();
}

void RepresentativesPanel::show_seats(const QList<Seat>& seats)
{
    m_shown_seats = seats;
    const QColor grey(u"#555555"_s);
    QStringList said; // the uncertain seats' sentences, each said under its seat rather than in the legend
    int category = -1;
    for (qsizetype i = 0; i < seats.size(); ++i) {
        const Seat& seat = seats[i];
        if (seat.category != category) {
            category = seat.category;
            LinkLine* caption = label_at(m_lines_used++);
            caption->set_plain(seat_tier(category));
            caption->setTextInteractionFlags(Qt::NoTextInteraction);
            caption->setProperty("role", CAPTION);
            caption->setToolTip(QString());
            caption->setContentsMargins(0, 4, 0, 0);
            set_text_colour(caption, grey);
            caption->show();
        }
        LinkLine* link = label_at(m_lines_used++);
        link->setProperty("role", LINK);
        link->setContentsMargins(8, 0, 0, 0);
        link->setPalette(palette()); // a label may have been a grey caption before
        const QString line = seat_line(seat);
        const QString doubt = seat_doubt_sentence(seat);
        // A seat the offices tables have no row for has nowhere to lead: it is plain text.
        if (has_office_row(seat.category, seat.office)) {
            const QString main = seat.office + u" - "_s + seat.occupier;
            link->set_link(
                u"<a href=\"seat:%1\" style=\"color:%2;\">%3</a>%4"_s.arg(
                    QString::number(i), LINK_COLOR, main.toHtmlEscaped(), line.mid(main.size()).toHtmlEscaped()),
                u"seat:"_s + QString::number(i), seat_tier(category) + u": "_s + line);
            link->setToolTip(doubt.isEmpty() ? tr("Show this seat in the offices tab")
                                             : tr("Show this seat in the offices tab") + u"\n\n"_s + doubt);
            m_links << link;
        } else {
            link->set_plain(line);
            link->setToolTip(doubt);
        }
        link->show();
        if (!doubt.isEmpty()) {
            show_note(doubt, grey, 20);
            said << doubt;
        }
    }
    // What the marks mean and where the seats come from, under them.
    for (const QString& text : seat_legend(seats))
        if (!said.contains(text))
            show_note(text, grey);
}

void RepresentativesPanel::show_welcome()
{
    const QDate today = m_ballot->today();
    QStringList parts;
    if (!m_calendar.ok()) {
        m_welcome_title->clear();
        parts << calendar_problem(m_calendar);
    } else {
        m_welcome_title->setText(tr("%1 general elections").arg(m_calendar.elections().first().date.year()));
        if (elections_held(m_calendar, today)) {
            parts << ballot_held_note(m_calendar, today);
        } else {
            for (const Election& election : m_calendar.elections())
                parts << day_with_countdown(election.date, today) + u"\n  "_s + election_seats_text(election);
        }
    }
    parts << tr("Type the code on your voter card or your polling unit's name: Ctrl+F");
    m_welcome->setText(parts.join(u"\n\n"_s));
    m_welcome_title->setVisible(!m_welcome_title->text().isEmpty());
}

void RepresentativesPanel::show_place(const UnitPlace& place, PlaceKind kind)
{
    show_place_or_hint(&place, kind);
}

void RepresentativesPanel::show_no_place()
{
    show_place_or_hint(nullptr, PlaceKind::Lga);
}

void RepresentativesPanel::data_changed()
{
    m_problem_known = false;
    const std::optional<UnitPlace> place = m_shown_place;
    show_place_or_hint(place ? &*place : nullptr, m_shown_kind);
}

void RepresentativesPanel::show_place_or_hint(const UnitPlace* place, PlaceKind kind)
{
    // Another place starts at the top of the panel: its days come first.
    const bool new_place = !place || !m_shown_place || m_shown_place->path() != place->path();
    m_shown_place = place ? std::optional(*place) : std::nullopt;
    m_shown_kind = kind;
    m_lines_used = 0;
    m_links.clear();
    m_shown_seats.clear();
    m_card_code.clear();

    QString code;
    QList<Seat> seats;
    const bool is_unit = place && kind == PlaceKind::Pu;
    if (place) {
        code = place->code;
        if (problem().isEmpty()) {
            if (kind == PlaceKind::Lga)
                seats = representatives_for_lga(m_seats, place->lga);
            else
                seats = representatives_for(m_seats, ward_code_of(m_seats, place->lga, place->ward));
            mark_occupier_caveats(seats, m_calendar, m_ballot->today());
        }
        // Each name cut to what a label can lay out at once; the whole path is in the tooltip and on the card.
        UnitPlace shown = *place;
        shown.lga = shown_name(place->lga);
        shown.ward = shown_name(place->ward);
        shown.unit = shown_name(place->unit);
        const QString path = shown.path();
        m_place->setText(u"<b>%1</b><br/>%2"_s.arg(code.isEmpty() ? tr("no code in the database").toHtmlEscaped()
                                                                  : code.toHtmlEscaped(),
                                                   path.toHtmlEscaped()));
        m_place->setToolTip(path == place->path() ? QString() : place->path());
        m_heading->setText(kind == PlaceKind::Pu     ? tr("Your polling unit: ballot and representatives")
                           : kind == PlaceKind::Ward ? tr("This ward: ballot and representatives")
                                                     : tr("This LGA: ballot and representatives"));
        m_welcome->hide();
        m_welcome_title->hide();
        m_place->show();
    } else {
        m_heading->setText(tr("The elections and your representatives"));
        m_place->hide();
        show_welcome();
        m_welcome->show();
    }

    // No seats (no row, a damaged table): no ballot either.
    m_ballot->show_seats(seats, is_unit ? code : QString());
    if (!place)
        show_note(tr("Choose a polling unit, ward or LGA to see who represents it."),
                  palette().color(QPalette::WindowText));
    else if (!problem().isEmpty())
        show_note(constituency_data_problem(problem()), palette().color(QPalette::WindowText));
    else if (seats.isEmpty())
        show_note(tr("The constituency data has no row for this place."), palette().color(QPalette::WindowText));
    else
        show_seats(seats);
    for (qsizetype i = m_lines_used; i < m_lines.size(); ++i)
        m_lines[i]->hide();
    if (new_place)
        m_scroll->verticalScrollBar()->setValue(0);

    if (is_unit && !code.isEmpty())
        m_card_code = code;
    for (QPushButton* button : std::as_const(m_card_buttons))
        button->setEnabled(!m_card_code.isEmpty());
    m_card_buttons[4]->setEnabled(!m_card_code.isEmpty() && m_calendar.ok() && !m_ballot->shown_seats().isEmpty());
    arrange_tab_order();
}

void RepresentativesPanel::arrange_tab_order()
{
    // Lines made after start-up would come last in the window's Tab order: the keyboard meets the panel as the eye
    // does instead, the ballot's seats, then the representatives, then the card's buttons. Only what takes the
    // focus is chained: Qt leaves the order as it was for a widget that takes none.
    QList<QWidget*> chain{m_scroll};
    for (LinkLine* line : m_ballot->seat_lines())
        if (line->focusPolicy() != Qt::NoFocus)
            chain << line;
    for (LinkLine* line : std::as_const(m_lines))
        if (line->focusPolicy() != Qt::NoFocus)
            chain << line;
    for (QPushButton* button : std::as_const(m_card_buttons))
        chain << button;
    // Guarded pointers: a line deleted since, and another made where it was, is not taken for the same.
    const bool same = chain.size() == m_tab_chain.size() &&
                      std::equal(chain.begin(), chain.end(), m_tab_chain.begin(),
                                 [](QWidget* now, const QPointer<QWidget>& before) { return now == before; });
    if (same)
        return; // the same lines as last time: already in order
    m_tab_chain.clear();
    for (qsizetype i = 0; i < chain.size(); ++i) {
        if (i > 0)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
        m_tab_chain << chain[i];
    }
}

QString RepresentativesPanel::shown_text() const
{
    const auto plain = &BallotSection::plain_text;
    QStringList out;
    if (!m_place->isHidden())
        out << plain(m_place);
    if (!m_welcome_title->isHidden())
        out << m_welcome_title->text();
    if (!m_welcome->isHidden())
        out << plain(m_welcome);
    if (const QString ballot = m_ballot->shown_text(); !ballot.isEmpty())
        out << ballot;
    for (qsizetype i = 0; i < m_lines_used; ++i)
        out << plain(m_lines[i]);
    return out.join(u'\n');
}

std::optional<UnitCard> RepresentativesPanel::card_for(const QString& code)
{
    auto card = unit_card_for(m_index, m_seats, code, m_ballot->today(), problem());
    if (card)
        add_ballot(*card, m_calendar, m_candidates);
    return card;
}

void RepresentativesPanel::save_calendar()
{
    const auto card = card_for(m_card_code);
    if (!card)
        return;
    const QByteArray text =
        ballot_calendar(m_calendar, m_seats, card->code, card->unit, card->ward, card->lga, &m_candidates);
    if (text.isEmpty()) {
        m_dialogs->error(this, tr("Add to calendar"),
                         card->ballot_note.isEmpty() ? tr("The ballot of polling unit %1 is not known.").arg(card->code)
                                                     : card->ballot_note);
        return;
    }
    const QString suggested = suggested_file_path(tr("Elections at polling unit %1").arg(card->code), u"ics"_s);
    const QString path = m_dialogs->save_file_name(this, u"ics"_s, tr("Calendar files (*.ics)"), suggested);
    if (path.isEmpty())
        return;
    if (QString failure; !write_whole_file(path, text, &failure)) {
        m_dialogs->error(this, tr("Add to calendar"),
                         tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), failure));
        return;
    }
    emit card_done(tr("Election days saved to %1").arg(QDir::toNativeSeparators(path)));
}

void RepresentativesPanel::copy_card(bool short_form)
{
    const auto card = card_for(m_card_code);
    if (!card)
        return;
    QGuiApplication::clipboard()->setText(short_form ? unit_card_short_text(*card) : unit_card_text(*card));
    emit card_done(short_form ? tr("Short card of %1 copied").arg(card->code)
                              : tr("Card of %1 copied as text").arg(card->code));
}

void RepresentativesPanel::save_card_pdf()
{
    const auto card = card_for(m_card_code);
    if (!card)
        return;
    const QString suggested = suggested_file_path(tr("Polling unit %1").arg(card->code), u"pdf"_s);
    // A4 unless the user picks the smaller paper: every print shop has A4.
    const QPageSize::PageSizeId papers[] = {QPageSize::A4, QPageSize::A5, QPageSize::A6};
    const Dialogs::SaveTarget target = m_dialogs->save_file_of_type(
        this, u"pdf"_s, {tr("PDF, A4 (*.pdf)"), tr("PDF, A5 (*.pdf)"), tr("PDF, A6 (*.pdf)")}, suggested);
    const QString& path = target.path;
    if (path.isEmpty())
        return;
    const QPageSize paper(papers[std::clamp(target.type, 0, int(std::size(papers)) - 1)]);
    if (QString error;
        !UnitCardPage(*card).write_pdf(path, QPageLayout(paper, QPageLayout::Portrait, QMarginsF()), &error)) {
        m_dialogs->error(this, tr("Save as PDF"), error);
        return;
    }
    emit card_done(tr("Card saved to %1").arg(QDir::toNativeSeparators(path)));
}

void RepresentativesPanel::print_card()
{
    const auto card = card_for(m_card_code);
    if (!card)
        return;
    // The print dialog makes its "Print to File" name from the document's: a code's slashes would make it a path.
    // With no printer but the file, the file is where the card goes: in the documents folder, as a saved card.
    const QString suggested = suggested_file_path(tr("Polling unit %1").arg(card->code), u"pdf"_s);
    QString why;
    const auto job = make_print_job(QFileInfo(suggested).completeBaseName(), suggested, &why);
    if (!job) {
        m_dialogs->error(this, tr("Print"),
                         tr("Printing is not available: the print module could not be loaded (%1). Save as PDF "
                            "still saves the card.")
                             .arg(why));
        return;
    }
    if (!m_dialogs->ask_printer(this, *job))
        return;
    const QString file = job->output_file();
    if (!file.isEmpty()) {
        // Qt's PDF printer writes its file in place and says nothing when a write fails, so a full disk would leave
        // a broken file where an older good one was. The card is drawn in memory and written whole instead.
        // On the paper the dialog chose.
        if (QString error; !UnitCardPage(*card).write_pdf(file, job->device().pageLayout(), &error)) {
            m_dialogs->error(this, tr("Print"), error);
            return;
        }
        emit card_done(tr("Card printed to %1").arg(QDir::toNativeSeparators(file)));
        return;
    }
    if (UnitCardPage(*card).paint_on(job->device()) == 0) {
        qCWarning(vantrel_print, "the card could not be sent to the printer %s", qUtf8Printable(job->printer_name()));
        m_dialogs->error(this, tr("Print"),
                         tr("The card could not be sent to the printer %1.").arg(job->printer_name()));
        return;
    }
    emit card_done(tr("Card sent to the printer %1").arg(job->printer_name()));
}

#include "find/unit_card_page.h"

#include "data/log.h"
#include "data/whole_file.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("UnitCardPage", text);
}

QString escaped_lines(QStringList lines)
{
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return lines.join(u"<br/>"_s);
}

// Lengths are CSS pixels (1/96 inch) on paper too: Qt's rich text takes no points but for a font's size.

// A paragraph of `style` holding `lines`.
QString paragraph(const QString& style, const QStringList& lines)
{
    return u"<p style=\"%1\">%2</p>"_s.arg(style, escaped_lines(lines));
}

// A paragraph of notes: grey, in the notes' type.
QString notes_html(const UnitCardType& type, const QStringList& lines)
{
    return paragraph(u"margin-top: 4px; color: #555555; font-size: %1pt;"_s.arg(type.note_pt), lines);
}

QString heading_html(const QString& text)
{
    return paragraph(u"margin-top: 14px; margin-bottom: 3px; font-weight: bold;"_s, {text});
}

// One item of the card's lists, `level` steps in: a grey caption ("Senate:") before its text when it has one. An
// item too long for one line goes on indented, so that each item's start shows.
QString item_html(int level, const QString& caption, const QString& text)
{
    const QString head =
        caption.isEmpty() ? QString() : u"<span style=\"color: #555555;\">%1:</span> "_s.arg(caption.toHtmlEscaped());
    return u"<p style=\"margin-top: 2px; margin-left: %1px; text-indent: -16px;\">%2%3</p>"_s.arg(16 + level * 16)
        .arg(head, text.toHtmlEscaped());
}

} // namespace

UnitCardPage::UnitCardPage(const UnitCard& card) : m_card(card) {}

UnitCardPage::~UnitCardPage() = default;

QString UnitCardPage::html(const UnitCardType& type) const
{
    const UnitCard& c = m_card;
    QString out = u"<html><body>"_s;
    out += paragraph(u"color: #004d00; font-weight: bold;"_s, {tr("Polling unit %1").arg(c.code)});
    out += paragraph(u"margin-top: 3px; font-size: %1pt; font-weight: bold;"_s.arg(type.name_pt), {c.unit});
    out +=
        paragraph(u"margin-top: 3px;"_s, {tr("Ward: %1 (%2)").arg(c.ward, c.code.left(8)), tr("LGA: %1").arg(c.lga)});
    // As on the screen: what the voters of the unit vote for first, who represents them after.
    out += ballot_html(type);
    out += seats_html(type);
    QStringList made{tr("Made on %1.").arg(QLocale::c().toString(c.date, u"yyyy-MM-dd"_s))};
    // The seats' legend already says when the holders were known.
    if (c.seats.isEmpty())
        made << unit_card_as_of();
    out += notes_html(type, made);
    out += u"</body></html>"_s;
    return out;
}

QString UnitCardPage::seats_html(const UnitCardType& type) const
{
    const UnitCard& c = m_card;
    if (c.seats.isEmpty())
        return paragraph(u"margin-top: 14px;"_s, {c.seats_note});
    QString out = heading_html(tr("Representatives"));
    int category = -1;
    for (const Seat& seat : c.seats) {
        // A tier is named on its first seat only, so the two executive rows read as one group.
        out += item_html(0, seat.category == category ? QString() : seat_tier(seat.category), seat_line(seat));
        category = seat.category;
    }
    out += notes_html(type, seat_legend(c.seats));
    return out;
}

QString UnitCardPage::ballot_html(const UnitCardType& type) const
{
    const UnitCard& c = m_card;
    if (c.ballot.isEmpty())
        return c.ballot_note.isEmpty() ? QString() : paragraph(u"margin-top: 14px;"_s, {c.ballot_note});
    QString out = heading_html(ballot_title(c.calendar));
    for (const Election& election : c.calendar.elections()) {
        out += u"<p style=\"margin-top: 6px;\"><b>%1</b><br/>%2</p>"_s.arg(
            day_with_countdown(election.date, c.date).toHtmlEscaped(), election_name(election.key).toHtmlEscaped());
        for (const BallotSeat& seat : c.ballot) {
            if (seat.election != election.key)
                continue;
            out += item_html(0, ballot_seat_name(seat.seat), ballot_seat_text(seat));
            // The seat's candidates in the ballot's order, under it. Without any list, paper says so once, under
            // the seats.
            if (c.candidates.known)
                for (const QString& line : candidate_lines(c.candidates, seat, c.date))
                    // A candidate's note is indented under the candidate.
                    out += item_html(line.startsWith(u"  "_s) ? 2 : 1, QString(), line.trimmed());
        }
    }
    QStringList checklist;
    // Once the last day has passed, what to bring on the day gives way to the news that they were held.
    if (const QString held = ballot_held_note(c.calendar, c.date); !held.isEmpty())
        checklist << held;
    else
        for (const QString& item : voter_checklist(c.code))
            checklist << u"\u2022 "_s + item;
    out += paragraph(u"margin-top: 6px;"_s, checklist);
    QStringList notes{council_seats_note()};
    if (!c.candidates.known)
        notes.prepend(no_candidates_text(c.candidates));
    notes << ballot_source_line(c.calendar);
    if (const QString source = candidates_source_line(c.candidates); !source.isEmpty())
        notes << source;
    out += notes_html(type, notes);
    return out;
}

int UnitCardPage::paint_on(QPagedPaintDevice& device) const
{
    // The paper and its orientation are the device's; the margins are the card's, or the printer's where it needs
    // more.
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Millimeter);
    const UnitCardType type = unit_card_type(layout.fullRect().width());
    const QMarginsF least = layout.minimumMargins();
    layout.setMargins(QMarginsF(std::max(least.left(), type.margin_mm), std::max(least.top(), type.margin_mm),
                                std::max(least.right(), type.margin_mm), std::max(least.bottom(), type.margin_mm)));
    // A printer that refuses the margins prints in its own.
    device.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // Laid out in the device's own pixels, so that point sizes mean points on paper. The painter starts at the
    // top left of the printable area.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    QFont font(u"Liberation Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(type.body_pt);
    document.setDefaultFont(font);
    // Paragraphs are spaced as the card's html says, without rich text's own 12 pixels under each.
    document.setDefaultStyleSheet(u"p { margin-top: 0; margin-bottom: 0; }"_s);
    document.setHtml(html(type));
    // Laid out in pages: a line that would cross the foot of one moves to the next. A card of several pages keeps
    // room at each foot for its code and the page's number, so that loose sheets find their place again.
    QFont note_font = font;
    note_font.setPointSizeF(type.note_pt);
    const QFontMetricsF note_metrics(note_font, &device);
    document.setPageSize(QSizeF(page.width(), page.height()));
    if (document.pageCount() > 1)
        document.setPageSize(QSizeF(page.width(), page.height() - 2 * note_metrics.height()));
    const qreal text_height = document.pageSize().height();
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !device.newPage())
            return 0;
        const QRectF shown(0, i * text_height, page.width(), text_height);
        painter.save();
        painter.translate(0, -shown.top());
        // Line by line: the layout, asked for a page, draws the line above it too, clipped but there for whoever
        // reads the PDF's text, a screen reader among them. A line lies on one page (the layout moves one that
        // would cross a page's foot to the next), so it is drawn on the page it starts on. The card holds no
        // table: every block is in the document's own frame, placed in its coordinates.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* lines = block.layout();
            for (int n = 0; n < lines->lineCount(); ++n) {
                const QTextLine line = lines->lineAt(n);
                const qreal top = lines->position().y() + line.y();
                if (top >= shown.top() - 0.5 && top < shown.bottom() - 0.5)
                    line.draw(&painter, lines->position());
            }
        }
        painter.restore();
        if (pages > 1) {
            painter.save();
            painter.setFont(note_font);
            painter.setPen(QColor(u"#555555"_s));
            painter.drawText(QRectF(0, page.height() - note_metrics.height(), page.width(), note_metrics.height()),
                             Qt::AlignRight | Qt::AlignBottom,
                             tr("Polling unit %1, page %2 of %3").arg(m_card.code).arg(i + 1).arg(pages));
            painter.restore();
        }
    }
    if (!painter.end())
        return 0;
    return pages;
}

bool UnitCardPage::write_pdf(const QString& path, const QPageLayout& paper, QString* error) const
{
    const QString where = QDir::toNativeSeparators(path);
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (QFileInfo(path).isDir()) {
        qCWarning(vantrel_data, "%s cannot be written: it is a folder", qUtf8Printable(where));
        return fail(tr("%1 cannot be written: it is a folder").arg(where));
    }
    // Drawn in memory (a card is a few kilobytes), then written whole: a failure leaves an older file as it was.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        // The writer's painter ends inside paint_on, which writes the whole document to the buffer.
        QPdfWriter writer(&pdf);
        writer.setCreator(u"Vantrel"_s);
        writer.setTitle(tr("Polling unit %1").arg(m_card.code));
        writer.setResolution(300);
        writer.setPageLayout(paper);
        drawn = paint_on(writer) > 0;
    }
    if (!drawn) {
        qCWarning(vantrel_data, "%s cannot be written: the card could not be drawn", qUtf8Printable(where));
        return fail(tr("%1 cannot be written: the card could not be drawn").arg(where));
    }
    // The write logs its own failure.
    if (QString failure; !write_whole_file(path, pdf.data(), &failure))
        return fail(tr("%1 cannot be written: %2").arg(where, failure));
    return true;
}

#include "find/unit_card_page.h"

#include "data/whole_file.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("UnitCardPage", text);
}

// Millimetres of white around the card: printers cannot ink the very edge.
constexpr qreal MARGIN_MM = 6;

} // namespace

UnitCardPage::UnitCardPage(const UnitCard& card) : m_card(card) {}

UnitCardPage::~UnitCardPage() = default;

QString UnitCardPage::html() const
{
    const UnitCard& c = m_card;
    QString out = u"<html><body style=\"font-family: 'Liberation Sans', Arial, sans-serif;\">"_s;
    out += u"<p style=\"margin: 0; color: #004d00; font-weight: bold;\">%1</p>"_s.arg(
        tr("Polling unit %1").arg(c.code).toHtmlEscaped());
    out += u"<p style=\"margin: 2pt 0 0 0; font-size: large; font-weight: bold;\">%1</p>"_s.arg(c.unit.toHtmlEscaped());
    out += u"<p style=\"margin: 2pt 0 0 0;\">%1<br/>%2</p>"_s.arg(
        tr("Ward: %1 (%2)").arg(c.ward, c.code.left(8)).toHtmlEscaped(), tr("LGA: %1").arg(c.lga).toHtmlEscaped());
    if (c.seats.isEmpty()) {
        out += u"<p style=\"margin-top: 6pt;\">%1</p>"_s.arg(c.seats_note.toHtmlEscaped());
    } else {
        out +=
            u"<p style=\"margin: 6pt 0 2pt 0; font-weight: bold;\">%1</p>"_s.arg(tr("Representatives").toHtmlEscaped());
        out += u"<table cellspacing=\"0\" cellpadding=\"1\" width=\"100%\">"_s;
        int category = -1;
        for (const Seat& seat : c.seats) {
            // A tier is named on its first seat only, so the two executive rows read as one group.
            const QString tier = seat.category == category ? QString() : seat_tier(seat.category);
            category = seat.category;
            out += u"<tr><td style=\"color: #555; padding-right: 6px;\">%1</td><td>%2</td></tr>"_s.arg(
                tier.toHtmlEscaped(), seat_line(seat).toHtmlEscaped());
        }
        out += u"</table>"_s;
        QStringList legend = seat_legend(c.seats);
        for (QString& line : legend)
            line = line.toHtmlEscaped();
        out += u"<p style=\"margin-top: 2pt; color: #555; font-size: small;\">%1</p>"_s.arg(legend.join(u"<br/>"_s));
    }
    out += ballot_html();
    out += u"<p style=\"margin-top: 6pt; color: #555; font-size: small;\">%1<br/>%2</p>"_s.arg(
        tr("Made on %1.").arg(QLocale::c().toString(c.date, u"yyyy-MM-dd"_s)).toHtmlEscaped(),
        unit_card_as_of().toHtmlEscaped());
    out += u"</body></html>"_s;
    return out;
}

QString UnitCardPage::ballot_html() const
{
    const UnitCard& c = m_card;
    if (c.ballot.isEmpty())
        return c.ballot_note.isEmpty() ? QString()
                                       : u"<p style=\"margin-top: 6pt;\">%1</p>"_s.arg(c.ballot_note.toHtmlEscaped());
    QString out =
        u"<p style=\"margin: 6pt 0 2pt 0; font-weight: bold;\">%1</p>"_s.arg(ballot_title(c.calendar).toHtmlEscaped());
    out += u"<table cellspacing=\"0\" cellpadding=\"1\" width=\"100%\">"_s;
    for (const Election& election : c.calendar.elections()) {
        out += u"<tr><td colspan=\"2\"><b>%1</b> (%2)<br/>%3</td></tr>"_s.arg(
            long_date(election.date).toHtmlEscaped(), countdown_text(election.date, c.date).toHtmlEscaped(),
            election_name(election.key).toHtmlEscaped());
        for (const BallotSeat& seat : c.ballot) {
            if (seat.election != election.key)
                continue;
            out += u"<tr><td style=\"color: #555; padding-right: 6px;\">%1</td><td>%2</td></tr>"_s.arg(
                ballot_seat_name(seat.seat).toHtmlEscaped(), ballot_seat_text(seat).toHtmlEscaped());
            // The seat's candidates in the ballot's order, each a row of its own so that pages break between them.
            // Without any list, paper says so once, under the seats.
            if (c.candidates.known)
                for (const QString& line : candidate_lines(c.candidates, seat, c.date))
                    out += u"<tr><td></td><td style=\"font-size: small;\">%1</td></tr>"_s.arg(line.toHtmlEscaped());
        }
    }
    out += u"</table>"_s;
    QStringList notes{council_seats_note()};
    if (!c.candidates.known)
        notes.prepend(no_candidates_text(c.candidates));
    if (const QString held = ballot_held_note(c.calendar, c.date); !held.isEmpty())
        notes << held;
    for (const QString& item : voter_checklist(c.code))
        notes << u"\u2022 "_s + item;
    notes << ballot_source_line(c.calendar);
    if (const QString source = candidates_source_line(c.candidates); !source.isEmpty())
        notes << source;
    for (QString& note : notes)
        note = note.toHtmlEscaped();
    out += u"<p style=\"margin-top: 4pt; font-size: small;\">%1</p>"_s.arg(notes.join(u"<br/>"_s));
    return out;
}

qreal UnitCardPage::paint_on(QPagedPaintDevice& device) const
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A6), QPageLayout::Portrait,
                                     QMarginsF(MARGIN_MM, MARGIN_MM, MARGIN_MM, MARGIN_MM), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    // Laid out in the device's own pixels, so that point sizes mean points on paper. The painter starts at the
    // top left of the printable area.
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDocumentMargin(0);
    document.setHtml(html());
    document.setTextWidth(page.width());
    // From a comfortable size down to the smallest that still reads on paper; the longest names of the database
    // need about 7 points on one page. A card with candidates does not shrink below 7 points: what does not fit
    // goes on more pages, never cut.
    qreal points = 9;
    const qreal smallest = m_card.candidates.known ? 7 : 5;
    for (; points > smallest; points -= 0.5) {
        QFont font(u"Liberation Sans"_s);
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(points);
        document.setDefaultFont(font);
        if (document.size().height() <= page.height())
            break;
    }
    // Laid out in pages, a line that would cross the foot of one moves to the next.
    document.setPageSize(QSizeF(page.width(), page.height()));
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0 && !device.newPage())
            return 0;
        painter.save();
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
    }
    if (!painter.end())
        return 0;
    return points;
}

QString UnitCardPage::write_pdf(const QString& path) const
{
    const QString where = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir())
        return tr("%1 cannot be written: it is a folder").arg(where);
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
        drawn = paint_on(writer) > 0;
    }
    if (!drawn)
        return tr("%1 cannot be written: the card could not be drawn").arg(where);
    if (const QString failure = write_whole_file(path, pdf.data()); !failure.isEmpty())
        return tr("%1 cannot be written: %2").arg(where, failure);
    return {};
}

#pragma once

#include "civic/unit_card.h"

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// A PDF's pages as poppler's pdftotext reads them (-bbox): each page's size and its words with their boxes, in
// points from the page's top left. A word's box is as tall as its font's ascent and descent, a little more than
// its size in points.
struct PdfWord
{
    QString text;
    QRectF box;
};
struct PdfPage
{
    QSizeF size;
    QList<PdfWord> words;
};

inline QList<PdfPage> pdf_pages_of(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        qFatal("pdftotext (poppler-utils, installed by scripts/setup) is needed");
    QProcess run;
    run.start(tool,
              {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return {};
    QList<PdfPage> pages;
    QXmlStreamReader xml(run.readAllStandardOutput());
    const auto number = [&xml](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.last().words.append({xml.readElementText(), box});
        }
    }
    return pages;
}

// The words of all pages, one space between them.
inline QString pdf_text_of(const QList<PdfPage>& pages)
{
    QStringList words;
    for (const PdfPage& page : pages)
        for (const PdfWord& word : page.words)
            words << word.text;
    return words.join(QLatin1Char(' '));
}

// The first word on any page that is not wholly within the card's printable area (the page less the margins of
// its type), as "page N: word"; empty when every word is. A line cut by a page's foot or head leaves such a word on
// both pages, drawn or clipped alike.
inline QString word_outside_margins(const QList<PdfPage>& pages)
{
    constexpr qreal points_a_mm = 72 / 25.4;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const PdfPage& page = pages[i];
        const qreal margin = unit_card_type(page.size.width() / points_a_mm).margin_mm * points_a_mm;
        // A glyph's box may reach a little past its line's, by the font's own measure.
        const QRectF area = QRectF(QPointF(0, 0), page.size).adjusted(margin - 1, margin - 1, 1 - margin, 1 - margin);
        for (const PdfWord& word : page.words)
            if (!area.contains(word.box))
                return QStringLiteral("page %1: %2").arg(i + 1).arg(word.text);
    }
    return {};
}

#pragma once

#include "data/unit_card.h"

#include <QString>

class QPagedPaintDevice;

// The unit card on paper: one A6 page, portrait, the card's text laid out with the unit's name large enough to
// read and the seats in a table, shrunk as far as needed so that even the longest names fit the one page.
class UnitCardPage
{
public:
    explicit UnitCardPage(const UnitCard& card);
    ~UnitCardPage();
    Q_DISABLE_COPY_MOVE(UnitCardPage)

    // Sets the device to one A6 page and draws the card on it (a QPdfWriter or a QPrinter), at the largest font
    // size from 9 points down to 5 at which the card fits the page. Returns that size; 0 when nothing was drawn.
    qreal paint_on(QPagedPaintDevice& device) const;
    // Writes the card as a one-page PDF; an empty text, or why it could not.
    QString write_pdf(const QString& path) const;

    // The document that is drawn.
    QString html() const;

private:
    QString ballot_html() const;

    UnitCard m_card;
};

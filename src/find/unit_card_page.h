#pragma once

#include "civic/unit_card.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

// The unit card on paper: its ballot first, then its seats, in type that reads well on the paper it is printed on
// (unit_card_type); what does not fit one page goes on the next, a line never cut by a page's edge.
class UnitCardPage
{
public:
    explicit UnitCardPage(const UnitCard& card);
    ~UnitCardPage();
    Q_DISABLE_COPY_MOVE(UnitCardPage)

    // Draws the card on the device's paper (a QPdfWriter, or a QPrinter as its print dialog set it up), in the
    // margins the card's type asks for or the printer's own where those are wider. Returns the number of pages
    // drawn; 0 when nothing was drawn.
    int paint_on(QPagedPaintDevice& device) const;
    // Writes the card as a PDF on the paper of `paper` (its size and orientation; the margins are the card's). False
    // when it could not, with why in *error, naming the file; the failure is logged under vantrel.data.
    [[nodiscard]] bool write_pdf(const QString& path,
                                 const QPageLayout& paper = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                                        {}),
                                 QString* error = nullptr) const;

    // The document that is drawn, in `type`.
    QString html(const UnitCardType& type) const;

private:
    QString ballot_html(const UnitCardType& type) const;
    QString seats_html(const UnitCardType& type) const;

    UnitCard m_card;
};

#pragma once

#include "civic/candidates.h"
#include "civic/elections.h"
#include "civic/representatives.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class UnitIndex;

// What a polling unit's card says: where the unit is and who represents it, as of a date. The page it is printed
// on is drawn by the find folder's unit_card_page; the texts are made here.
struct UnitCard
{
    QString code; // 24/LL/WW/UUU
    QString unit;
    QString ward;
    QString lga;        // the official LGA name
    QList<Seat> seats;  // empty when the ward table is missing or damaged
    QString seats_note; // why there are no seats, when there are none
    QDate date;         // the day it was made
    // The next elections: the calendar, the unit's seats on them, or why they cannot be shown.
    ElectionCalendar calendar;
    // Who stands for each seat, as far as the data knows.
    CandidateList candidates;
    QList<BallotSeat> ballot;
    QString ballot_note;
};

// The type of the card on paper of a given width, in points, and the white around it.
struct UnitCardType
{
    qreal margin_mm; // printers cannot ink the very edge
    qreal body_pt;   // the unit, its ballot, its seats and what to bring
    qreal note_pt;   // where the texts come from, what a mark means, when the card was made
    qreal name_pt;   // the unit's name at the top
};

// The type on a page `width_mm` wide: on A6 and anything narrower the smallest that reads well on paper (10 points,
// notes 8), larger on A5 and larger again from A4 on. A card too long for its page goes on more pages.
UnitCardType unit_card_type(qreal width_mm);

// The longest short text, so that it fits one text message.
inline constexpr qsizetype UNIT_CARD_SHORT_LIMIT = 160;

// The card of the unit with this code in any writing; nullopt when no unit has it. `seats_error` non-empty means the
// ward table is not to be trusted: the card then says so instead of listing seats.
std::optional<UnitCard> unit_card_for(const UnitIndex& index, const WardSeats& seats, const QString& code,
                                      const QDate& date, const QString& seats_error = {});

// Adds the unit's ballot at the next elections, counted down from the card's date; a calendar that is not ok is
// said in ballot_note.
void add_ballot(UnitCard& card, const ElectionCalendar& calendar, const CandidateList& candidates = {});

// Where the occupiers come from and when they held their seats.
QString unit_card_as_of();
// "Office - Occupier" with its doubt (" (uncertain)", " (by LGA)" ...) and, once an election has filled the seat,
// its caveat.
QString seat_line(const Seat& seat);

// The whole card as plain text, one item a line.
QString unit_card_text(const UnitCard& card);
// "Next election day: Sat 16 Jan 2027", the first day of the card's calendar on or after the card's date; empty
// when every day has passed or the calendar is not known.
QString unit_card_next_day(const UnitCard& card);
// "CODE UNIT, WARD, LGA. Next election day: ..." in at most UNIT_CARD_SHORT_LIMIT characters: the unit's and then
// the ward's name are cut with an ellipsis when they must be; the code and the day never are. After the last day,
// no day.
QString unit_card_short_text(const UnitCard& card);

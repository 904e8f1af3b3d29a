#include "civic/unit_card.h"

#include "civic/occupiers_in_use.h"
#include "data/text_rules.h"
#include "data/unit_index.h"

#include <QCoreApplication>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

std::optional<UnitCard> unit_card_for(const UnitIndex& index, const WardSeats& seats, const QString& code,
                                      const QDate& date, const QString& seats_error)
{
    const std::optional<UnitPlace> place = unit_of_code(index, code);
    if (!place)
        return std::nullopt;
    UnitCard card;
    card.code = place->code.isEmpty() ? canonical_pu_code(code) : place->code;
    card.unit = place->unit;
    card.ward = place->ward;
    card.lga = place->lga;
    card.date = date;
    if (!seats_error.isEmpty() || !seats.ok()) {
        card.seats_note = constituency_data_problem(seats_error.isEmpty() ? seats.error() : seats_error);
        return card;
    }
    // The ward table is keyed by the first three parts of the units' codes.
    card.seats = representatives_for(seats, card.code.left(8));
    if (card.seats.isEmpty())
        card.seats_note = QCoreApplication::translate("UnitCard", "The constituency data has no row for ward %1.")
                              .arg(card.code.left(8));
    return card;
}

void add_ballot(UnitCard& card, const ElectionCalendar& calendar, const CandidateList& candidates)
{
    if (!calendar.ok()) {
        card.ballot_note = calendar_problem(calendar);
        return;
    }
    card.calendar = calendar;
    card.candidates = candidates;
    mark_occupier_caveats(card.seats, calendar, card.date);
    // Without seats (the ward table's fault) the card already says why, and the ballot stays empty.
    card.ballot = ballot_of_seats(calendar, card.seats);
}

UnitCardType unit_card_type(qreal width_mm)
{
    // A6 is 105 mm wide, A5 148 mm, A4 210 mm and US Letter 216 mm, in portrait.
    if (width_mm < 140)
        return {6, 10, 8, 13};
    if (width_mm < 200)
        return {10, 11, 9, 15};
    return {15, 12, 10, 18};
}

QString unit_card_as_of()
{
    return occupiers_as_of_line();
}

QString seat_line(const Seat& seat)
{
    // An uncertain seat is marked; its sentence, among the notes under the seats, says why.
    QString line = seat.office + u" - "_s + seat.occupier + confidence_mark(seat.confidence);
    if (!seat.caveat.isEmpty())
        line += u" ("_s + seat.caveat + u')';
    return line;
}

QString unit_card_text(const UnitCard& card)
{
    QStringList lines;
    lines << QCoreApplication::translate("UnitCard", "Polling unit %1").arg(card.code)
          << QCoreApplication::translate("UnitCard", "Unit: %1").arg(card.unit)
          << QCoreApplication::translate("UnitCard", "Ward: %1 (%2)").arg(card.ward, card.code.left(8))
          << QCoreApplication::translate("UnitCard", "LGA: %1").arg(card.lga);
    // As on the screen: what the unit's voters vote for first, who represents them after.
    if (!card.ballot.isEmpty()) {
        const ElectionCalendar& calendar = card.calendar;
        lines << QString() << ballot_title(calendar) + u':'
              << ballot_lines(calendar, card.ballot, card.date, &card.candidates);
        // Without any list the card says so once, not under each seat.
        if (!card.candidates.known)
            lines << no_candidates_text(card.candidates);
        lines << council_seats_note();
        // Once the last day has passed, what to bring on the day gives way to the news that they were held.
        if (const QString held = ballot_held_note(calendar, card.date); !held.isEmpty())
            lines << held;
        else
            for (const QString& item : voter_checklist(card.code))
                lines << u"- "_s + item;
        lines << ballot_source_line(calendar);
        if (const QString source = candidates_source_line(card.candidates); !source.isEmpty())
            lines << source;
    } else if (!card.ballot_note.isEmpty()) {
        lines << QString() << card.ballot_note;
    }
    lines << QString();
    if (card.seats.isEmpty()) {
        lines << card.seats_note;
    } else {
        lines << QCoreApplication::translate("UnitCard", "Representatives:");
        for (const Seat& seat : card.seats)
            lines << seat_tier(seat.category) + u": "_s + seat_line(seat);
        lines << seat_legend(card.seats);
    }
    lines << QString()
          << QCoreApplication::translate("UnitCard", "Made on %1.")
                 .arg(QLocale::c().toString(card.date, u"yyyy-MM-dd"_s));
    // The seats' legend already says when the holders were known.
    if (card.seats.isEmpty())
        lines << unit_card_as_of();
    // A name's line break or NUL would break the card's lines or end the text for a reader in C.
    for (QString& line : lines)
        line = text_for_file(line);
    return lines.join(u'\n');
}

QString unit_card_next_day(const UnitCard& card)
{
    if (!card.calendar.ok())
        return {};
    for (const Election& election : card.calendar.elections())
        if (election.date >= card.date)
            // A message is read days later: a date, never a countdown; the short form of the day's name and month.
            return QCoreApplication::translate("UnitCard", "Next election day: %1")
                .arg(QLocale().toString(election.date, u"ddd d MMM yyyy"_s));
    return {};
}

QString unit_card_short_text(const UnitCard& card)
{
    const QString separator = u", "_s;
    QString day = text_for_file(unit_card_next_day(card));
    if (!day.isEmpty())
        day.prepend(u". "_s);
    QString lga = elided_text(text_for_file(card.lga), 40);
    const qsizetype room =
        UNIT_CARD_SHORT_LIMIT - card.code.size() - 1 - separator.size() * 2 - lga.size() - day.size();
    QString unit = text_for_file(card.unit), ward = text_for_file(card.ward);
    if (unit.size() + ward.size() > room) {
        // The shorter name keeps what it has while it fits in half the room; the longer is cut to what is left.
        const qsizetype half = room / 2;
        if (ward.size() <= half)
            unit = elided_text(unit, room - ward.size());
        else if (unit.size() <= half)
            ward = elided_text(ward, room - unit.size());
        else {
            ward = elided_text(ward, half);
            unit = elided_text(unit, room - ward.size());
        }
    }
    return card.code + u' ' + unit + separator + ward + separator + lga + day;
}

#pragma once

#include "civic/elections.h"
#include "civic/occupiers_file.h"
#include "data/reference_tables.h"

#include <QDate>
#include <QList>
#include <QString>

// The occupiers shown for the offices: the compiled tables' texts, or those of a data update's occupiers.tsv, with
// when they were known. Every view that names a holder reads it here, so an update reaches them all at once. Set
// and read on the interface's thread only.

// When the holders in use were known, and from whom.
struct OccupierFacts
{
    QDate as_of;
    // The shipped data knows the month only ("July 2025"); an update knows its day.
    bool month_only = false;
    // Empty for the shipped data; the update's publisher otherwise.
    QString publisher;
};

// The occupier text in use for a role of category `category` of the offices tables.
QString occupier_in_use(int category, const OfficeRole& role);

// Uses the rows of an accepted occupiers.tsv (every role once) in place of the compiled texts.
void use_occupiers(const QList<OccupierRow>& rows, const OccupierFacts& facts);
// Back to the compiled texts, known as `facts` says (the shipped data set's MANIFEST).
void use_shipped_occupiers(const OccupierFacts& facts);
const OccupierFacts& occupier_facts();

// "July 2025" for a month, or "12 March 2027" for a day, in the interface's language; empty for an unknown date.
// Every "as of" the interface writes goes through it.
QString as_of_text(const QDate& date, bool month_only = false);
QString as_of_text(const OccupierFacts& facts);
// Where the holders come from, one line, for the card, the legend and the About box.
QString occupiers_as_of_line();

// Once an election day that filled seats of `category` has passed while the holders in use were known before it:
// "as of July 2025; the Saturday 6 February 2027 election may have changed it". Empty otherwise.
QString occupier_caveat(int category, const ElectionCalendar& calendar, const QDate& today);
// The same said once above a table of the category's offices: "The holders below are as of ...".
QString occupiers_caveat_line(int category, const ElectionCalendar& calendar, const QDate& today);
// The same for every seat of a list (Seat::caveat).
void mark_occupier_caveats(QList<Seat>& seats, const ElectionCalendar& calendar, const QDate& today);

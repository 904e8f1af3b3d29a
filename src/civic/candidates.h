#pragma once

#include "civic/elections.h"

#include <QList>
#include <QString>

// Who stands for each seat on the ballot, read from candidates.tsv in the resource folder or a data update. No list
// is shipped: the commission publishes its final lists as notices, and a data update brings one the day it is
// published. Until then every seat says the list is not in the data; a refused file means no list, never a part of
// one.

struct Candidate
{
    QString election, seat, office, party, candidate, running_mate, note, source;
};

struct CandidateList
{
    bool known = false;          // a file was read and accepted
    QString error;               // why a file present was refused; empty otherwise
    QList<Candidate> candidates; // in file order
};

// Reads candidates.tsv strictly (the shared table reader: UTF-8, LF, exact header, eight tab-separated columns),
// against the election calendar beside it (elections.tsv in the same folder, else the resource folder's). A missing
// file: known false, no error.
CandidateList load_candidates(const QString& path);
// The same against a calendar already loaded: each row's election must be a key of it and its seat one of that
// election's seats; the office the offices tables' own `Office` for the seat's category, empty for the President and
// the Governor; the party an acronym (letters, digits, hyphen) not twice for one seat; a running mate only on a joint
// ticket (President, Governor); a candidate and a source on every row.
CandidateList load_candidates(const QString& path, const ElectionCalendar& calendar);

// The candidates for one seat, sorted by party acronym.
QList<Candidate> candidates_for(const CandidateList& list, const QString& election, const QString& seat,
                                const QString& office);

// The candidates for a seat of a ballot (its `Office`, or none for the President and the Governor).
QList<Candidate> candidates_for(const CandidateList& list, const BallotSeat& seat);

// "APC - Name (running mate: Name)", as the ballot, the card and the tooltips list a candidate.
QString candidate_line(const Candidate& candidate);
// Above a seat's candidates: "Candidates:", or once its day has passed "Candidates on Saturday 16 January 2027:".
QString candidates_title(const QDate& day, const QDate& today);
// In place of a seat's candidates: that the data has no list (and how one comes), or that the list has none for
// the seat.
QString no_candidates_text(const CandidateList& list);
// What the ballot says under a seat, one item a line: the title, then each candidate with its note on a line of its
// own, indented; or no_candidates_text.
QStringList candidate_lines(const CandidateList& list, const BallotSeat& seat, const QDate& today);
// "18 candidates", "1 candidate", "no candidate listed".
QString candidate_count_text(qsizetype count);
// For an office row of the offices tables (category and `Office`): its candidates at each election that fills it,
// headed with the election day, one item a line; empty when the list names none.
QString office_candidates_text(const CandidateList& list, const ElectionCalendar& calendar, int category,
                               const QString& office);
// Where the list comes from, for the ballot's source line; empty without a list.
QString candidates_source_line(const CandidateList& list);

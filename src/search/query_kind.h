#pragma once

#include <QString>

// What a search-tab question is about beyond what the reports answer: who holds a seat (the answer depends on the
// voter's polling unit), one polling unit by its code, or when the elections are. The reports themselves do not
// change with it; the tab only adds a pointer to where the answer is, or the election days.
struct QueryKind
{
    enum Kind { Other, Seat, Unit, Candidates, ElectionDate };
    Kind kind = Other;
    // Seat and Candidates: the query's words that are neither question, seat nor candidate words, as typed, joined
    // by single spaces; empty when the question names no place ("who is my senator").
    QString place;
    // Unit: the code in its canonical writing (24/LL/WW/UUU).
    QString code;

    bool operator==(const QueryKind&) const = default;
};

// `query` as typed (trimmed or not). A whole polling-unit code, alone or as one word of the query, makes it a unit
// question; otherwise a word of time ("when", "date", "day") with a word of voting ("election", "vote", "poll"), in
// English, Pidgin or Yoruba ("ìgbà wo ni ìdìbò", "ọjọ́ ìdìbò"), a question about the election days (its place stays
// empty); otherwise any candidate word ("candidates", "running", "contesting", ...) a question about who stands, and
// any seat word ("senator", "representative", "governor", "chairman", ...) a seat question.
QueryKind query_kind(const QString& query);

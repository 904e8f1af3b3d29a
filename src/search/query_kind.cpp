#include "search/query_kind.h"

#include "data/unit_index.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Words that ask about an office holder, in the folded form of search_words. Besides the English titles, the
// Yoruba ones a voter may type without tone marks (gómìnà, alága, aṣojú, aṣòfin).
const QSet<QString> SEAT_WORDS{
    u"senator"_s,    u"senators"_s,     u"senate"_s,       u"senatorial"_s,  u"representative"_s, u"representatives"_s,
    u"represent"_s,  u"represents"_s,   u"representing"_s, u"rep"_s,         u"reps"_s,           u"governor"_s,
    u"governors"_s,  u"governorship"_s, u"chairman"_s,     u"chairmen"_s,    u"chairwoman"_s,     u"chairperson"_s,
    u"councillor"_s, u"councillors"_s,  u"councilor"_s,    u"councilors"_s,  u"lawmaker"_s,       u"lawmakers"_s,
    u"legislator"_s, u"legislators"_s,  u"assembly"_s,     u"assemblyman"_s, u"assemblywoman"_s,  u"mha"_s,
    u"gomina"_s,     u"alaga"_s,        u"asoju"_s,        u"asofin"_s,
};

// Words that ask who stands at the next elections rather than who holds a seat now; with Pidgin's "dey run".
const QSet<QString> CANDIDATE_WORDS{
    u"candidate"_s, u"candidates"_s, u"running"_s,     u"run"_s,         u"runs"_s,    u"contesting"_s,
    u"contest"_s,   u"contestant"_s, u"contestants"_s, u"standing"_s,    u"stand"_s,   u"aspirant"_s,
    u"aspirants"_s, u"ballot"_s,     u"flagbearer"_s,  u"flagbearers"_s, u"oludije"_s,
};

// A question about when the elections are has a word of voting and a word of time, as "when is the election",
// "election date", Pidgin's "when we go vote" and Yoruba's "ìgbà wo ni ìdìbò" (ìdìbò, dìbò, ìbò: the vote; ìgbà,
// nígbà, ìgbàwo: the time) have.
const QSet<QString> VOTING_WORDS{
    u"election"_s, u"elections"_s, u"vote"_s,  u"votes"_s, u"voting"_s, u"poll"_s,
    u"polls"_s,    u"polling"_s,   u"idibo"_s, u"dibo"_s,  u"ibo"_s,
};
const QSet<QString> TIME_WORDS{
    u"when"_s,      u"wen"_s,      u"date"_s, u"dates"_s, u"day"_s,    u"days"_s,    u"time"_s,
    u"timetable"_s, u"schedule"_s, u"igba"_s, u"nigba"_s, u"igbawo"_s, u"nigbawo"_s,
};
// Yoruba's day, ọjọ́, reads as the LGA Ojo once folded: it is a word of time only beside a Yoruba word of voting
// ("ọjọ́ ìdìbò"), not in "Ojo polling units".
const QString YORUBA_DAY = u"ojo"_s;
const QSet<QString> YORUBA_VOTING_WORDS{u"idibo"_s, u"dibo"_s, u"ibo"_s};

// Words of the question around the seat that name no place: they are left out of what the find bar is given.
const QSet<QString> QUESTION_WORDS{
    u"who"_s,      u"whom"_s,         u"whose"_s,    u"s"_s,          u"is"_s,      u"are"_s,        u"was"_s,
    u"were"_s,     u"my"_s,           u"our"_s,      u"me"_s,         u"i"_s,       u"we"_s,         u"the"_s,
    u"a"_s,        u"an"_s,           u"of"_s,       u"for"_s,        u"in"_s,      u"at"_s,         u"from"_s,
    u"to"_s,       u"what"_s,         u"which"_s,    u"name"_s,       u"names"_s,   u"current"_s,    u"present"_s,
    u"now"_s,      u"tell"_s,         u"find"_s,     u"show"_s,       u"please"_s,  u"does"_s,       u"do"_s,
    u"dey"_s,      u"na"_s,           u"wey"_s,      u"house"_s,      u"member"_s,  u"members"_s,    u"federal"_s,
    u"national"_s, u"state"_s,        u"local"_s,    u"government"_s, u"council"_s, u"lga"_s,        u"lcda"_s,
    u"area"_s,     u"constituency"_s, u"district"_s, u"ward"_s,       u"hon"_s,     u"honourable"_s, u"honorable"_s,
    u"deputy"_s,   u"speaker"_s,      u"elected"_s,  u"seat"_s,       u"seats"_s,   u"office"_s,     u"here"_s,
    u"this"_s,     u"that"_s,         u"where"_s,    u"live"_s,       u"lives"_s,
};

// After "Lagos" that names the state, a senatorial district's direction names no place either ("Lagos West").
const QSet<QString> DIRECTIONS{u"west"_s, u"east"_s, u"central"_s, u"north"_s, u"south"_s};

bool all_in(const QStringList& words, const QSet<QString>& first, const QSet<QString>& second)
{
    for (const QString& word : words)
        if (!first.contains(word) && !second.contains(word))
            return false;
    return true;
}

// The token without the punctuation around it ("ikeja?" -> "ikeja").
QString trimmed_token(const QString& token)
{
    qsizetype start = 0;
    qsizetype end = token.size();
    while (start < end && !token[start].isLetterOrNumber())
        ++start;
    while (end > start && !token[end - 1].isLetterOrNumber())
        --end;
    return token.mid(start, end - start);
}

} // namespace

QueryKind query_kind(const QString& query)
{
    QueryKind result;
    const QStringList tokens = query.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);

    QString code = canonical_pu_code(query);
    for (qsizetype i = 0; code.isEmpty() && i < tokens.size(); ++i)
        code = canonical_pu_code(trimmed_token(tokens[i]));
    if (!code.isEmpty()) {
        result.kind = QueryKind::Unit;
        result.code = code;
        return result;
    }

    bool seat = false;
    bool candidates = false;
    bool voting = false, yoruba_voting = false, time = false, yoruba_day = false;
    bool after_state = false;
    QStringList place;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QStringList words = search_words(tokens[i]);
        for (const QString& word : words) {
            seat = seat || SEAT_WORDS.contains(word);
            candidates = candidates || CANDIDATE_WORDS.contains(word);
            voting = voting || VOTING_WORDS.contains(word);
            yoruba_voting = yoruba_voting || YORUBA_VOTING_WORDS.contains(word);
            time = time || TIME_WORDS.contains(word);
            yoruba_day = yoruba_day || word == YORUBA_DAY;
        }
        const bool was_after_state = after_state;
        after_state = false;
        if (words.isEmpty() || all_in(words, SEAT_WORDS, QUESTION_WORDS) ||
            all_in(words, CANDIDATE_WORDS, QUESTION_WORDS) || all_in(words, CANDIDATE_WORDS, SEAT_WORDS))
            continue;
        if (was_after_state && words.size() == 1 && DIRECTIONS.contains(words[0]))
            continue;
        // "Lagos" alone is the state, which every voter shares; "Lagos Island" and "Lagos Mainland" are LGAs.
        if (words == QStringList{u"lagos"_s}) {
            const QStringList next = i + 1 < tokens.size() ? search_words(tokens[i + 1]) : QStringList();
            if (next.isEmpty() || (next[0] != u"island"_s && next[0] != u"mainland"_s)) {
                after_state = true;
                continue;
            }
        }
        place << trimmed_token(tokens[i]);
    }
    if (voting && (time || (yoruba_day && yoruba_voting))) {
        result.kind = QueryKind::ElectionDate;
    } else if (candidates) {
        result.kind = QueryKind::Candidates;
        result.place = place.join(u' ');
    } else if (seat) {
        result.kind = QueryKind::Seat;
        result.place = place.join(u' ');
    }
    return result;
}

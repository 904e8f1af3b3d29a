#pragma once

// Text as the find engine reads it: folded, split into words, and compared within a few edits.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <string_view>

// Lower case without diacritics: each character's compatibility decomposition without its non-spacing marks, case
// folded (Ọ̀ṣọ́dì -> osodi, ﬁ -> fi, Ⅻ -> xii), in time linear in the text's length.
QString fold(QStringView text);
// The same into `out`: ASCII text, all the database holds, costs no normalisation and, with a buffer that is reused,
// no allocation.
void fold_into(QStringView text, QString& out);

// Whether a character of folded text belongs to a word: a letter or digit, or half of a surrogate pair. Inline: it is
// asked of every character of every name while the tables are made.
inline bool is_word_char(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z');
    return c.isLetterOrNumber() || c.isSurrogate();
}

// Calls f(QStringView) for each word of folded text: each run of word characters.
template <class F> void for_each_word(const QString& folded, F&& f)
{
    const qsizetype n = folded.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && !is_word_char(folded.at(i)))
            ++i;
        qsizetype j = i;
        while (j < n && is_word_char(folded.at(j)))
            ++j;
        if (j > i)
            f(QStringView(folded).mid(i, j - i));
        i = j;
    }
}

// The words a name is searched by: case and diacritics folded, split at anything that is not a letter or digit.
QStringList search_words(const QString& text);

// How much of a query is read, in UTF-16 units. A unit's name, ward and LGA together are under 200 characters and a
// query matches nothing with more than 64 words, so what lies beyond cannot make a sensible query; reading it would
// only cost time on every keystroke after a large paste.
constexpr qsizetype QUERY_READ_LIMIT = 256;
// The first QUERY_READ_LIMIT units of a query, or one fewer where the limit would split a surrogate pair.
QStringView query_read_part(const QString& query);
// The search words of a query: search_words of its read part.
QStringList query_words(const QString& query);

// A text's UTF-16 code units, as within_edits takes them: compared and ordered without QString's general path.
inline std::u16string_view code_units(QStringView text)
{
    return {text.utf16(), size_t(text.size())};
}

// Whether a and b are within `max` edits of each other: insertions, deletions, substitutions and transpositions of
// two neighbours. False for a word of more than 63 units.
bool within_edits(std::u16string_view a, std::u16string_view b, int max);

// How many edits a mistyped word of this length may be from a word it is taken for: none under four letters, where
// one edit reaches too many words; two from eight.
int edits_allowed(qsizetype length);

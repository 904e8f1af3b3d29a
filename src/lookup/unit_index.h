#pragma once

// The find engine: an index of every polling unit of a database, found by its code or by words of its names. Its
// parts are beside this header: words.h (folding, words, edit distance), spellings.h (the other writings of words),
// search_tables.h (what an index makes of a database) and find.cpp (answering a query).

#include "data/registry_model.h"
#include "data/unit_code.h"
#include "data/unit_place.h"
#include "lookup/words.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct SearchTables;

struct UnitHit
{
    QString kind; // KIND_LGA, KIND_WARD or KIND_PU
    QString code; // PU: its code; LGA and ward: the 24/LL or 24/LL/WW prefix where known; may be empty
    QString lga;
    QString ward;
    QString unit;
};

// What a caller that shows a search needs: the hits, best first; how many there were before the limit; and how
// many of the hits, from the first, match every word as typed. The rest are near matches: a word of four letters or
// more may be within one edit of a word of the names (two from eight letters), and these are looked for only when
// the words as typed find fewer than a handful of places.
struct FindResult
{
    QList<UnitHit> hits;
    qsizetype total = 0;
    qsizetype exact = 0;
};

// Every polling unit of a database, findable by its code in any common writing or by words of its name, its
// ward's or its LGA's. Built from the registry model and the units' packed codes that the loader reads in the same
// pass (one a unit, in the model's order); the search tables are made on first use, by prepare(), or on a thread of
// their own by prepare_in_background(), so constructing one costs almost nothing.
// An index is used from one thread: only the making of its tables may run on another, and that thread touches
// nothing but what the index was built from.
class UnitIndex
{
public:
    UnitIndex(); // empty: finds nothing
    UnitIndex(RegistryModel data, std::vector<PackedCode> codes);
    ~UnitIndex(); // waits for tables still being made
    UnitIndex(UnitIndex&&) noexcept;
    UnitIndex& operator=(UnitIndex&&) noexcept;
    UnitIndex(const UnitIndex&) = delete;
    UnitIndex& operator=(const UnitIndex&) = delete;

    // At most `limit` hits, best first: the exact code (after any label, as parse_labelled_code reads it), the places
    // and units under a partial code in code order, or the LGAs, wards and units whose names hold every word of the
    // query, a word in a known other spelling (Shomolu, Etiosa) standing for the data's. Places come before units;
    // units whose own name begins with a query word come first, then more whole-word matches, fewer matches inside
    // hyphenated compounds (OKE-IKOTA), more matches in the place's own name, and tree order. Near matches of
    // mistyped words follow all of these (see FindResult).
    FindResult find(const QString& query, int limit) const { return find(query, query_words(query), limit); }
    // The same with the query's words already read by query_words, for a caller that needs them too.
    FindResult find(const QString& query, QStringList words, int limit) const;

    // The unit of a code in any writing; nullopt when no unit has it.
    std::optional<UnitPlace> unit_of_code(const QString& code) const;

    // The code of a unit (unit_position >= 0), a ward (ward given) or an LGA; empty when unknown. An LGA's or a ward's
    // code is the one most of its units' codes start with, so that a unit coded wrongly does not take it away.
    QString code_of_place(const QString& lga, const QString& ward = {}, qsizetype unit_position = -1) const;

    // Makes the search tables now rather than on the first query (or waits for those being made in the background).
    void prepare() const;
    // Starts making the search tables on a thread of their own and returns at once. `made`, when given, is called on
    // that thread once they are made. Does nothing when they are made or being made already.
    void prepare_in_background(std::function<void()> made = {});
    // Whether the tables are being made in the background: until they are, a search would wait for them.
    bool preparing() const;
    // Whether the tables are in hand: a search neither makes them nor waits for them.
    bool ready() const { return m_tables != nullptr; }
    qsizetype unit_count() const;

private:
    struct Source;
    struct Background;
    const SearchTables& tables() const;
    bool is_empty() const;
    mutable std::unique_ptr<Source> m_source;
    mutable std::unique_ptr<Background> m_background;
    mutable std::unique_ptr<SearchTables> m_tables;
};

// The index of a database file, with the loader's LGA matching; empty for an unreadable or invalid file.
UnitIndex build_unit_index(const QString& database_path);

// "24/LL/WW/UUU" with zero padding for a whole code in any common writing (24/01/01/001, 24-1-1-1, 24 01 01 001,
// 240101001, 24.01.01.001), also after a label such as "PU" or "Delim:" (parse_labelled_code), or an empty string
// when the text is not a whole code.
QString canonical_pu_code(const QString& text);

// The same for a whole code or the start of one: "24/LL", "24/LL/WW" or "24/LL/WW/UUU"; empty otherwise.
QString canonical_code_prefix(const QString& text);

// The index's lookups as free functions, the way code outside src/ (tests, benchmarks, fuzz targets) calls them.
// `total`, when given, receives the number of hits before the limit.
inline FindResult find_places(const UnitIndex& index, const QString& query, QStringList words, int limit)
{
    return index.find(query, std::move(words), limit);
}
inline QList<UnitHit> find_units(const UnitIndex& index, const QString& query, QStringList words, int limit,
                                 qsizetype* total)
{
    FindResult result = index.find(query, std::move(words), limit);
    if (total)
        *total = result.total;
    return std::move(result.hits);
}
inline QList<UnitHit> find_units(const UnitIndex& index, const QString& query, int limit, qsizetype* total)
{
    return find_units(index, query, query_words(query), limit, total);
}
inline QList<UnitHit> find_units(const UnitIndex& index, const QString& query, int limit = 50)
{
    return find_units(index, query, limit, nullptr);
}
inline std::optional<UnitPlace> unit_of_code(const UnitIndex& index, const QString& code)
{
    return index.unit_of_code(code);
}
inline QString code_of_place(const UnitIndex& index, const QString& lga, const QString& ward = {},
                             qsizetype unit_position = -1)
{
    return index.code_of_place(lga, ward, unit_position);
}

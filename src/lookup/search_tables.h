#pragma once

// The search tables of a UnitIndex: the words of every name in one vocabulary, the LGAs, wards and units with their
// codes and tree order, and what a query reads the vocabulary by. Made once (build), then only read, but for the
// marks a query leaves on the vocabulary and clears before it returns.

#include "data/registry_model.h"
#include "data/unit_code.h"
#include "lookup/spellings.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string_view>
#include <unordered_map>
#include <vector>

struct SearchTables
{
    struct Word
    {
        QStringView text; // in m_arena
        int group;        // abbreviation group, or -1
        int numeral;      // 1..HIGHEST_NUMERAL, or 0
    };
    struct Lga
    {
        QString name;
        std::vector<quint32> words;
        quint32 code = NO_CODE; // state and LGA digits, packed with zero ward and unit
        int tree_rank = 0;
        QHash<QString, quint32> wards; // ward name -> ward id
    };
    struct Ward
    {
        quint32 lga;
        QString name;
        QStringList units;
        std::vector<quint32> words;
        quint32 code = NO_CODE;
        quint32 first_unit = 0;
        int tree_rank = 0;
    };
    struct Unit
    {
        quint32 ward;
        quint32 position;
        quint32 code;
        quint32 words_begin;
    };

    static constexpr quint8 FIRST_WORD = 1;  // the name's first word
    static constexpr quint8 IN_COMPOUND = 2; // joined to a neighbour by a hyphen, as in OKE-IKOTA

    std::vector<Word> vocabulary;
    std::vector<Lga> lgas;
    QHash<QString, quint32> lga_ids;
    std::vector<Ward> wards;
    std::vector<Unit> units;
    std::vector<quint32> unit_words;     // units[i]'s words are [units[i].words_begin, units[i + 1].words_begin)
    std::vector<quint8> unit_word_kinds; // for each of unit_words: FIRST_WORD and IN_COMPOUND bits
    std::vector<quint32> by_code;        // coded units in code order
    std::vector<quint32> sorted_words;   // the vocabulary in text order, for prefix ranges
    std::vector<std::vector<quint32>> group_words{size_t(abbreviation_group_count())};
    std::vector<std::vector<quint32>> numeral_words{HIGHEST_NUMERAL + 1};
    // A query's marks on the vocabulary, zero between queries.
    mutable std::vector<quint64> any_marks, whole_marks;
    mutable std::vector<quint32> marked_words;

    // Fills the tables from a registry model and its units' packed codes, one a unit in the model's order.
    void build(const RegistryModel& data, const std::vector<PackedCode>& codes);

    qsizetype words_end(quint32 unit) const
    {
        return unit + 1 < units.size() ? units[unit + 1].words_begin : qsizetype(unit_words.size());
    }

    // Whether a packed code is known (a unit's; an LGA's or a ward's when its units have codes).
    static bool known(quint32 code) { return code != NO_CODE; }

private:
    // A word's id in the vocabulary, where it is added when new.
    quint32 intern(QStringView word);
    // A name's words, and for a word written in another spelling (spelling_of), the words it stands for too.
    // `kinds`, when given, receives FIRST_WORD and IN_COMPOUND for each word added.
    void add_words(const QString& name, std::vector<quint32>& out, std::vector<quint8>* kinds = nullptr);
    // The vocabulary's texts, in blocks that never move once written, so views into them stay valid and a new
    // word costs no allocation of its own.
    QStringView store(QStringView word);

    // While building: word -> id, with a hash cheaper than qHash's for words of a few letters.
    struct WordHash
    {
        size_t operator()(std::u16string_view w) const noexcept
        {
            size_t h = 1469598103934665603ull;
            for (char16_t c : w)
                h = (h ^ c) * 1099511628211ull;
            return h;
        }
    };
    std::unordered_map<std::u16string_view, quint32, WordHash> m_word_ids;
    std::vector<QString> m_arena;
    QString m_folded; // reused for every name
};

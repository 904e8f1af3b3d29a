#include "lookup/search_tables.h"

#include "data/text_rules.h"
#include "lookup/words.h"

#include <algorithm>

namespace {

// A place's code is the one most of its units' codes start with, so that one unit coded wrongly (24/99/99/999 among
// Agege's) does not take Agege's code away. Among as many, the one that lies under `parent` (the LGA's code, for a
// ward), else the lowest. `prefixes` is scratch space, its order lost.
quint32 most_common_prefix(std::vector<quint32>& prefixes, quint32 parent_span, quint32 parent)
{
    std::sort(prefixes.begin(), prefixes.end());
    quint32 best = NO_CODE;
    size_t best_count = 0;
    bool best_under_parent = false;
    for (size_t i = 0; i < prefixes.size();) {
        size_t j = i;
        while (j < prefixes.size() && prefixes[j] == prefixes[i])
            ++j;
        const bool under_parent = parent != NO_CODE && prefixes[i] / parent_span * parent_span == parent;
        if (j - i > best_count || (j - i == best_count && under_parent && !best_under_parent)) {
            best = prefixes[i];
            best_count = j - i;
            best_under_parent = under_parent;
        }
        i = j;
    }
    return best;
}

} // namespace

quint32 SearchTables::intern(QStringView word)
{
    if (const auto it = m_word_ids.find(code_units(word)); it != m_word_ids.end())
        return it->second;
    const quint32 id = quint32(vocabulary.size());
    const QStringView stored = store(word);
    // Numbers are neither abbreviations nor Roman numerals; most new words of a large database are numbers.
    const bool number = word.front().isDigit();
    vocabulary.push_back({stored, number ? -1 : abbreviation_group(word), numeral_value(word)});
    m_word_ids.emplace(code_units(stored), id);
    return id;
}

void SearchTables::add_words(const QString& name, std::vector<quint32>& out, std::vector<quint8>* kinds)
{
    fold_into(name, m_folded);
    const QChar* begin = m_folded.constData();
    const qsizetype n = m_folded.size();
    bool first = true;
    for_each_word(m_folded, [&](QStringView w) {
        const qsizetype at = w.data() - begin, end = at + w.size();
        const bool joined = (at >= 2 && begin[at - 1] == u'-' && is_word_char(begin[at - 2])) ||
                            (end + 1 < n && begin[end] == u'-' && is_word_char(begin[end + 1]));
        const quint8 kind = quint8((first ? FIRST_WORD : 0) | (joined ? IN_COMPOUND : 0));
        first = false;
        out.push_back(intern(w));
        if (kinds)
            kinds->push_back(kind);
        for (const QString& other : spelling_of(w)) {
            out.push_back(intern(other));
            if (kinds)
                kinds->push_back(kind);
        }
    });
}

QStringView SearchTables::store(QStringView word)
{
    if (m_arena.empty() || m_arena.back().capacity() - m_arena.back().size() < word.size()) {
        m_arena.emplace_back();
        m_arena.back().reserve(qMax<qsizetype>(1 << 16, word.size()));
    }
    QString& block = m_arena.back();
    const qsizetype at = block.size();
    block.append(word);
    return QStringView(block).mid(at, word.size());
}

void SearchTables::build(const RegistryModel& data, const std::vector<PackedCode>& codes)
{
    // About one new word a unit at most in practice; growing the table as it fills would rehash it again and again.
    qsizetype unit_total = 0;
    for (const auto& lga_entry : data)
        for (const auto& ward_entry : lga_entry.second)
            unit_total += ward_entry.second.size();
    m_word_ids.reserve(size_t(unit_total) + 256);
    units.reserve(size_t(unit_total));
    for (const auto& lga_entry : data) {
        const quint32 lga_id = quint32(lgas.size());
        lgas.push_back({lga_entry.first, {}, NO_CODE, 0, {}});
        lga_ids.insert(lga_entry.first, lga_id);
        add_words(lga_entry.first, lgas.back().words);
        for (const auto& ward_entry : lga_entry.second) {
            const quint32 ward_id = quint32(wards.size());
            wards.push_back({lga_id, ward_entry.first, ward_entry.second, {}, NO_CODE, quint32(units.size()), 0});
            lgas[lga_id].wards.insert(ward_entry.first, ward_id);
            Ward& ward = wards.back();
            add_words(ward_entry.first, ward.words);
            const QStringList& names = ward_entry.second;
            for (qsizetype i = 0; i < names.size(); ++i) {
                const size_t at = units.size();
                const PackedCode code = at < codes.size() ? codes[at] : NO_CODE;
                units.push_back({ward_id, quint32(i), code, quint32(unit_words.size())});
                add_words(names[i], unit_words, &unit_word_kinds);
            }
        }
    }

    // Each LGA's and ward's code, from its own units: an LGA's wards, and so its units, follow one another.
    std::vector<quint32> prefixes;
    for (quint32 w = 0, u = 0; w < wards.size(); ++w) {
        const quint32 lga_id = wards[w].lga;
        const bool lga_starts = w == 0 || wards[w - 1].lga != lga_id;
        if (lga_starts) {
            prefixes.clear();
            for (quint32 v = u; v < units.size() && wards[units[v].ward].lga == lga_id; ++v)
                if (units[v].code != NO_CODE)
                    prefixes.push_back(units[v].code / 100000u * 100000u);
            lgas[lga_id].code = most_common_prefix(prefixes, 1, NO_CODE);
        }
        prefixes.clear();
        for (; u < units.size() && units[u].ward == w; ++u)
            if (units[u].code != NO_CODE)
                prefixes.push_back(units[u].code / 1000u * 1000u);
        wards[w].code = most_common_prefix(prefixes, 100000u, lgas[lga_id].code);
    }

    // Tree order: LGAs and their wards by code point, units in file order.
    std::vector<quint32> order(lgas.size());
    for (quint32 i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](quint32 a, quint32 b) { return code_point_less(lgas[a].name, lgas[b].name); });
    int ward_rank = 0;
    for (int r = 0; r < int(order.size()); ++r) {
        Lga& lga = lgas[order[r]];
        lga.tree_rank = r;
        std::vector<quint32> ward_order(lga.wards.cbegin(), lga.wards.cend());
        std::sort(ward_order.begin(), ward_order.end(),
                  [&](quint32 a, quint32 b) { return code_point_less(wards[a].name, wards[b].name); });
        for (quint32 w : ward_order)
            wards[w].tree_rank = ward_rank++;
    }

    for (quint32 u = 0; u < units.size(); ++u) {
        if (units[u].code != NO_CODE)
            by_code.push_back(u);
    }
    std::stable_sort(by_code.begin(), by_code.end(),
                     [&](quint32 a, quint32 b) { return units[a].code < units[b].code; });

    sorted_words.resize(vocabulary.size());
    for (quint32 v = 0; v < vocabulary.size(); ++v) {
        sorted_words[v] = v;
        if (vocabulary[v].group >= 0)
            group_words[size_t(vocabulary[v].group)].push_back(v);
        if (vocabulary[v].numeral)
            numeral_words[size_t(vocabulary[v].numeral)].push_back(v);
    }
    std::sort(sorted_words.begin(), sorted_words.end(),
              [&](quint32 a, quint32 b) { return code_units(vocabulary[a].text) < code_units(vocabulary[b].text); });
    any_marks.assign(vocabulary.size(), 0);
    whole_marks.assign(vocabulary.size(), 0);
    // Interning is over; the lookup table would only hold memory.
    m_word_ids = {};
}

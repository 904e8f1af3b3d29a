// Answering a query: UnitIndex::find, its reading of the query, its marks on the vocabulary and its ranking.
#include "lookup/unit_index.h"

#include "data/text_rules.h"
#include "data/unit_code.h"
#include "lookup/search_tables.h"
#include "lookup/spellings.h"
#include "lookup/words.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

// The hit of an LGA, a ward or a unit, with its code where it is known.
UnitHit lga_hit(const SearchTables& t, quint32 lga)
{
    const auto& l = t.lgas[lga];
    return {KIND_LGA, SearchTables::known(l.code) ? code_text(l.code, 2) : QString(), l.name, {}, {}};
}

UnitHit ward_hit(const SearchTables& t, quint32 ward)
{
    const auto& w = t.wards[ward];
    return {KIND_WARD, SearchTables::known(w.code) ? code_text(w.code, 3) : QString(), t.lgas[w.lga].name, w.name, {}};
}

UnitHit unit_hit(const SearchTables& t, quint32 unit)
{
    const auto& u = t.units[unit];
    const auto& w = t.wards[u.ward];
    return {KIND_PU, u.code != NO_CODE ? code_text(u.code, 4) : QString(), t.lgas[w.lga].name, w.name,
            w.units[u.position]};
}

// The places and units under a whole or partial code, as UnitIndex::find lists them.
QList<UnitHit> find_by_code(const SearchTables& t, const CodeParts& parts, int limit, qsizetype* total)
{
    QList<UnitHit> hits;
    qsizetype count = 0;
    const auto add = [&](auto&& make) {
        if (hits.size() < limit)
            hits.append(make());
        ++count;
    };
    const quint32 packed = parts.packed();
    const quint32 span = parts.parts == 4 ? 1u : parts.parts == 3 ? 1000u : 100000u;
    const auto first = std::lower_bound(t.by_code.begin(), t.by_code.end(), packed,
                                        [&](quint32 u, quint32 code) { return t.units[u].code < code; });
    const auto last = std::lower_bound(first, t.by_code.end(), packed + span,
                                       [&](quint32 u, quint32 code) { return t.units[u].code < code; });
    if (parts.parts == 2) {
        for (quint32 l = 0; l < t.lgas.size(); ++l) {
            if (t.lgas[l].code == packed)
                add([&] { return lga_hit(t, l); });
        }
    }
    if (parts.parts <= 3) {
        // The wards under the prefix, by their own codes, in code order.
        std::vector<quint32> under;
        for (quint32 w = 0; w < t.wards.size(); ++w)
            if (SearchTables::known(t.wards[w].code) && t.wards[w].code / span * span == packed)
                under.push_back(w);
        std::sort(under.begin(), under.end(), [&](quint32 a, quint32 b) {
            return std::pair(t.wards[a].code, t.wards[a].tree_rank) < std::pair(t.wards[b].code, t.wards[b].tree_rank);
        });
        for (quint32 w : under)
            add([&] { return ward_hit(t, w); });
    }
    for (auto it = first; it != last; ++it)
        add([&] { return unit_hit(t, *it); });
    if (total)
        *total = count;
    return hits;
}

struct Candidate
{
    int near;  // query words matched only by a word within a few edits of them
    int tier;  // 0 LGA, 1 ward, 2 unit
    int start; // units: query words matched by the first word of the unit's own name
    int whole;
    int loose; // units: query words matched by a word of the unit's name that stands on its own, not in a compound
    int own;
    quint64 order; // tree order within the tier
    quint32 id;
};

// A is shown before B: matches of every word as typed before near matches, places before units, then units whose
// own name begins with a query word, more whole-word matches, more matches outside hyphenated compounds, more matches
// in the place's own name, then tree order.
bool shown_before(const Candidate& a, const Candidate& b)
{
    if (a.near != b.near)
        return a.near < b.near;
    if (a.tier != b.tier)
        return a.tier < b.tier;
    if (a.start != b.start)
        return a.start > b.start;
    if (a.whole != b.whole)
        return a.whole > b.whole;
    if (a.loose != b.loose)
        return a.loose > b.loose;
    if (a.own != b.own)
        return a.own > b.own;
    return a.order < b.order;
}

// The best `limit` candidates of all offered, and how many were offered: a query that matches most of a large
// database keeps only a page of hits rather than all of them.
class TopHits
{
public:
    explicit TopHits(size_t limit) : m_limit(limit) { m_heap.reserve(limit); }

    void offer(const Candidate& c)
    {
        ++m_count;
        if (m_heap.size() < m_limit) {
            m_heap.push_back(c);
            std::push_heap(m_heap.begin(), m_heap.end(), shown_before); // the worst kept is at the front
        } else if (shown_before(c, m_heap.front())) {
            std::pop_heap(m_heap.begin(), m_heap.end(), shown_before);
            m_heap.back() = c;
            std::push_heap(m_heap.begin(), m_heap.end(), shown_before);
        }
    }

    qsizetype count() const { return m_count; }
    // Best first.
    std::vector<Candidate> take()
    {
        std::sort_heap(m_heap.begin(), m_heap.end(), shown_before);
        return std::move(m_heap);
    }

private:
    size_t m_limit;
    std::vector<Candidate> m_heap;
    qsizetype m_count = 0;
};

// Below this many hits for the words as typed, near matches of mistyped words are looked for too.
constexpr qsizetype FEW_HITS = 5;

// A query word as the vocabulary is searched for it: a word in another spelling read as its row's first, with its
// abbreviation group, its value as a ward number, and the forms it is looked for in (itself and, for an
// abbreviation, its long and short forms).
struct QueryWord
{
    QString text;
    int group;
    int numeral;
    std::vector<QString> forms;
};

// The query's words, each once; none when there are none or more than 64 (each is one bit of a mask, and a query of
// more words than that matches no name in practice).
std::vector<QueryWord> read_query(QStringList words)
{
    QStringList read;
    for (const QString& w : std::as_const(words)) {
        const QStringList& first = spelling_of(w);
        if (first.isEmpty())
            read.append(w);
        else
            read.append(first);
    }
    read.removeDuplicates();
    std::vector<QueryWord> q;
    if (read.size() > 64)
        return q;
    for (const QString& w : std::as_const(read)) {
        QueryWord word{w, abbreviation_group(w), numeral_value(w), {w}};
        if (word.group >= 0)
            for (std::u16string_view f : abbreviation_forms(word.group))
                word.forms.push_back(QStringView(f).toString());
        q.push_back(std::move(word));
    }
    return q;
}

// Which query words each word of the vocabulary matches: at its start (any), as a whole word (whole), or only within
// a few edits of a mistyped query word (near). `any` and `whole` are the tables' own masks, all zero between queries,
// so that a query pays for the words it marks and not for the whole vocabulary; `near` is made when needed.
class VocabularyMarks
{
public:
    explicit VocabularyMarks(const SearchTables& tables)
        : t(tables), any(tables.any_marks), whole(tables.whole_marks), m_marked(tables.marked_words)
    {
    }
    ~VocabularyMarks()
    {
        for (quint32 v : m_marked)
            any[v] = whole[v] = 0;
        m_marked.clear();
    }
    Q_DISABLE_COPY_MOVE(VocabularyMarks)

    const SearchTables& t;
    std::vector<quint64>& any;
    std::vector<quint64>& whole;
    std::vector<quint64> near; // empty until mark_near

    // Marks the words that begin with a query word or one of its forms, the abbreviations whose long form it begins,
    // and the ward numbers it is; returns the query words marked anywhere.
    quint64 mark_as_typed(const std::vector<QueryWord>& q)
    {
        quint64 seen = 0;
        const auto mark = [&](quint32 v, quint64 bit, bool is_whole) {
            if (!any[v])
                m_marked.push_back(v);
            any[v] |= bit;
            if (is_whole)
                whole[v] |= bit;
            seen |= bit;
        };
        for (size_t k = 0; k < q.size(); ++k) {
            const quint64 bit = quint64(1) << k;
            for (const QString& g : q[k].forms) {
                auto it = std::lower_bound(t.sorted_words.begin(), t.sorted_words.end(), g,
                                           [&](quint32 v, const QString& text) {
                                               return code_units(t.vocabulary[v].text) < code_units(text);
                                           });
                for (; it != t.sorted_words.end() && t.vocabulary[*it].text.startsWith(g); ++it)
                    mark(*it, bit, t.vocabulary[*it].text == q[k].text);
            }
            if (q[k].group >= 0) {
                for (quint32 v : t.group_words[size_t(q[k].group)])
                    mark(v, bit, true);
            }
            // Abbreviations whose long form the query word begins ("prim" finds PRY).
            for (int g = 0; g < abbreviation_group_count(); ++g) {
                bool begins = false;
                for (QStringView form : abbreviation_forms(g)) {
                    for (const QString& qf : q[k].forms)
                        begins = begins || form.startsWith(qf);
                }
                if (begins) {
                    for (quint32 v : t.group_words[size_t(g)])
                        mark(v, bit, false);
                }
            }
            if (q[k].numeral) {
                for (quint32 v : t.numeral_words[size_t(q[k].numeral)])
                    mark(v, bit, true);
            }
        }
        m_seen = seen;
        return seen;
    }

    // Marks, for each query word of four letters or more, the words within a few edits of it that it does not
    // already match; returns the query words marked anywhere, as typed or near, or 0 when no word is near one.
    quint64 mark_near(const std::vector<QueryWord>& q)
    {
        near.assign(t.vocabulary.size(), 0);
        quint64 near_seen = m_seen;
        bool any_near = false;
        const auto mark = [&](quint32 v, quint64 bit) {
            near[v] |= bit;
            near_seen |= bit;
            any_near = true;
        };
        for (size_t k = 0; k < q.size(); ++k) {
            const int edits = edits_allowed(q[k].text.size());
            if (edits == 0)
                continue;
            const quint64 bit = quint64(1) << k;
            const std::u16string_view typed = code_units(q[k].text);
            for (quint32 v = 0; v < t.vocabulary.size(); ++v) {
                if (!(any[v] & bit) && within_edits(typed, code_units(t.vocabulary[v].text), edits))
                    mark(v, bit);
            }
            // A mistyped long form finds its abbreviations ("primry" finds PRY).
            for (int g = 0; g < abbreviation_group_count(); ++g) {
                for (std::u16string_view form : abbreviation_forms(g)) {
                    if (form.size() >= 4 && within_edits(typed, form, edits)) {
                        for (quint32 v : t.group_words[size_t(g)]) {
                            if (!(any[v] & bit))
                                mark(v, bit);
                        }
                        break;
                    }
                }
            }
        }
        if (!any_near) {
            near.clear();
            return 0;
        }
        return near_seen;
    }

private:
    std::vector<quint32>& m_marked;
    quint64 m_seen = 0;
};

// Offers every LGA, ward and unit that the marks match on every query word (`all`), with its rank: a place matches
// a word that its own name or a name above it matches.
void offer_places(const SearchTables& t, const VocabularyMarks& marks, quint64 all, TopHits& found)
{
    const std::vector<quint64>& any = marks.any;
    const std::vector<quint64>& whole = marks.whole;
    const std::vector<quint64>& near = marks.near;
    const auto masks = [&](const std::vector<quint32>& ids, quint64& a, quint64& w, quint64& n) {
        for (quint32 id : ids) {
            a |= any[id];
            w |= whole[id];
            if (!near.empty())
                n |= near[id];
        }
    };
    std::vector<quint64> lga_any(t.lgas.size()), lga_whole(t.lgas.size()), lga_near(t.lgas.size());
    for (quint32 l = 0; l < t.lgas.size(); ++l) {
        masks(t.lgas[l].words, lga_any[l], lga_whole[l], lga_near[l]);
        if ((lga_any[l] | lga_near[l]) == all)
            found.offer({std::popcount(all & ~lga_any[l]), 0, 0, std::popcount(lga_whole[l]), 0,
                         std::popcount(lga_any[l]), quint64(t.lgas[l].tree_rank), l});
    }
    for (quint32 w = 0; w < t.wards.size(); ++w) {
        const auto& ward = t.wards[w];
        quint64 own = 0, own_whole = 0, own_near = 0;
        masks(ward.words, own, own_whole, own_near);
        const quint64 ward_any = own | lga_any[ward.lga];
        const quint64 ward_whole = own_whole | lga_whole[ward.lga];
        const quint64 ward_near = own_near | lga_near[ward.lga];
        if ((ward_any | ward_near) == all)
            found.offer({std::popcount(all & ~ward_any), 1, 0, std::popcount(ward_whole), 0, std::popcount(own),
                         quint64(ward.tree_rank), w});
        const quint32 end_unit = w + 1 < t.wards.size() ? t.wards[w + 1].first_unit : quint32(t.units.size());
        for (quint32 u = ward.first_unit; u < end_unit; ++u) {
            quint64 unit_any = 0, unit_whole = 0, unit_near = 0, unit_start = 0, unit_loose = 0;
            const qsizetype stop = t.words_end(u);
            for (qsizetype i = t.units[u].words_begin; i < stop; ++i) {
                const quint32 v = t.unit_words[size_t(i)];
                unit_any |= any[v];
                unit_whole |= whole[v];
                if (!near.empty())
                    unit_near |= near[v];
                const quint8 kind = t.unit_word_kinds[size_t(i)];
                if (kind & SearchTables::FIRST_WORD)
                    unit_start |= any[v];
                if (!(kind & SearchTables::IN_COMPOUND))
                    unit_loose |= any[v];
            }
            const quint64 matched = unit_any | ward_any;
            if ((matched | unit_near | ward_near) == all)
                found.offer({std::popcount(all & ~matched), 2, std::popcount(unit_start),
                             std::popcount(unit_whole | ward_whole), std::popcount(unit_loose), std::popcount(unit_any),
                             (quint64(ward.tree_rank) << 32) | t.units[u].position, u});
        }
    }
}

} // namespace

FindResult UnitIndex::find(const QString& query, QStringList words, int limit) const
{
    FindResult result;
    if (is_empty())
        return result;
    const SearchTables& t = tables();
    if (limit <= 0 || trim_white_space(query).isEmpty())
        return result;
    if (const auto code = parse_labelled_code(query)) {
        result.hits = find_by_code(t, *code, limit, &result.total);
        result.exact = result.hits.size();
        return result;
    }
    const std::vector<QueryWord> q = read_query(std::move(words));
    if (q.empty())
        return result;
    const quint64 all = q.size() == 64 ? ~quint64(0) : (quint64(1) << q.size()) - 1;

    VocabularyMarks marks(t);
    TopHits found{size_t(limit)};
    if (marks.mark_as_typed(q) == all)
        offer_places(t, marks, all, found);
    if (found.count() < FEW_HITS && marks.mark_near(q) == all) {
        found = TopHits{size_t(limit)};
        offer_places(t, marks, all, found);
    }

    result.total = found.count();
    const std::vector<Candidate> best = found.take();
    result.hits.reserve(qsizetype(best.size()));
    for (const Candidate& c : best) {
        result.hits.append(c.tier == 0 ? lga_hit(t, c.id) : c.tier == 1 ? ward_hit(t, c.id) : unit_hit(t, c.id));
        if (c.near == 0)
            ++result.exact;
    }
    return result;
}

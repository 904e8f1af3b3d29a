/*
 * Composes the text that answers a search query. compose_report lower-cases the query, collects
 * the LGAs whose keywords occur in it, and hands them to one of three composers: a listing, a deep
 * report or a summary. The composers append to one Lines buffer, whose text is returned. Official
 * figures come from OFFICIAL_LGA_STATS and registry figures from raw_data, so the LGA names in the
 * keyword table must match the spelling of the keys in both.
 */
#include "search/report.h"

#include "data/reference_tables.h"
#include "data/text_rules.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// Ties a piece of query text to an LGA. Several entries may lead to the same LGA, for other
// spellings or for the parts of a double name.
struct Keyword
{
    // Must be lower case, because the query is lower-cased before it is compared.
    QStringView word;
    // Must be a key of OFFICIAL_LGA_STATS: the deep report and the summary dereference that lookup
    // without testing it.
    QStringView lga;
};

// Mentioned LGAs are reported in this order, whatever the order of words in the query.
constexpr std::array<Keyword, 30> LGA_KEYWORDS{{
    {u"alimosho", u"Alimosho"},
    {u"ikeja", u"Ikeja"},
    {u"agege", u"Agege"},
    {u"kosofe", u"Kosofe"},
    {u"oshodi", u"Oshodi/Isolo"},
    {u"isolo", u"Oshodi/Isolo"},
    {u"surulere", u"Surulere"},
    {u"mushin", u"Mushin"},
    {u"ikorodu", u"Ikorodu"},
    {u"epe", u"Epe"},
    {u"badagry", u"Badagry"},
    {u"apapa", u"Apapa"},
    {u"eti-osa", u"Eti-Osa"},
    {u"eti osa", u"Eti-Osa"},
    {u"lagos island", u"Lagos Island"},
    {u"island", u"Lagos Island"},
    {u"mainland", u"Lagos Mainland"},
    {u"lagos mainland", u"Lagos Mainland"},
    {u"ojo", u"Ojo"},
    {u"amuwo", u"Amuwo-Odofin"},
    {u"odofin", u"Amuwo-Odofin"},
    {u"ajeromi", u"Ajeromi/Ifelodun"},
    {u"ifelodun", u"Ajeromi/Ifelodun"},
    {u"somolu", u"Somolu"},
    {u"shomolu", u"Somolu"},
    {u"ifako", u"Ifako-Ijaye"},
    {u"ijaye", u"Ifako-Ijaye"},
    {u"ibeju", u"Ibeju/Lekki"},
    {u"lekki", u"Ibeju/Lekki"},
    {u"amac", u"Alimosho"},
}};

// These words choose the listing, but only when the query also names an LGA.
constexpr std::array<QStringView, 4> LIST_WORDS{u"list", u"show", u"all pus", u"display"};
constexpr std::array<QStringView, 5> TOTAL_WORDS{u"total", u"sum", u"how many", u"all", u"overall"};

// Matches substrings, not whole words, so "listing" counts as "list". The query must already be in
// lower case.
template <size_t N> bool contains_any(const QString& q, const std::array<QStringView, N>& words)
{
    return std::any_of(words.begin(), words.end(), [&](QStringView w) { return q.contains(w); });
}

// Decimal digits with a comma between groups of three, independent of the locale.
QString grouped(qint64 n)
{
    // The sign is taken off first so that it does not count as a digit when the groups are
    // measured.
    const QString digits = QString::number(n < 0 ? -n : n);
    QString out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (n < 0)
        out += u'-';
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come make whole groups of three. With 13325, i
        // = 2 leaves three digits and gives "13,325"; i = 0 is skipped so that 325 does not become
        // ",325".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return out;
}

// A percentage with a fixed number of decimals: 1 of 8 with one decimal gives "12.5". The casts
// matter, since integer division would turn a share below the whole into 0. grand_total must not
// be 0.
QString share(int official, int grand_total, int decimals)
{
    return QString::number(double(official) / double(grand_total) * 100.0, 'f', decimals);
}

// A name as long as the width or longer comes back uncut, so its column shifts to the right but no
// text is lost.
QString padded(const QString& name, qsizetype width)
{
    return name.size() >= width ? name : name + QString(width - name.size(), u' ');
}

// Null means the registry has no such LGA; the callers test for it and go on as if it had no
// wards.
const OrderedMap<QString, QStringList>* wards_of(const RegistryModel& raw_data, const QString& lga)
{
    return raw_data.find(lga);
}

// Adds up the units of the LGA's wards. An LGA the registry lacks counts 0, so the deep report
// then gives its whole official count as missing.
qint64 database_count(const RegistryModel& raw_data, const QString& lga)
{
    qint64 count = 0;
    if (const auto* wards = wards_of(raw_data, lga))
        for (const auto& ward : *wards)
            count += ward.second.size();
    return count;
}

// Appends whole lines; every line ends with a line feed.
struct Lines
{
    QString text;

    // Adds a part without ending the line, so a line built from parts needs end_line() after the
    // last one; line() does both for a whole line.
    Lines& operator<<(QStringView part)
    {
        text += part;
        return *this;
    }
    Lines& operator<<(const QString& part)
    {
        text += part;
        return *this;
    }
    void end_line() { text += u'\n'; }
    void line(QStringView whole)
    {
        text += whole;
        text += u'\n';
    }
};

const QString RULE_50_EQ(50, u'=');
const QString RULE_50_DASH(50, u'-');
const QString RULE_30_DASH(30, u'-');
const QString RULE_55_EQ(55, u'=');
const QString RULE_55_DASH(55, u'-');

// Lists the registry's units for the named LGAs. deep_layout puts them under ward headings;
// otherwise each unit line carries its ward in brackets.
void compose_listing(Lines& out, const QStringList& lgas, bool deep_layout, const RegistryModel& raw_data)
{
    // One line per polling unit dominates: reserve for it up front so the text grows once.
    qsizetype estimate = 0;
    for (const QString& lga : lgas)
        if (const auto* wards = wards_of(raw_data, lga))
            for (const auto& [ward, units] : *wards) {
                // Only a reservation: the flat layout repeats the ward's name on each unit line,
                // hence the larger figure there. Too low an estimate costs another growth of the
                // text and changes nothing in the output.
                estimate += 48 + ward.size();
                for (const QString& unit : units)
                    estimate += unit.size() + (deep_layout ? 6 : 9 + ward.size());
            }
    out.text.reserve(estimate + lgas.size() * 96);

    for (const QString& lga : lgas) {
        out << u"📋 DATABASE LISTING: " << lga.toUpper();
        out.end_line();
        out.line(RULE_50_EQ);
        if (const auto* wards = wards_of(raw_data, lga)) {
            // Pointers are sorted instead of the pairs, which avoids copying the unit lists and
            // leaves raw_data in its own order.
            std::vector<const std::pair<QString, QStringList>*> sorted;
            sorted.reserve(size_t(wards->size()));
            for (const auto& ward : *wards)
                sorted.push_back(&ward);
            // Only the wards are sorted; the units inside a ward keep the registry's order.
            std::sort(sorted.begin(), sorted.end(),
                      [](const auto* a, const auto* b) { return code_point_less(a->first, b->first); });
            for (const auto* ward : sorted) {
                // A ward without units still gets its heading here, while the flat layout shows
                // nothing for it.
                if (deep_layout) {
                    out.end_line();
                    out << u"📍 WARD: " << ward->first;
                    out.end_line();
                    out.line(RULE_30_DASH);
                    for (const QString& unit : ward->second) {
                        out << u"  🗳️ " << unit;
                        out.end_line();
                    }
                } else {
                    for (const QString& unit : ward->second) {
                        out << u"  🗳️ [" << ward->first << u"] " << unit;
                        out.end_line();
                    }
                }
            }
        }
        // The blank line also closes an LGA the registry lacks, which shows just its title and
        // rule.
        out.end_line();
    }
}

// With LGAs named, compares official and registry counts for each of them; with none, ranks all
// the official LGAs and adds the extremes and the average. The grand total closes both forms.
void compose_deep_report(Lines& out, const QStringList& lgas, const RegistryModel& raw_data, int grand_total)
{
    out.text.reserve(4096);
    out.line(u"🔬 DEEP ANALYTICAL REPORT & AUTHENTICITY CHECK:");
    out.line(RULE_55_EQ);
    out.end_line();

    if (!lgas.isEmpty()) {
        for (const QString& lga : lgas) {
            const int official = *OFFICIAL_LGA_STATS.find(lga);
            const qint64 database = database_count(raw_data, lga);
            const auto* wards = wards_of(raw_data, lga);
            out << u"📍 " << lga.toUpper();
            out.end_line();
            out << u"   - Official INEC PUs: " << grouped(official);
            out.end_line();
            out << u"   - Database Registry: " << grouped(database);
            out.end_line();
            // Only the counts are compared, not which units they are. An official 100 against 96
            // in the registry reports 4 missing; 96 against 100 reports 4 extra.
            if (official > database)
                out << u"   ⚠️ DISPARITY: Missing " << QString::number(official - database)
                    << u" Polling Units from JSON Database";
            else if (official < database)
                out << u"   ⚠️ DISPARITY: Found " << QString::number(database - official)
                    << u" extra Polling Units in JSON Database";
            else
                out << u"   ✅ AUTHENTICATED: Database perfectly matches Official INEC records";
            out.end_line();
            out << u"   - Total Wards:       " << QString::number(wards ? wards->size() : 0);
            out.end_line();
            out << u"   - Lagos Density:     " << share(official, grand_total, 2) << u"%";
            out.end_line();
            out.end_line();
        }
    } else {
        out.line(u"LGA DISTRIBUTION (Sorted by Official Weight):");
        std::vector<const std::pair<QString, int>*> by_weight;
        for (const auto& entry : OFFICIAL_LGA_STATS)
            by_weight.push_back(&entry);
        // The stable sort keeps LGAs with equal counts in the order of OFFICIAL_LGA_STATS, so the
        // ranking comes out the same each time.
        std::stable_sort(by_weight.begin(), by_weight.end(),
                         [](const auto* a, const auto* b) { return a->second > b->second; });
        for (const auto* entry : by_weight) {
            // The check mark needs exact equality; too few and too many units both get the warning
            // sign, without saying which.
            const bool matches = database_count(raw_data, entry->first) == entry->second;
            out << u"  - " << (matches ? u"✅" : u"⚠️") << u" " << padded(entry->first, 22) << u" "
                << grouped(entry->second) << u" Units (" << share(entry->second, grand_total, 1) << u"%)";
            out.end_line();
        }
        out.end_line();
        out.line(u"STATISTICAL INSIGHTS:");
        out << u"  - Highest Density: " << official_highest_lga();
        out.end_line();
        out << u"  - Lowest Density:  " << official_lowest_lga();
        out.end_line();
        out << u"  - LGA Average: ~" << grouped(official_lga_average()) << u" units";
        out.end_line();
    }

    out.end_line();
    out.line(RULE_55_DASH);
    out << u"🏆 OFFICIAL LAGOS TOTAL: " << grouped(grand_total) << u" Verified Polling Units";
    out.end_line();
}

// Gives official counts only, so it needs no raw_data: the named LGAs, or the full breakdown when
// none is named.
void compose_summary(Lines& out, const QString& q, const QStringList& lgas, int grand_total)
{
    out.text.reserve(2048);
    out.line(u"📊 LAGOS SMART SEARCH RESULTS:");
    out.line(RULE_50_EQ);
    out.end_line();

    const bool total_query = contains_any(q, TOTAL_WORDS);
    if (!lgas.isEmpty()) {
        for (const QString& lga : lgas) {
            out << u"📍 " << lga << u": " << grouped(*OFFICIAL_LGA_STATS.find(lga))
                << u" Polling Units (Official Count)";
            out.end_line();
        }
        // "ikeja" alone ends here, while "ikeja total" goes on to the grand total. Without a named
        // LGA the total follows whatever the words are.
        if (!total_query)
            return;
    } else {
        out.line(u"Breakdown by LGA:");
        out.end_line();
        for (const auto& [name, official] : OFFICIAL_LGA_STATS) {
            out << u"  - " << padded(name, 25) << u" " << grouped(official) << u" Units";
            out.end_line();
        }
    }
    out.end_line();
    out.line(RULE_50_DASH);
    out << u"🏆 LAGOS GRAND TOTAL: " << grouped(grand_total) << u" Polling Units";
    out.end_line();
}

} // namespace

QString compose_report(const QString& query, bool deep_analysis, const RegistryModel& raw_data)
{
    const QString q = query.toLower();
    const int grand_total = official_grand_total();
    const bool list_query = contains_any(q, LIST_WORDS);

    QStringList lgas;
    for (const Keyword& keyword : LGA_KEYWORDS) {
        if (q.contains(keyword.word)) {
            const QString lga = keyword.lga.toString();
            // Two keywords can give one LGA: "oshodi isolo" matches both entries but must be
            // reported once.
            if (!lgas.contains(lga))
                lgas << lga;
        }
    }

    Lines out;
    // The listing is tested first, so for "list ikeja" deep_analysis only picks the layout. "list"
    // with no LGA falls through to the deep report or the summary.
    if (list_query && !lgas.isEmpty())
        compose_listing(out, lgas, deep_analysis, raw_data);
    else if (deep_analysis)
        compose_deep_report(out, lgas, raw_data, grand_total);
    else
        compose_summary(out, q, lgas, grand_total);
    return out.text;
}

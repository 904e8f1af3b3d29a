#include "lookup/spellings.h"

#include <QHash>
#include <QString>

#include <array>
#include <initializer_list>

namespace {

// Abbreviations of the published unit names and their long forms; a query word in one form finds the others.
// Read off the unit names of the shipped database (resources/lagos_data.json), which write the same words both ways:
// PRY. and PRIMARY, SCH. and SCHOOL, OPP. and OPPOSITE, each form more than a hundred times. PRI, JCT and SNR, which
// it does not use, are the other common short forms of PRIMARY, JUNCTION and SENIOR. ST stands for both STREET and
// SAINT in the data ("ST. JOSEPH", "ACHAPO ST.").
const std::array<std::initializer_list<std::u16string_view>, 25> ABBREVIATIONS = {{
    {u"pry", u"primary", u"pri"},
    {u"sch", u"school"},
    {u"st", u"str", u"street", u"saint"},
    {u"rd", u"road"},
    {u"ang", u"anglican"},
    {u"meth", u"methodist"},
    {u"comp", u"comprehensive"},
    {u"gram", u"grammar"},
    {u"govt", u"government"},
    {u"nur", u"nursery"},
    {u"jnr", u"junior"},
    {u"snr", u"senior"},
    {u"sec", u"secondary"},
    {u"opp", u"opposite"},
    {u"alh", u"alhaji"},
    {u"blk", u"block"},
    {u"junc", u"junction", u"jct"},
    {u"ave", u"avenue"},
    {u"cres", u"crescent"},
    {u"hse", u"house"},
    {u"est", u"estate"},
    {u"cath", u"catholic"},
    {u"comm", u"community"},
    {u"mkt", u"market"},
    {u"vill", u"village"},
}};

// Everyday and Yoruba spellings of place names beside the data's own: a word of a row finds the places written with
// any other. A row's first spelling is the data's, as the shipped database (resources/lagos_data.json) writes the
// name (several words where it is written so), and the one the others are read as; the others are single words.
// Each row says where its other spellings come from.
const std::array<std::initializer_list<const char16_t*>, 11> SPELLINGS = {{
    // The LGA is SOMOLU in the data; signs and most people write Shomolu.
    {u"somolu", u"shomolu"},
    // The LGA is IFAKO-IJAYE; the data's own unit and ward names write IJAIYE more than 300 times.
    {u"ijaye", u"ijaiye"},
    // ETI-OSA in the data, one word in everyday writing.
    {u"eti osa", u"etiosa"},
    // IBEJU/LEKKI in the data, also written as one word.
    {u"ibeju lekki", u"ibejulekki"},
    // AMUWO-ODOFIN in the data, also written as one word.
    {u"amuwo odofin", u"amuwoodofin"},
    // AJEROMI/IFELODUN in the data, also written as one word.
    {u"ajeromi ifelodun", u"ajeromiifelodun"},
    // OSHODI/ISOLO in the data, also written as one word.
    {u"oshodi isolo", u"oshodiisolo"},
    // Yoruba writes "sh" as s with a dot under it, which the fold reads as s: Ọ̀ṣọ́dì, Ìmùṣìn, Àlímọ̀ṣọ́.
    {u"oshodi", u"osodi"},
    {u"mushin", u"musin"},
    {u"alimosho", u"alimoso"},
    // BADAGRY in the data; Badagri is the town's older and everyday spelling.
    {u"badagry", u"badagri"},
}};

} // namespace

int abbreviation_group_count()
{
    return int(ABBREVIATIONS.size());
}

int abbreviation_group(QStringView word)
{
    static const QHash<QString, int> groups = [] {
        QHash<QString, int> map;
        for (int g = 0; g < abbreviation_group_count(); ++g)
            for (std::u16string_view form : ABBREVIATIONS[g])
                map.insert(QStringView(form).toString(), g);
        return map;
    }();
    return groups.value(word.toString(), -1);
}

std::span<const std::u16string_view> abbreviation_forms(int group)
{
    const std::initializer_list<std::u16string_view>& forms = ABBREVIATIONS[size_t(group)];
    return {forms.begin(), forms.size()};
}

const QStringList& spelling_of(QStringView word)
{
    static const QHash<QString, QStringList> rows = [] {
        QHash<QString, QStringList> map;
        for (const auto& row : SPELLINGS) {
            const QStringList first = QString::fromUtf16(*row.begin()).split(u' ');
            for (auto it = row.begin() + 1; it != row.end(); ++it)
                map.insert(QString::fromUtf16(*it), first);
        }
        return map;
    }();
    static const QStringList none;
    const auto it = rows.constFind(word.toString());
    return it == rows.cend() ? none : *it;
}

// The data's ward names number wards both ways (FESTAC 1 and FESTAC II, IMOTA 1 and IMOTA II).
int numeral_value(QStringView word)
{
    if (word.isEmpty() || word.size() > 6)
        return 0;
    if (word.front().isDigit()) {
        int value = 0;
        for (QChar c : word) {
            if (c < u'0' || c > u'9')
                return 0;
            value = value * 10 + (c.unicode() - u'0');
        }
        return value >= 1 && value <= HIGHEST_NUMERAL ? value : 0;
    }
    static_assert(HIGHEST_NUMERAL < 40, "the tens below end at xxx");
    static const QHash<QString, int> romans = [] {
        static const char16_t* const tens[] = {u"", u"x", u"xx", u"xxx"};
        static const char16_t* const ones[] = {u"", u"i", u"ii", u"iii", u"iv", u"v", u"vi", u"vii", u"viii", u"ix"};
        QHash<QString, int> map;
        for (int v = 1; v <= HIGHEST_NUMERAL; ++v)
            map.insert(QString::fromUtf16(tens[v / 10]) + QString::fromUtf16(ones[v % 10]), v);
        return map;
    }();
    return romans.value(word.toString(), 0);
}

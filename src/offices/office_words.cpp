#include "offices/office_words.h"

#include "data/reference_tables.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr const char* CONTEXT = "OfficeTables";

// Every category's button label and title as the reference tables write them, marked here so that the catalogues
// keep their translations (the tables themselves hold plain strings). A test checks that none is missing.
constexpr std::array CATEGORY_WORDS{
    QT_TRANSLATE_NOOP("OfficeTables", "1. STATE EXECUTIVE"),
    QT_TRANSLATE_NOOP("OfficeTables", "1. STATE EXECUTIVE (GOVERNOR & DEPUTY)"),
    QT_TRANSLATE_NOOP("OfficeTables", "2. THE SENATE"),
    QT_TRANSLATE_NOOP("OfficeTables", "2. THE SENATE (NATIONAL ASSEMBLY - 3 SEATS)"),
    QT_TRANSLATE_NOOP("OfficeTables", "3. HOUSE OF REPS"),
    QT_TRANSLATE_NOOP("OfficeTables", "3. HOUSE OF REPRESENTATIVES (24 FEDERAL CONSTITUENCIES)"),
    QT_TRANSLATE_NOOP("OfficeTables", "4. STATE ASSEMBLY"),
    QT_TRANSLATE_NOOP("OfficeTables", "4. LAGOS STATE HOUSE OF ASSEMBLY (40 SEATS)"),
    QT_TRANSLATE_NOOP("OfficeTables", "5. LGA CHAIRMEN"),
    QT_TRANSLATE_NOOP("OfficeTables", "5. LOCAL GOVERNMENT COUNCIL CHAIRMEN (20 LGAs)"),
    QT_TRANSLATE_NOOP("OfficeTables", "6. LCDA CHAIRMEN"),
    QT_TRANSLATE_NOOP("OfficeTables", "6. LCDA CHAIRMEN (37 LOCAL COUNCIL DEVELOPMENT AREAS)"),
};

// The offices whose names are words rather than places.
constexpr std::array OFFICE_WORDS{
    QT_TRANSLATE_NOOP("OfficeTables", "Governor of Lagos State"),
    QT_TRANSLATE_NOOP("OfficeTables", "Deputy Governor"),
    QT_TRANSLATE_NOOP("OfficeTables", "Lagos West Senatorial District"),
    QT_TRANSLATE_NOOP("OfficeTables", "Lagos Central Senatorial District"),
    QT_TRANSLATE_NOOP("OfficeTables", "Lagos East Senatorial District"),
};

template <size_t N> QString translated(const std::array<const char*, N>& words, const QString& english)
{
    const QByteArray source = english.toUtf8();
    for (const char* word : words)
        if (source == word)
            return QCoreApplication::translate(CONTEXT, word);
    // A text the list lacks shows in English rather than not at all.
    return english;
}

// "Agege LGA" in the language's words, the place kept; empty when the text is no "<place> LGA".
QString place_lga(const QString& text)
{
    static const QString suffix = u" LGA"_s;
    if (!text.endsWith(suffix) || text.size() == suffix.size())
        return {};
    return QCoreApplication::translate(CONTEXT, "%1 LGA").arg(text.chopped(suffix.size()));
}

} // namespace

QString shown_button_label(const OfficeCategory& category)
{
    return translated(CATEGORY_WORDS, category.btn_label);
}

QString shown_category_title(const OfficeCategory& category)
{
    return translated(CATEGORY_WORDS, category.category_title);
}

QString shown_office(const QString& office)
{
    if (const QString lga = place_lga(office); !lga.isEmpty())
        return lga;
    static const QString lcda = u" LCDA"_s;
    if (office.endsWith(lcda) && office.size() > lcda.size())
        return QCoreApplication::translate(CONTEXT, "%1 LCDA").arg(office.chopped(lcda.size()));
    return translated(OFFICE_WORDS, office);
}

bool occupier_is_unconfirmed(const QString& occupier)
{
    return occupier == u"To be confirmed"_s;
}

QString shown_occupier(const QString& occupier)
{
    if (occupier_is_unconfirmed(occupier))
        return QCoreApplication::translate(CONTEXT, "To be confirmed");
    static const QString speaker = u" (Speaker)"_s;
    if (occupier.endsWith(speaker))
        return occupier.chopped(speaker.size()) + u" ("_s + QCoreApplication::translate(CONTEXT, "Speaker") + u')';
    return occupier;
}

QString shown_delimitation(const QString& delimitation)
{
    if (delimitation == u"Entire Lagos State"_s)
        return QCoreApplication::translate(CONTEXT, "Entire Lagos State");
    // A federal constituency that is one LGA: the LGA's own name, so its link still lands.
    if (const QString lga = place_lga(delimitation); !lga.isEmpty() && OFFICIAL_WARDS.contains(delimitation.chopped(4)))
        return lga;
    // A prefix opens the text or a parenthesis: "Parent: Agege (Wards: Orile, Oko-Oba)".
    static const QRegularExpression prefix(u"(?:^|(?<=\\())(Wards|Parent|LGAs):"_s);
    QString shown;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : prefix.globalMatch(delimitation)) {
        shown += QStringView(delimitation).mid(at, match.capturedStart() - at);
        const QString word = match.captured(1);
        shown += word == u"Wards"_s    ? QCoreApplication::translate(CONTEXT, "Wards:")
                 : word == u"Parent"_s ? QCoreApplication::translate(CONTEXT, "Parent:")
                                       : QCoreApplication::translate(CONTEXT, "LGAs:");
        at = match.capturedEnd();
    }
    shown += QStringView(delimitation).mid(at);
    return shown;
}

#include "access/language.h"
#include "app/vantrel_app.h"
#include "civic/clock.h"
#include "civic/elections.h"
#include "data/reference_tables.h"
#include "find/find_bar.h"
#include "search/answer_pointer.h"
#include "search/query_kind.h"
#include "search/report.h"
#include "support/app_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeView>
#include <QWheelEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two units with their codes, for the search tab's pointers to the registry.
const QByteArray POINTER_DATABASE =
    "[{\"lga_name\": \"IKEJA\", \"ward_name\": \"ALAUSA/OREGUN/OLUSOSUN\", \"pu_name\": \"ALAUSA PRY. SCH.\","
    " \"pu_code\": \"24/11/02/001\"},"
    " {\"lga_name\": \"IKEJA\", \"ward_name\": \"ALAUSA/OREGUN/OLUSOSUN\", \"pu_name\": \"ALAUSA SEC. SCH.\","
    " \"pu_code\": \"24/11/02/003\"}]";

// ---- Expected texts, piece by piece ----

const QString SUMMARY_HEAD = u"📊 LAGOS SMART SEARCH RESULTS:\n"
                             u"==================================================\n"
                             u"\n"_s;

const QString SUMMARY_TOTAL = u"\n"
                              u"--------------------------------------------------\n"
                              u"🏆 LAGOS GRAND TOTAL: 13,325 Polling Units\n"_s;

const QString BREAKDOWN = u"Breakdown by LGA:\n"
                          u"\n"
                          u"  - Alimosho                  1,545 Units\n"
                          u"  - Kosofe                    899 Units\n"
                          u"  - Oshodi/Isolo              890 Units\n"
                          u"  - Mushin                    865 Units\n"
                          u"  - Ifako-Ijaye               761 Units\n"
                          u"  - Surulere                  757 Units\n"
                          u"  - Ajeromi/Ifelodun          734 Units\n"
                          u"  - Eti-Osa                   725 Units\n"
                          u"  - Agege                     696 Units\n"
                          u"  - Ikorodu                   682 Units\n"
                          u"  - Ikeja                     667 Units\n"
                          u"  - Amuwo-Odofin              637 Units\n"
                          u"  - Somolu                    616 Units\n"
                          u"  - Ojo                       582 Units\n"
                          u"  - Lagos Mainland            493 Units\n"
                          u"  - Badagry                   412 Units\n"
                          u"  - Lagos Island              389 Units\n"
                          u"  - Epe                       374 Units\n"
                          u"  - Apapa                     374 Units\n"
                          u"  - Ibeju/Lekki               227 Units\n"_s;

const QString DEEP_HEAD = u"🔬 DEEP ANALYTICAL REPORT & AUTHENTICITY CHECK:\n"
                          u"=======================================================\n"
                          u"\n"_s;

const QString DEEP_FOOT = u"\n"
                          u"-------------------------------------------------------\n"
                          u"🏆 OFFICIAL LAGOS TOTAL: 13,325 Verified Polling Units\n"_s;

const QString INSIGHTS = u"\n"
                         u"STATISTICAL INSIGHTS:\n"
                         u"  - Highest Density: Alimosho\n"
                         u"  - Lowest Density:  Ibeju/Lekki\n"
                         u"  - LGA Average: ~666 units\n"_s;

// Every LGA differs from an empty database.
const QString DISTRIBUTION_EMPTY = u"LGA DISTRIBUTION (Sorted by Official Weight):\n"
                                   u"  - ⚠️ Alimosho               1,545 Units (11.6%)\n"
                                   u"  - ⚠️ Kosofe                 899 Units (6.7%)\n"
                                   u"  - ⚠️ Oshodi/Isolo           890 Units (6.7%)\n"
                                   u"  - ⚠️ Mushin                 865 Units (6.5%)\n"
                                   u"  - ⚠️ Ifako-Ijaye            761 Units (5.7%)\n"
                                   u"  - ⚠️ Surulere               757 Units (5.7%)\n"
                                   u"  - ⚠️ Ajeromi/Ifelodun       734 Units (5.5%)\n"
                                   u"  - ⚠️ Eti-Osa                725 Units (5.4%)\n"
                                   u"  - ⚠️ Agege                  696 Units (5.2%)\n"
                                   u"  - ⚠️ Ikorodu                682 Units (5.1%)\n"
                                   u"  - ⚠️ Ikeja                  667 Units (5.0%)\n"
                                   u"  - ⚠️ Amuwo-Odofin           637 Units (4.8%)\n"
                                   u"  - ⚠️ Somolu                 616 Units (4.6%)\n"
                                   u"  - ⚠️ Ojo                    582 Units (4.4%)\n"
                                   u"  - ⚠️ Lagos Mainland         493 Units (3.7%)\n"
                                   u"  - ⚠️ Badagry                412 Units (3.1%)\n"
                                   u"  - ⚠️ Lagos Island           389 Units (2.9%)\n"
                                   u"  - ⚠️ Epe                    374 Units (2.8%)\n"
                                   u"  - ⚠️ Apapa                  374 Units (2.8%)\n"
                                   u"  - ⚠️ Ibeju/Lekki            227 Units (1.7%)\n"_s;

// In the small database only Ikeja matches its official count (Agege has 4 too many, Alimosho too few).
const QString DISTRIBUTION_SMALL = u"LGA DISTRIBUTION (Sorted by Official Weight):\n"
                                   u"  - ⚠️ Alimosho               1,545 Units (11.6%)\n"
                                   u"  - ⚠️ Kosofe                 899 Units (6.7%)\n"
                                   u"  - ⚠️ Oshodi/Isolo           890 Units (6.7%)\n"
                                   u"  - ⚠️ Mushin                 865 Units (6.5%)\n"
                                   u"  - ⚠️ Ifako-Ijaye            761 Units (5.7%)\n"
                                   u"  - ⚠️ Surulere               757 Units (5.7%)\n"
                                   u"  - ⚠️ Ajeromi/Ifelodun       734 Units (5.5%)\n"
                                   u"  - ⚠️ Eti-Osa                725 Units (5.4%)\n"
                                   u"  - ⚠️ Agege                  696 Units (5.2%)\n"
                                   u"  - ⚠️ Ikorodu                682 Units (5.1%)\n"
                                   u"  - ✅ Ikeja                  667 Units (5.0%)\n"
                                   u"  - ⚠️ Amuwo-Odofin           637 Units (4.8%)\n"
                                   u"  - ⚠️ Somolu                 616 Units (4.6%)\n"
                                   u"  - ⚠️ Ojo                    582 Units (4.4%)\n"
                                   u"  - ⚠️ Lagos Mainland         493 Units (3.7%)\n"
                                   u"  - ⚠️ Badagry                412 Units (3.1%)\n"
                                   u"  - ⚠️ Lagos Island           389 Units (2.9%)\n"
                                   u"  - ⚠️ Epe                    374 Units (2.8%)\n"
                                   u"  - ⚠️ Apapa                  374 Units (2.8%)\n"
                                   u"  - ⚠️ Ibeju/Lekki            227 Units (1.7%)\n"_s;

const QString IKEJA_LINE = u"📍 Ikeja: 667 Polling Units (Official Count)\n"_s;
const QString ALIMOSHO_LINE = u"📍 Alimosho: 1,545 Polling Units (Official Count)\n"_s;
const QString EPE_LINE = u"📍 Epe: 374 Polling Units (Official Count)\n"_s;
const QString LAGOS_ISLAND_LINE = u"📍 Lagos Island: 389 Polling Units (Official Count)\n"_s;

const QString IKEJA_MISSING_BLOCK = u"📍 IKEJA\n"
                                    u"   - Official INEC PUs: 667\n"
                                    u"   - Database Registry: 0\n"
                                    u"   ⚠️ DISPARITY: Missing 667 Polling Units from JSON Database\n"
                                    u"   - Total Wards:       0\n"
                                    u"   - Lagos Density:     5.01%\n"
                                    u"\n"_s;

// ---- Databases ----

QStringList numbered_units(const QString& prefix, int count)
{
    QStringList units;
    for (int i = 1; i <= count; ++i)
        units << prefix + u' ' + QString::number(i);
    return units;
}

// "none": nothing at all; "empty": the 20 official LGAs without wards, as an empty file loads; "small": Ikeja with
// exactly its official 667 units in two wards, Agege with 700 (4 too many), Alimosho with 1,234, Epe with seven
// units in five wards whose names order differently by code point and by UTF-16 unit, and stray units under
// "Other LGAs" that no report may count.
RegistryModel database(const QString& name)
{
    RegistryModel db;
    if (name == u"none"_s)
        return db;
    for (const auto& entry : OFFICIAL_LGA_STATS)
        db[entry.first];
    if (name == u"empty"_s)
        return db;
    db[u"Ikeja"_s][u"Wasimi/Opebi"_s] = numbered_units(u"WASIMI UNIT"_s, 267);
    db[u"Ikeja"_s][u"Alausa/Oregun"_s] = numbered_units(u"ALAUSA UNIT"_s, 400);
    db[u"Agege"_s][u"Keke"_s] = numbered_units(u"KEKE UNIT"_s, 700);
    db[u"Alimosho"_s][u"Ipaja/North"_s] = numbered_units(u"IPAJA UNIT"_s, 1234);
    auto& epe = db[u"Epe"_s];
    epe[u"Poka"_s] = QStringList{u"POKA MARKET"_s, u"2, ODO STREET"_s};
    epe[u"𝐄jirin"_s] = QStringList{u"ASTRAL PU"_s};
    epe[u"agbowa"_s] = QStringList{u"TOWN HALL"_s};
    epe[u"Ｅｂｏｄｅ"_s] = QStringList{u"FULLWIDTH PU"_s};
    epe[u"Abomiti"_s] = QStringList{u"ABOMITI SQUARE"_s, u"ABOMITI SCHOOL"_s};
    db[u"Other LGAs"_s][u"Ikeja Outskirts"_s] = numbered_units(u"STRAY UNIT"_s, 5);
    db[u"Other LGAs"_s][u"Epe Fringe"_s] = numbered_units(u"STRAY UNIT"_s, 2);
    return db;
}

QPushButton* button(VantrelApp* app, const QString& text, int which = 0)
{
    QList<QPushButton*> found;
    for (QPushButton* b : app->tab_search->findChildren<QPushButton*>())
        if (b->text() == text)
            found << b;
    return which < found.size() ? found[which] : nullptr;
}

QStringList items(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Replaces the box's text by typing, as a user would.
void type_query(QComboBox* ent, const QString& text)
{
    QTest::keyClick(ent, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ent, Qt::Key_Backspace);
    QTest::keyClicks(ent, text);
}

void press_return(QComboBox* ent, const QString& text)
{
    type_query(ent, text);
    QTest::keyClick(ent, Qt::Key_Return);
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void report_texts_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("deep");
        QTest::addColumn<QString>("db");
        QTest::addColumn<QString>("expected");

        // Summary
        QTest::addRow("summary: lagos alone names no LGA")
            << u"lagos"_s << false << u"empty"_s << SUMMARY_HEAD + BREAKDOWN + SUMMARY_TOTAL;
        QTest::addRow("summary: small is a total word, no LGA")
            << u"small"_s << false << u"empty"_s << SUMMARY_HEAD + BREAKDOWN + SUMMARY_TOTAL;
        QTest::addRow("summary: one LGA, no total word")
            << u"Ikeja"_s << false << u"small"_s << SUMMARY_HEAD + IKEJA_LINE;
        QTest::addRow("summary: one LGA, small")
            << u"Ikeja small"_s << false << u"small"_s << SUMMARY_HEAD + IKEJA_LINE + SUMMARY_TOTAL;
        QTest::addRow("summary: one LGA, summary")
            << u"Summary of Ikeja"_s << false << u"empty"_s << SUMMARY_HEAD + IKEJA_LINE + SUMMARY_TOTAL;
        QTest::addRow("summary: how many")
            << u"How many in Alimosho?"_s << false << u"empty"_s << SUMMARY_HEAD + ALIMOSHO_LINE + SUMMARY_TOTAL;
        QTest::addRow("summary: a list word without LGA falls through")
            << u"show me everything"_s << false << u"small"_s << SUMMARY_HEAD + BREAKDOWN + SUMMARY_TOTAL;

        // Keyword order and matching
        QTest::addRow("order: ikeja and alimosho")
            << u"ikeja and alimosho"_s << false << u"empty"_s << SUMMARY_HEAD + ALIMOSHO_LINE + IKEJA_LINE;
        QTest::addRow("order: amac and ikeja")
            << u"amac and ikeja"_s << false << u"empty"_s << SUMMARY_HEAD + IKEJA_LINE + ALIMOSHO_LINE;
        QTest::addRow("order: lagos island once")
            << u"Lagos Island"_s << false << u"empty"_s << SUMMARY_HEAD + LAGOS_ISLAND_LINE;
        QTest::addRow("order: independent holds epe")
            << u"independent"_s << false << u"empty"_s << SUMMARY_HEAD + EPE_LINE;
        QTest::addRow("order: victoria island is lagos island")
            << u"Victoria Island"_s << false << u"empty"_s << SUMMARY_HEAD + LAGOS_ISLAND_LINE;
        QTest::addRow("order: epetedo holds epe") << u"Epetedo"_s << false << u"empty"_s << SUMMARY_HEAD + EPE_LINE;
        QTest::addRow("order: two keywords of one LGA")
            << u"OSHODI ISOLO"_s << false << u"empty"_s
            << SUMMARY_HEAD + u"📍 Oshodi/Isolo: 890 Polling Units (Official Count)\n"_s;
        QTest::addRow("order: full case mapping (Kelvin sign)")
            << u"I\u212AEJA"_s << false << u"empty"_s << SUMMARY_HEAD + IKEJA_LINE;

        // Deep report
        QTest::addRow("deep: no LGA, empty database")
            << u"lagos"_s << true << u"empty"_s << DEEP_HEAD + DISTRIBUTION_EMPTY + INSIGHTS + DEEP_FOOT;
        QTest::addRow("deep: no LGA, no LGA keys at all")
            << u"overall picture"_s << true << u"none"_s << DEEP_HEAD + DISTRIBUTION_EMPTY + INSIGHTS + DEEP_FOOT;
        QTest::addRow("deep: no LGA, small database")
            << u"lagos"_s << true << u"small"_s << DEEP_HEAD + DISTRIBUTION_SMALL + INSIGHTS + DEEP_FOOT;
        QTest::addRow("deep: a list word without LGA falls through")
            << u"list everything"_s << true << u"small"_s << DEEP_HEAD + DISTRIBUTION_SMALL + INSIGHTS + DEEP_FOOT;
        QTest::addRow("deep: LGA, empty database")
            << u"Alimosho"_s << true << u"empty"_s
            << DEEP_HEAD +
                   u"📍 ALIMOSHO\n"
                   u"   - Official INEC PUs: 1,545\n"
                   u"   - Database Registry: 0\n"
                   u"   ⚠️ DISPARITY: Missing 1545 Polling Units from JSON Database\n"
                   u"   - Total Wards:       0\n"
                   u"   - Lagos Density:     11.59%\n"
                   u"\n"_s +
                   DEEP_FOOT;
        QTest::addRow("deep: trailing zero kept")
            << u"lagos mainland"_s << true << u"none"_s
            << DEEP_HEAD +
                   u"📍 LAGOS MAINLAND\n"
                   u"   - Official INEC PUs: 493\n"
                   u"   - Database Registry: 0\n"
                   u"   ⚠️ DISPARITY: Missing 493 Polling Units from JSON Database\n"
                   u"   - Total Wards:       0\n"
                   u"   - Lagos Density:     3.70%\n"
                   u"\n"_s +
                   DEEP_FOOT;
        QTest::addRow("deep: exact match and excess, small database")
            << u"agege and ikeja"_s << true << u"small"_s
            << DEEP_HEAD +
                   u"📍 IKEJA\n"
                   u"   - Official INEC PUs: 667\n"
                   u"   - Database Registry: 667\n"
                   u"   ✅ AUTHENTICATED: Database perfectly matches Official INEC records\n"
                   u"   - Total Wards:       2\n"
                   u"   - Lagos Density:     5.01%\n"
                   u"\n"
                   u"📍 AGEGE\n"
                   u"   - Official INEC PUs: 696\n"
                   u"   - Database Registry: 700\n"
                   u"   ⚠️ DISPARITY: Found 4 extra Polling Units in JSON Database\n"
                   u"   - Total Wards:       1\n"
                   u"   - Lagos Density:     5.22%\n"
                   u"\n"_s +
                   DEEP_FOOT;
        QTest::addRow("deep: database count grouped, shortfall not")
            << u"AMAC"_s << true << u"small"_s
            << DEEP_HEAD +
                   u"📍 ALIMOSHO\n"
                   u"   - Official INEC PUs: 1,545\n"
                   u"   - Database Registry: 1,234\n"
                   u"   ⚠️ DISPARITY: Missing 311 Polling Units from JSON Database\n"
                   u"   - Total Wards:       1\n"
                   u"   - Lagos Density:     11.59%\n"
                   u"\n"_s +
                   DEEP_FOOT;

        // Listing
        QTest::addRow("listing: plain layout") << u"show apapa, then epe"_s << false << u"small"_s
                                               << u"📋 DATABASE LISTING: EPE\n"
                                                  u"==================================================\n"
                                                  u"  🗳️ [Abomiti] ABOMITI SQUARE\n"
                                                  u"  🗳️ [Abomiti] ABOMITI SCHOOL\n"
                                                  u"  🗳️ [Poka] POKA MARKET\n"
                                                  u"  🗳️ [Poka] 2, ODO STREET\n"
                                                  u"  🗳️ [agbowa] TOWN HALL\n"
                                                  u"  🗳️ [Ｅｂｏｄｅ] FULLWIDTH PU\n"
                                                  u"  🗳️ [𝐄jirin] ASTRAL PU\n"
                                                  u"\n"
                                                  u"📋 DATABASE LISTING: APAPA\n"
                                                  u"==================================================\n"
                                                  u"\n"_s;
        QTest::addRow("listing: deep layout") << u"LIST APAPA, THEN EPE"_s << true << u"small"_s
                                              << u"📋 DATABASE LISTING: EPE\n"
                                                 u"==================================================\n"
                                                 u"\n"
                                                 u"📍 WARD: Abomiti\n"
                                                 u"------------------------------\n"
                                                 u"  🗳️ ABOMITI SQUARE\n"
                                                 u"  🗳️ ABOMITI SCHOOL\n"
                                                 u"\n"
                                                 u"📍 WARD: Poka\n"
                                                 u"------------------------------\n"
                                                 u"  🗳️ POKA MARKET\n"
                                                 u"  🗳️ 2, ODO STREET\n"
                                                 u"\n"
                                                 u"📍 WARD: agbowa\n"
                                                 u"------------------------------\n"
                                                 u"  🗳️ TOWN HALL\n"
                                                 u"\n"
                                                 u"📍 WARD: Ｅｂｏｄｅ\n"
                                                 u"------------------------------\n"
                                                 u"  🗳️ FULLWIDTH PU\n"
                                                 u"\n"
                                                 u"📍 WARD: 𝐄jirin\n"
                                                 u"------------------------------\n"
                                                 u"  🗳️ ASTRAL PU\n"
                                                 u"\n"
                                                 u"📋 DATABASE LISTING: APAPA\n"
                                                 u"==================================================\n"
                                                 u"\n"_s;
        QTest::addRow("listing: all pus, LGA absent from the database")
            << u"all pus of ojo"_s << false << u"none"_s
            << u"📋 DATABASE LISTING: OJO\n"
               u"==================================================\n"
               u"\n"_s;
    }
    void report_texts()
    {
        QFETCH(QString, query);
        QFETCH(bool, deep);
        QFETCH(QString, db);
        QFETCH(QString, expected);
        QCOMPARE(compose_report(query, deep, database(db)), expected);
    }

    void query_kind_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("code");
        const int other = QueryKind::Other;
        const int seat = QueryKind::Seat;
        const int unit = QueryKind::Unit;
        QTest::newRow("senator") << u"who is my senator"_s << seat << QString() << QString();
        QTest::newRow("senator, punctuated") << u"Who's my Senator?"_s << seat << QString() << QString();
        QTest::newRow("representative") << u"my representative"_s << seat << QString() << QString();
        QTest::newRow("governor") << u"governor"_s << seat << QString() << QString();
        QTest::newRow("chairman") << u"chairman"_s << seat << QString() << QString();
        QTest::newRow("chairman of a place") << u"Chairman of Alimosho LGA"_s << seat << u"Alimosho"_s << QString();
        QTest::newRow("place words kept as typed")
            << u"who is the rep for Eti-Osa, Ajah?"_s << seat << u"Eti-Osa Ajah"_s << QString();
        QTest::newRow("assembly member") << u"house of assembly member ikeja"_s << seat << u"ikeja"_s << QString();
        QTest::newRow("who represents") << u"who represents ojodu"_s << seat << u"ojodu"_s << QString();
        QTest::newRow("Lagos, the state") << u"governor of lagos state"_s << seat << QString() << QString();
        QTest::newRow("Lagos West, a district") << u"lagos west senator"_s << seat << QString() << QString();
        QTest::newRow("Lagos Island, an LGA")
            << u"senator for lagos island"_s << seat << u"lagos island"_s << QString();
        QTest::newRow("Yoruba title") << u"gómìnà"_s << seat << QString() << QString();
        QTest::newRow("plural title") << u"senators of Ikorodu"_s << seat << u"Ikorodu"_s << QString();
        QTest::newRow("unit code") << u"24/01/01/001"_s << unit << QString() << u"24/01/01/001"_s;
        QTest::newRow("unit code, other writing") << u" 24-1-1-1 "_s << unit << QString() << u"24/01/01/001"_s;
        QTest::newRow("unit code in a question")
            << u"who is the senator of pu 24.01.01.001?"_s << unit << QString() << u"24/01/01/001"_s;
        QTest::newRow("part of a code") << u"24/01/01"_s << other << QString() << QString();
        QTest::newRow("LGA report") << u"total ikeja"_s << other << QString() << QString();
        QTest::newRow("ward name") << u"Ojodu"_s << other << QString() << QString();
        QTest::newRow("repeat is no seat word") << u"repeat list epe"_s << other << QString() << QString();
        const int candidates = QueryKind::Candidates;
        QTest::newRow("who is running") << u"who is running for governor"_s << candidates << QString() << QString();
        QTest::newRow("candidates in a place") << u"candidates in ikeja"_s << candidates << u"ikeja"_s << QString();
        QTest::newRow("governorship candidates")
            << u"Governorship candidates?"_s << candidates << QString() << QString();
        QTest::newRow("Pidgin") << u"who dey run for senate for Epe"_s << candidates << u"Epe"_s << QString();
        const int date = QueryKind::ElectionDate;
        QTest::newRow("when is the election") << u"When is the election?"_s << date << QString() << QString();
        QTest::newRow("election date") << u"election date"_s << date << QString() << QString();
        QTest::newRow("when do we vote") << u"when do we vote"_s << date << QString() << QString();
        QTest::newRow("a seat's election day")
            << u"when is the governorship election"_s << date << QString() << QString();
        QTest::newRow("days to polling") << u"How many days to polling?"_s << date << QString() << QString();
        QTest::newRow("Pidgin: when election go be") << u"When election go be?"_s << date << QString() << QString();
        QTest::newRow("Pidgin: election date") << u"Wetin be election date?"_s << date << QString() << QString();
        QTest::newRow("Pidgin: when we go vote") << u"wen we go vote"_s << date << QString() << QString();
        QTest::newRow("Yoruba: when is the election") << u"Ìgbà wo ni ìdìbò?"_s << date << QString() << QString();
        QTest::newRow("Yoruba: which day") << u"Ọjọ́ wo ni ìdìbò?"_s << date << QString() << QString();
        QTest::newRow("Yoruba: election day, no tone marks") << u"ojo idibo"_s << date << QString() << QString();
        QTest::newRow("Yoruba: when will we vote") << u"Nígbà wo la máa dìbò?"_s << date << QString() << QString();
        QTest::newRow("Ojo, the LGA, beside polling") << u"ojo polling units"_s << other << QString() << QString();
        QTest::newRow("results, not a date") << u"election results ikeja"_s << other << QString() << QString();
        QTest::newRow("where, not when") << u"where do I vote"_s << other << QString() << QString();
        QTest::newRow("a unit's code comes first")
            << u"when do I vote at 24/01/01/001"_s << unit << QString() << u"24/01/01/001"_s;
    }
    void query_kind()
    {
        QFETCH(QString, query);
        QFETCH(int, kind);
        QFETCH(QString, place);
        QFETCH(QString, code);
        const QueryKind found = ::query_kind(query);
        QCOMPARE(int(found.kind), kind);
        QCOMPARE(found.place, place);
        QCOMPARE(found.code, code);
    }

    // A question about a seat or a unit keeps its report and gains one line that leads to the answer.
    void the_tab_points_to_the_answer_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("line");
        const QString find = u"To see who represents you, find your polling unit in the registry (Ctrl+F)"_s;
        QTest::newRow("senator") << u"who is my senator"_s << find;
        QTest::newRow("representative") << u"my representative"_s << find;
        QTest::newRow("governor") << u"governor"_s << find;
        QTest::newRow("chairman") << u"chairman ikeja"_s << find;
        QTest::newRow("unit code") << u"24/11/02/003"_s << u"Open polling unit 24/11/02/003 in the registry"_s;
        QTest::newRow("code of no unit") << u"24/11/02/009"_s << u"No polling unit has the code 24/11/02/009."_s;
        QTest::newRow("report question") << u"total ikeja"_s << QString();
    }
    void the_tab_points_to_the_answer()
    {
        QFETCH(QString, query);
        QFETCH(QString, line);
        AppFixture fx(POINTER_DATABASE);
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        app->nb->setCurrentWidget(app->tab_search);
        press_return(app->ent, query);
        QCOMPARE(app->txt->toPlainText(), compose_report(query, false, app->raw_data));
        QCOMPARE(app->answer_pointer->isVisible(), !line.isEmpty());
        if (!line.isEmpty()) {
            QCOMPARE(app->answer_pointer->accessibleName(), line);
            // Below the results, as the ward offer is.
            QVERIFY(app->answer_pointer->mapTo(app->tab_search, QPoint(0, 0)).y() >
                    app->txt->mapTo(app->tab_search, QPoint(0, 0)).y() + app->txt->height() - 1);
        }
        // Clearing the question takes the line away with the results.
        QTest::mouseClick(button(app, u"✖"_s, 0), Qt::LeftButton);
        QVERIFY(!app->answer_pointer->isVisible());
    }

    void following_the_line_lands_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("find_text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("seat, no place") << u"who is my senator"_s << QString() << QString();
        QTest::newRow("seat and place") << u"who is the chairman of Alausa?"_s << u"Alausa"_s << QString();
        QTest::newRow("unit") << u"24-11-2-3"_s << QString() << u"\U0001F5F3\uFE0F ALAUSA SEC. SCH."_s;
    }
    void following_the_line_lands()
    {
        QFETCH(QString, query);
        QFETCH(QString, find_text);
        QFETCH(QString, selected);
        AppFixture fx(POINTER_DATABASE);
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        fx.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fx.window));
        app->nb->setCurrentWidget(app->tab_search);
        press_return(app->ent, query);
        const QString report = app->txt->toPlainText();
        emit app->answer_pointer->linkActivated(app->answer_pointer->text().contains(u"\"find\""_s) ? u"find"_s
                                                                                                    : u"open"_s);
        QCOMPARE(app->nb->currentWidget(), app->tab_reg);
        if (selected.isEmpty()) {
            QCOMPARE(app->find_edit->text(), find_text);
            QCOMPARE(QApplication::focusWidget(), app->find_edit);
            // Ready for the voter's own words after the place's.
            QVERIFY(!app->find_edit->hasSelectedText());
            QCOMPARE(app->find_edit->cursorPosition(), find_text.size());
        } else {
            const QModelIndexList rows = app->tree->selectionModel()->selectedRows();
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().data().toString(), selected);
        }
        QCOMPARE(app->txt->toPlainText(), report);
    }

    // A question about the election's date keeps its report, and gets the days of the calendar in use under it,
    // counted from the day, and a way to the find bar.
    void election_questions_get_the_days_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QStringList>("days");
        const QString presidential =
            u"Presidential and National Assembly elections \u2014 President, Senate, House of Representatives"_s;
        const QString governorship = u"Governorship and State House of Assembly elections \u2014 Governor, House of "
                                     u"Assembly"_s;
        QTest::newRow("a month before") << u"when is the election"_s << QDate(2026, 12, 16)
                                        << QStringList{u"Saturday 16 January 2027 (in 31 days): "_s + presidential,
                                                       u"Saturday 6 February 2027 (in 52 days): "_s + governorship};
        QTest::newRow("on the first day, in Pidgin's words")
            << u"when we go vote"_s << QDate(2027, 1, 16)
            << QStringList{u"Saturday 16 January 2027 (today): "_s + presidential,
                           u"Saturday 6 February 2027 (in 21 days): "_s + governorship};
        QTest::newRow("between the days, in Yoruba's words")
            << u"ìgbà wo ni ìdìbò"_s << QDate(2027, 1, 20)
            << QStringList{u"Saturday 16 January 2027 (held): "_s + presidential,
                           u"Saturday 6 February 2027 (in 17 days): "_s + governorship};
        QTest::newRow("after the last day") << u"election date"_s << QDate(2027, 2, 7)
                                            << QStringList{u"Saturday 16 January 2027 (held): "_s + presidential,
                                                           u"Saturday 6 February 2027 (held): "_s + governorship};
    }
    void election_questions_get_the_days()
    {
        QFETCH(QString, query);
        QFETCH(QDate, day);
        QFETCH(QStringList, days);
        AppFixture fx(POINTER_DATABASE);
        VantrelApp* app = fx.app;
        app->elections = load_elections(QStringLiteral(VANTREL_RESOURCES "/elections.tsv"));
        QVERIFY(app->elections.ok());
        set_today(day);
        const auto restore = qScopeGuard([] { set_today({}); });
        QVERIFY(fx.show());
        fx.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fx.window));
        app->nb->setCurrentWidget(app->tab_search);
        // Typed whole: the keyboard of the tests has no tone marks.
        app->ent->setEditText(query);
        QTest::keyClick(app->ent, Qt::Key_Return);
        QCOMPARE(app->txt->toPlainText(), compose_report(query, false, app->raw_data));
        QVERIFY(app->answer_pointer->isVisible());
        QStringList lines = app->answer_pointer->accessibleName().split(u'\n');
        QCOMPARE(lines.takeFirst(), u"Election days:"_s);
        QCOMPARE(lines.takeLast(),
                 u"To see your own ballot and where you vote, find your polling unit in the registry (Ctrl+F)"_s);
        QCOMPARE(lines.takeLast(), ballot_source_line(app->elections));
        QCOMPARE(lines, days);
        // Below the results, and the shown text says what the name says.
        QVERIFY(app->answer_pointer->mapTo(app->tab_search, QPoint(0, 0)).y() >=
                app->txt->mapTo(app->tab_search, QPoint(0, app->txt->height())).y());
        QVERIFY(app->answer_pointer->text().contains(days.last().toHtmlEscaped()));

        // The link leads to the find bar, empty and ready for the voter's code or unit.
        app->find_edit->setText(u"ikeja"_s);
        emit app->answer_pointer->linkActivated(u"find"_s);
        QCOMPARE(app->nb->currentWidget(), app->tab_reg);
        QCOMPARE(app->find_edit->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), app->find_edit);
    }

    // Without a calendar the days are not made up: the line says they are not known here.
    void election_question_without_a_calendar_says_so()
    {
        AppFixture fx(POINTER_DATABASE); // no elections.tsv in its resource folder
        VantrelApp* app = fx.app;
        QVERIFY(!app->elections.ok());
        QVERIFY(fx.show());
        app->nb->setCurrentWidget(app->tab_search);
        press_return(app->ent, u"when is the election"_s);
        QCOMPARE(app->answer_pointer->accessibleName(),
                 u"The dates of the elections are not known here: the election calendar could not be read.\n"
                 u"To see your own ballot and where you vote, find your polling unit in the registry (Ctrl+F)"_s);
        QVERIFY(!app->answer_pointer->text().contains(u"2027"_s));
    }

    // The days follow the interface's language.
    void election_days_follow_the_language()
    {
        AppFixture fx(POINTER_DATABASE);
        VantrelApp* app = fx.app;
        app->elections = load_elections(QStringLiteral(VANTREL_RESOURCES "/elections.tsv"));
        set_today(QDate(2026, 12, 16));
        const auto restore = qScopeGuard([] {
            set_today({});
            use_language(u"en"_s);
        });
        QVERIFY(fx.show());
        app->nb->setCurrentWidget(app->tab_search);
        app->ent->setEditText(u"ọjọ́ ìdìbò"_s);
        QTest::keyClick(app->ent, Qt::Key_Return);
        const QString english = app->answer_pointer->accessibleName();
        QVERIFY(use_language(u"yo"_s));
        QApplication::processEvents();
        const QString yoruba = app->answer_pointer->accessibleName();
        QVERIFY(yoruba != english);
        QVERIFY2(yoruba.contains(long_date(QDate(2027, 1, 16))), qPrintable(yoruba));
        QVERIFY(!yoruba.contains(u"Election days"_s));
        QVERIFY(!yoruba.contains(u"Presidential"_s));
    }

    // A screen reader names the question box by what it is for, in the interface's language, and reads what was
    // typed as its value; the entry inside it has the keyboard.
    void the_search_box_keeps_its_name()
    {
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        app->nb->setCurrentWidget(app->tab_search);
        type_query(app->ent, u"ikeja"_s);
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(app->ent);
        QVERIFY(box);
        QCOMPARE(box->role(), QAccessible::ComboBox);
        QCOMPARE(box->text(QAccessible::Name), u"Search question"_s);
        QCOMPARE(box->text(QAccessible::Value), u"ikeja"_s);
        QVERIFY(box->state().editable);
        QCOMPARE(box->childCount(), 2);
        QCOMPARE(box->child(1)->object(), app->ent->lineEdit());
        QCOMPARE(box->indexOfChild(box->child(0)), 0);
        QCOMPARE(box->child(1)->text(QAccessible::Name), u"Search question"_s);

        QVERIFY(use_language(u"yo"_s));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QApplication::processEvents();
        QCOMPARE(box->text(QAccessible::Name), VantrelApp::tr("Search question"));
        QVERIFY(box->text(QAccessible::Name) != u"Search question"_s);
        QCOMPARE(box->text(QAccessible::Value), u"ikeja"_s);
    }

    // The two clear buttons show the same mark, but a screen reader tells them apart; both clear everything.
    void the_clear_buttons_have_names_of_their_own_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("beside the question") << 0;
        QTest::newRow("beside Run Analytical Query") << 1;
    }
    void the_clear_buttons_have_names_of_their_own()
    {
        QFETCH(int, which);
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        app->nb->setCurrentWidget(app->tab_search);
        QPushButton* first = button(app, u"✖"_s, 0);
        QPushButton* second = button(app, u"✖"_s, 1);
        QVERIFY(first && second);
        const QStringList names{QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name),
                                QAccessible::queryAccessibleInterface(second)->text(QAccessible::Name)};
        QCOMPARE(names, (QStringList{u"Clear the question"_s, u"Clear the results"_s}));
        QCOMPARE(QAccessible::queryAccessibleInterface(which == 0 ? first : second)->text(QAccessible::Description),
                 u"Clear the question and the results"_s);
        press_return(app->ent, u"ikeja"_s);
        QTest::mouseClick(which == 0 ? first : second, Qt::LeftButton);
        QCOMPARE(app->ent->currentText(), QString());
        QCOMPARE(app->txt->toPlainText(), QString());
    }

    // The reports are English in every language; in another one a line above them says so.
    void reports_stay_english_and_say_so()
    {
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        app->nb->setCurrentWidget(app->tab_search);
        QLabel* note = app->reports_language_note;
        QVERIFY(note && !note->isVisible());
        const QString english = note->text();

        QVERIFY(use_language(u"pcm"_s));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QApplication::processEvents();
        QVERIFY(note->isVisible());
        QVERIFY(note->text() != english);
        QVERIFY(note->mapTo(app->tab_search, QPoint(0, note->height())).y() <=
                app->txt->mapTo(app->tab_search, QPoint(0, 0)).y());
        press_return(app->ent, u"Ikeja"_s);
        QCOMPARE(app->txt->toPlainText(), SUMMARY_HEAD + IKEJA_LINE);

        QVERIFY(use_language(u"en"_s));
        QApplication::processEvents();
        QVERIFY(!note->isVisible());
    }

    void tab_is_laid_out()
    {
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        app->nb->setCurrentWidget(app->tab_search);
        QVERIFY(fx.show());
        QVERIFY(app->ent && app->txt);
        QVERIFY(app->ent->isEditable());

        QLabel* title = nullptr;
        for (QLabel* label : app->tab_search->findChildren<QLabel*>())
            if (label->text() == u"LAGOS SMART SEARCH ENGINE"_s)
                title = label;
        QVERIFY(title);
        QVERIFY(title->font().bold());
        QCOMPARE(title->font().pointSize(), 14);

        // Top to bottom: title, box beside its clear button, the analytical button beside the second one, results.
        QPushButton* clear_1 = button(app, u"✖"_s, 0);
        QPushButton* clear_2 = button(app, u"✖"_s, 1);
        QPushButton* run = button(app, u"Run Analytical Query"_s);
        QVERIFY(clear_1 && clear_2 && run);
        auto top = [&](QWidget* w) { return w->mapTo(app->tab_search, QPoint(0, 0)).y(); };
        auto left = [&](QWidget* w) { return w->mapTo(app->tab_search, QPoint(0, 0)).x(); };
        QVERIFY(top(title) < top(app->ent));
        QVERIFY(top(app->ent) < top(run) && top(run) < top(app->txt));
        QVERIFY(left(clear_1) > left(app->ent));
        QVERIFY(left(clear_2) > left(run));
        QCOMPARE(clear_1->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(app->txt->isReadOnly());
        QVERIFY(app->txt->verticalScrollBar()->isVisible());
        QCOMPARE(app->txt->font().pointSize(), 11);
        QVERIFY(QFontInfo(app->txt->font()).fixedPitch());
    }

    void return_runs_the_plain_search_and_records_the_trimmed_query()
    {
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        press_return(app->ent, u"  Ikeja\u00a0 "_s);
        QCOMPARE(app->txt->toPlainText(), SUMMARY_HEAD + IKEJA_LINE);
        QCOMPARE(app->search_history, QStringList{u"Ikeja"_s});
        QCOMPARE(items(app->ent), QStringList{u"Ikeja"_s});
        QCOMPARE(app->ent->currentText(), u"  Ikeja\u00a0 "_s); // the box keeps what was typed

        // The same query with other surrounding space is the same entry.
        press_return(app->ent, u"Ikeja"_s);
        QCOMPARE(items(app->ent), QStringList{u"Ikeja"_s});
    }

    void the_button_runs_the_deep_search()
    {
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        type_query(app->ent, u"ikeja"_s);
        QTest::mouseClick(button(app, u"Run Analytical Query"_s), Qt::LeftButton);
        QCOMPARE(app->txt->toPlainText(), DEEP_HEAD + IKEJA_MISSING_BLOCK + DEEP_FOOT);
        QCOMPARE(app->search_history, QStringList{u"ikeja"_s});
        QCOMPARE(items(app->ent), QStringList{u"ikeja"_s});
    }

    void blank_query_changes_nothing_data()
    {
        QTest::addColumn<QString>("blank");
        QTest::newRow("empty") << QString();
        QTest::newRow("spaces") << u"    "_s;
        QTest::newRow("unicode spaces") << u"\u00a0\u3000\u2003"_s;
    }
    void blank_query_changes_nothing()
    {
        QFETCH(QString, blank);
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        press_return(app->ent, u"Epe"_s);
        const QString shown = app->txt->toPlainText();

        type_query(app->ent, u"x"_s); // then replaced by the blank text without typing it
        app->ent->setEditText(blank);
        QTest::keyClick(app->ent, Qt::Key_Return);
        QTest::mouseClick(button(app, u"Run Analytical Query"_s), Qt::LeftButton);
        QCOMPARE(app->txt->toPlainText(), shown);
        QCOMPARE(app->search_history, QStringList{u"Epe"_s});
        QCOMPARE(items(app->ent), QStringList{u"Epe"_s});
    }

    void history_keeps_ten_newest_first_without_reordering()
    {
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        for (int i = 1; i <= 11; ++i)
            press_return(app->ent, u"query %1"_s.arg(i));
        QStringList expected;
        for (int i = 11; i >= 2; --i)
            expected << u"query %1"_s.arg(i);
        QCOMPARE(app->search_history, expected);
        QCOMPARE(items(app->ent), expected);

        // Running an older query again, either way, moves nothing and adds nothing.
        press_return(app->ent, u"query 5"_s);
        type_query(app->ent, u"query 11"_s);
        QTest::mouseClick(button(app, u"Run Analytical Query"_s), Qt::LeftButton);
        QCOMPARE(app->search_history, expected);
        QCOMPARE(items(app->ent), expected);

        // The oldest one left the history, so it comes back as the newest.
        press_return(app->ent, u"query 1"_s);
        expected.prepend(u"query 1"_s);
        expected.removeLast();
        QCOMPARE(app->search_history, expected);
        QCOMPARE(items(app->ent), expected);
    }

    void history_is_case_sensitive()
    {
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        fx.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fx.window));
        press_return(app->ent, u"Ikeja"_s);
        press_return(app->ent, u"ikeja"_s);
        QCOMPARE(app->ent->currentText(), u"ikeja"_s);

        // Leaving the box for the button must not replace the text by a recorded one of other case.
        type_query(app->ent, u"IKEJA"_s);
        QTest::mouseClick(button(app, u"Run Analytical Query"_s), Qt::LeftButton);
        QCOMPARE(app->ent->currentText(), u"IKEJA"_s);
        QCOMPARE(app->search_history, (QStringList{u"IKEJA"_s, u"ikeja"_s, u"Ikeja"_s}));

        press_return(app->ent, u"Ikeja"_s);
        QCOMPARE(app->ent->currentText(), u"Ikeja"_s);
        QCOMPARE(app->search_history, (QStringList{u"IKEJA"_s, u"ikeja"_s, u"Ikeja"_s}));
        QCOMPARE(items(app->ent), app->search_history);
        QCOMPARE(app->txt->toPlainText(), SUMMARY_HEAD + IKEJA_LINE);
    }

    void typing_a_prefix_of_a_recorded_query_runs_the_prefix()
    {
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        press_return(app->ent, u"Epe total"_s);
        press_return(app->ent, u"Epe"_s);
        QCOMPARE(app->ent->currentText(), u"Epe"_s);
        QCOMPARE(app->txt->toPlainText(), SUMMARY_HEAD + EPE_LINE);
        QCOMPARE(app->search_history, (QStringList{u"Epe"_s, u"Epe total"_s}));
    }

    void picking_from_the_drop_down_only_fills_the_box()
    {
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        press_return(app->ent, u"Alimosho"_s);
        press_return(app->ent, u"Epe"_s);
        const QString shown = app->txt->toPlainText();

        app->ent->showPopup();
        QAbstractItemView* view = app->ent->view();
        QTRY_VERIFY(view->isVisible());
        view->setCurrentIndex(view->model()->index(1, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(app->ent->currentText(), u"Alimosho"_s);
        QCOMPARE(app->txt->toPlainText(), shown);
        QCOMPARE(app->search_history, (QStringList{u"Epe"_s, u"Alimosho"_s}));
    }

    void clear_buttons_empty_box_and_results_and_keep_history_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("beside the box") << 0;
        QTest::newRow("beside the analytical button") << 1;
    }
    void clear_buttons_empty_box_and_results_and_keep_history()
    {
        QFETCH(int, which);
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        press_return(app->ent, u"Ikeja"_s);
        press_return(app->ent, u"Epe"_s);
        app->txt->setFocus();
        QTest::mouseClick(button(app, u"✖"_s, which), Qt::LeftButton);
        QCOMPARE(app->ent->currentText(), QString());
        QCOMPARE(app->txt->toPlainText(), QString());
        QCOMPARE(fx.window.focusWidget(), app->ent);
        QCOMPARE(app->search_history, (QStringList{u"Epe"_s, u"Ikeja"_s}));
        QCOMPARE(items(app->ent), app->search_history);
    }

    void results_cannot_be_typed_into()
    {
        AppFixture fx("[]");
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        press_return(app->ent, u"Epe"_s);
        app->txt->setFocus();
        QTest::keyClicks(app->txt, u"typed"_s);
        QTest::keyClick(app->txt, Qt::Key_Backspace);
        QCOMPARE(app->txt->toPlainText(), SUMMARY_HEAD + EPE_LINE);
    }

    void long_lines_wrap_at_any_character()
    {
        // A unit name with one early space: wrapping at word boundaries would break there.
        const QByteArray name = "AB " + QByteArray(400, 'C');
        AppFixture fx("[{\"lga_name\": \"EPE\", \"ward_name\": \"ABOMITI\", \"pu_name\": \"" + name + "\"}]");
        VantrelApp* app = fx.app;
        fx.window.resize(1100, 850);
        QVERIFY(fx.show());
        app->nb->setCurrentWidget(app->tab_search);
        press_return(app->ent, u"list epe"_s);
        QApplication::processEvents();
        const QTextBlock block = app->txt->document()->findBlockByNumber(2);
        QVERIFY(block.text().endsWith(u"CCCC"_s));
        QTextLayout* layout = block.layout();
        QVERIFY(layout->lineCount() > 1);
        QVERIFY(layout->lineAt(0).textLength() > 30);
    }

    void wheel_scrolls_results_a_line_per_notch()
    {
        QByteArray json = "[";
        for (int i = 0; i < 200; ++i)
            json += (i ? "," : "") +
                    QByteArray("{\"lga_name\": \"EPE\", \"ward_name\": \"POKA\", \"pu_name\": \"UNIT ") +
                    QByteArray::number(i) + "\"}";
        json += "]";
        AppFixture fx(json);
        VantrelApp* app = fx.app;
        QVERIFY(fx.show());
        app->nb->setCurrentWidget(app->tab_search);
        press_return(app->ent, u"list epe"_s);
        QApplication::processEvents();
        QScrollBar* bar = app->txt->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        QVERIFY(bar->maximum() > 10);
        QWidget* viewport = app->txt->viewport();
        QWheelEvent notch(QPointF(20, 20), viewport->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &notch);
        QCOMPARE(bar->value(), 1);
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"

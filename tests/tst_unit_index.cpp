#include "data/database_loader.h"
#include "data/unit_index.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMultiHash>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Abbreviated and spelled-out names, Roman and Arabic ward numbers, a repeated unit name, a unit without a code,
// and an LGA whose raw spelling the loader maps (IKEJA LGA -> Ikeja).
QByteArray fixture_json()
{
    QJsonArray records;
    const auto add = [&records](const QString& lga, const QString& ward, const QString& unit, const QString& code) {
        QJsonObject record{{u"lga_name"_s, lga}, {u"ward_name"_s, ward}, {u"pu_name"_s, unit}};
        if (!code.isNull())
            record.insert(u"pu_code"_s, code);
        records.append(record);
    };
    add(u"AGEGE"_s, u"ISALE/IDIMANGORO"_s, u"ST. JOSEPH SECONDARY SCHOOL, MANGORO"_s, u"24/01/01/001"_s);
    add(u"AGEGE"_s, u"ISALE/IDIMANGORO"_s, u"15, SHOMIDE STREET"_s, u"24/01/01/002"_s);
    add(u"AGEGE"_s, u"ISALE/IDIMANGORO"_s, u"AFRICAN PRY. SCH. AGO HAUSA STR."_s, u"24/01/01/003"_s);
    add(u"AGEGE"_s, u"OKEKOTO"_s, u"OPEN SPACE"_s, u"24/01/02/001"_s);
    add(u"AGEGE"_s, u"OKEKOTO"_s, u"OPEN SPACE"_s, u"24/01/02/002"_s);
    // Names that begin as a code's label does.
    add(u"AGEGE"_s, u"OKEKOTO"_s, u"CODE OF CONDUCT BUREAU"_s, u"24/01/02/003"_s);
    add(u"AGEGE"_s, u"OKEKOTO"_s, u"PU 7 MARKET SQUARE"_s, u"24/01/02/004"_s);
    add(u"AMUWO ODOFIN"_s, u"FESTAC 1"_s, u"ROAD 7 PRIMARY SCHOOL"_s, u"24/03/05/010"_s);
    add(u"AMUWO ODOFIN"_s, u"FESTAC II"_s, u"2ND AVENUE JUNCTION"_s, u"24/03/06/001"_s);
    add(u"IKEJA LGA"_s, u"OJODU/AGIDINGBI/OMOLE"_s, u"ST. ANDREW'S ANGLICAN CHURCH"_s, u"24/10/01/001"_s);
    add(u"IKEJA LGA"_s, u"OJODU/AGIDINGBI/OMOLE"_s, u"GOVT. COMP. COLLEGE"_s, QString());
    return QJsonDocument(records).toJson();
}

QString hit_text(const UnitHit& hit)
{
    return hit.kind + u' ' +
           (hit.kind == u"PU"_s     ? hit.unit
            : hit.kind == u"WARD"_s ? hit.ward
                                    : hit.lga) +
           u' ' + hit.code;
}

} // namespace

class TestUnitIndex : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    UnitIndex m_fixture;
    UnitIndex m_shipped;

private slots:
    void initTestCase()
    {
        QFile file(m_dir.filePath(u"fixture.json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fixture_json());
        file.close();
        m_fixture = build_unit_index(file.fileName());
        m_shipped = build_unit_index(QStringLiteral(VANTREL_RESOURCES "/lagos_data.json"));
        QCOMPARE(m_shipped.unit_count(), 13325);
    }

    void canonical_codes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("slashes") << u"24/01/01/001"_s << u"24/01/01/001"_s;
        QTest::newRow("dashes") << u"24-01-01-001"_s << u"24/01/01/001"_s;
        QTest::newRow("spaces") << u"24 01 01 001"_s << u"24/01/01/001"_s;
        QTest::newRow("together") << u"240101001"_s << u"24/01/01/001"_s;
        QTest::newRow("unpadded, padded by spaces") << u" 24/1/1/1 "_s << u"24/01/01/001"_s;
        QTest::newRow("dots") << u"24.01.01.001"_s << u"24/01/01/001"_s;
        QTest::newRow("another state") << u"25/3/2/14"_s << u"25/03/02/014"_s;
        QTest::newRow("partial") << u"24/01/01"_s << QString();
        QTest::newRow("too wide") << u"24/001/01/001"_s << QString();
        QTest::newRow("trailing separator") << u"24/01/01/001/"_s << QString();
        QTest::newRow("letters") << u"24/01/01/00A"_s << QString();
        QTest::newRow("eight digits") << u"24010100"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        // The labels a voter copies from the card or a notice come off.
        QTest::newRow("PU label") << u"PU 24/17/01/001"_s << u"24/17/01/001"_s;
        QTest::newRow("pu label with a colon, no space") << u"pu:24-17-01-001"_s << u"24/17/01/001"_s;
        QTest::newRow("label run into the code") << u"PU24/17/01/001"_s << u"24/17/01/001"_s;
        QTest::newRow("polling unit label") << u"Polling Unit: 24 17 01 001"_s << u"24/17/01/001"_s;
        QTest::newRow("polling-unit code label") << u"polling-unit code 241701001"_s << u"24/17/01/001"_s;
        QTest::newRow("code label") << u"  CODE : 24.17.1.1"_s << u"24/17/01/001"_s;
        QTest::newRow("delim label") << u"Delim 24/17/01/001"_s << u"24/17/01/001"_s;
        QTest::newRow("label alone") << u"PU"_s << QString();
        QTest::newRow("label and a partial code") << u"PU 24/17/01"_s << QString();
        QTest::newRow("label after the code") << u"24/17/01/001 PU"_s << QString();
        QTest::newRow("three labels") << u"PU code delim 24/17/01/001"_s << QString();
        QTest::newRow("word beginning as a label") << u"PUB 24/17/01/001"_s << QString();
    }
    void canonical_codes()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QCOMPARE(canonical_pu_code(text), code);
    }

    // The first hits of a query, on the fixture (shipped = false) or the shipped database.
    void first_hits_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        const auto row = [](const char* name, bool shipped, const QString& query, const QStringList& expected) {
            QTest::newRow(name) << shipped << query << expected;
        };
        row("code", false, u"24-01-01-002"_s, {u"PU 15, SHOMIDE STREET 24/01/01/002"_s});
        row("code with spaces around", false, u"  24/1/1/1 "_s,
            {u"PU ST. JOSEPH SECONDARY SCHOOL, MANGORO 24/01/01/001"_s});
        row("code after a PU label", false, u"PU 24/01/01/002"_s, {u"PU 15, SHOMIDE STREET 24/01/01/002"_s});
        row("code after a delim label", false, u"Delim: 24-01-01-002"_s, {u"PU 15, SHOMIDE STREET 24/01/01/002"_s});
        row("ward prefix after a label", false, u"code 24/01/02"_s, {u"WARD OKEKOTO 24/01/02"_s});
        row("name beginning with Code", false, u"Code of conduct"_s, {u"PU CODE OF CONDUCT BUREAU 24/01/02/003"_s});
        row("name beginning with PU and a number", false, u"PU 7 market"_s, {u"PU PU 7 MARKET SQUARE 24/01/02/004"_s});
        row("ward prefix lists ward then units", false, u"24/01/02"_s,
            {u"WARD OKEKOTO 24/01/02"_s, u"PU OPEN SPACE 24/01/02/001"_s, u"PU OPEN SPACE 24/01/02/002"_s});
        row("LGA prefix", false, u"2410"_s,
            {u"LGA Ikeja 24/10"_s, u"WARD OJODU/AGIDINGBI/OMOLE 24/10/01"_s,
             u"PU ST. ANDREW'S ANGLICAN CHURCH 24/10/01/001"_s});
        row("unknown unit in a known ward", false, u"24/01/01/099"_s, {});
        row("another state", false, u"25/01/01/001"_s, {});
        row("name words in any case and punctuation", false, u"st joseph mangoro"_s,
            {u"PU ST. JOSEPH SECONDARY SCHOOL, MANGORO 24/01/01/001"_s});
        row("long form finds abbreviation", false, u"african primary school"_s,
            {u"PU AFRICAN PRY. SCH. AGO HAUSA STR. 24/01/01/003"_s});
        row("abbreviation finds long form", false, u"pry sch road"_s, {u"PU ROAD 7 PRIMARY SCHOOL 24/03/05/010"_s});
        row("street is st", false, u"hausa street"_s, {u"PU AFRICAN PRY. SCH. AGO HAUSA STR. 24/01/01/003"_s});
        row("saint is st", false, u"saint andrew anglican"_s, {u"PU ST. ANDREW'S ANGLICAN CHURCH 24/10/01/001"_s});
        row("roman finds arabic", false, u"festac i"_s, {u"WARD FESTAC 1 24/03/05"_s, u"WARD FESTAC II 24/03/06"_s});
        row("arabic finds roman", false, u"Festac 2"_s,
            {u"WARD FESTAC II 24/03/06"_s, u"PU 2ND AVENUE JUNCTION 24/03/06/001"_s});
        row("repeated names stay apart", false, u"open space"_s,
            {u"PU OPEN SPACE 24/01/02/001"_s, u"PU OPEN SPACE 24/01/02/002"_s});
        row("place before its units", false, u"ojodu"_s,
            {u"WARD OJODU/AGIDINGBI/OMOLE 24/10/01"_s, u"PU ST. ANDREW'S ANGLICAN CHURCH 24/10/01/001"_s,
             u"PU GOVT. COMP. COLLEGE "_s});
        row("unit without a code found by name", false, u"government comprehensive"_s, {u"PU GOVT. COMP. COLLEGE "_s});
        row("diacritics folded", false, u"Ọ̀jọ́du Omolé"_s, {u"WARD OJODU/AGIDINGBI/OMOLE 24/10/01"_s});
        row("every word must match", false, u"joseph hausa"_s, {});
        row("white space only", false, u" \t\u001F "_s, {});
        row("emoji and control characters", false, u"\U0001F5F3\uFE0F\u0007"_s, {});
        row("shipped: card code", true, u"24/01/01/001"_s, {u"PU ST. JOSEPH SECONDARY SCHOOL, MANGORO 24/01/01/001"_s});
        row("shipped: card code after its label", true, u"PU 24/17/01/001"_s,
            {u"PU AT LEFT SIDE OF BARRACK GATE OJO MILITARY CANTONMENT I 24/17/01/001"_s});
        row("shipped: ward by name, as the report misreads it", true, u"Ojodu"_s,
            {u"WARD OJODU/AGIDINGBI/OMOLE 24/11/02"_s});
        row("shipped: LGA before its wards", true, u"alimosho"_s, {u"LGA Alimosho 24/03"_s});
        row("shipped: a name as a voter types it", true, u"st joseph mangoro"_s,
            {u"PU ST. JOSEPH SECONDARY SCHOOL, MANGORO 24/01/01/001"_s});
        row("shipped: arabic ward number", true, u"festac 1"_s, {u"WARD FESTAC 1 24/04/02"_s});
        row("shipped: roman ward number", true, u"festac 2"_s, {u"WARD FESTAC II 24/04/03"_s});
    }
    void first_hits()
    {
        QFETCH(bool, shipped);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        const QList<UnitHit> hits = find_units(shipped ? m_shipped : m_fixture, query);
        QStringList got;
        for (const UnitHit& hit : hits.mid(0, qMax(1, int(expected.size()))))
            got << hit_text(hit);
        if (expected.isEmpty())
            QCOMPARE(got, QStringList());
        else
            QCOMPARE(got, expected);
    }

    // Mistyped words of the shipped data: none matches as typed, so every hit is a near match, and the first is the
    // place meant.
    void typos_find_near_matches_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("first");
        QTest::newRow("dropped letter") << u"alimosho primry"_s << u"PU ALIMOSHO PRIMARY SCHOOL I 24/03/10/025"_s;
        QTest::newRow("doubled letter") << u"surullere"_s << u"LGA Surulere 24/20"_s;
        QTest::newRow("swapped neighbours") << u"ikoyri"_s << u"WARD IKOYI I 24/08/08"_s;
        QTest::newRow("wrong letter") << u"festac estste"_s << u"PU OTEYI ESTATE 24/04/02/060"_s;
        QTest::newRow("two edits in a long word") << u"badagarry"_s << u"LGA Badagry 24/06"_s;
        QTest::newRow("two slips in a long unit word")
            << u"methodistt chruch"_s << u"PU IN FRONT OF METHODIST CHURCH AKOGUN STREET 24/02/03/034"_s;
    }
    void typos_find_near_matches()
    {
        QFETCH(QString, query);
        QFETCH(QString, first);
        const FindResult found = find_places(m_shipped, query, query_words(query), 50);
        QVERIFY(!found.hits.isEmpty());
        QCOMPARE(found.exact, 0);
        QCOMPARE(hit_text(found.hits[0]), first);
    }

    // Near matches only when the words as typed find few places, and always after them; words under four letters
    // are never taken for others.
    void near_matches_follow_exact_ones()
    {
        // One unit writes IKOYA; IKOTA, IKOYI and the like are one edit away and follow it.
        const FindResult few = find_places(m_shipped, u"ikoya"_s, query_words(u"ikoya"_s), 50);
        QVERIFY(few.exact >= 1 && few.exact < few.hits.size());
        for (qsizetype i = 0; i < few.hits.size(); ++i)
            QCOMPARE(search_words(few.hits[i].unit).contains(u"ikoya"_s), i < few.exact);
        // A common word finds plenty as typed: no near matches are added.
        const FindResult many = find_places(m_shipped, u"school"_s, query_words(u"school"_s), 50);
        QCOMPARE(many.exact, many.hits.size());
        QVERIFY(many.total > 1000);
        // "epx" is one letter from EPE, but too short to be read as a slip.
        QCOMPARE(find_places(m_shipped, u"epx"_s, query_words(u"epx"_s), 50).hits.size(), 0);
        // A typo far from every word still finds nothing.
        QCOMPARE(find_places(m_shipped, u"qqqqzz"_s, query_words(u"qqqqzz"_s), 50).hits.size(), 0);
    }

    // Everyday spellings and the data's own find each other both ways: each pair of queries gives the same first hit.
    void other_spellings_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("first");
        QTest::newRow("Shomolu") << u"shomolu"_s << u"LGA Somolu 24/19"_s;
        QTest::newRow("Somolu") << u"somolu"_s << u"LGA Somolu 24/19"_s;
        QTest::newRow("Ifako-Ijaiye") << u"Ifako-Ijaiye"_s << u"LGA Ifako-Ijaye 24/10"_s;
        QTest::newRow("Ifako-Ijaye") << u"Ifako-Ijaye"_s << u"LGA Ifako-Ijaye 24/10"_s;
        QTest::newRow("Ibeju-Lekki") << u"Ibeju-Lekki"_s << u"LGA Ibeju/Lekki 24/09"_s;
        QTest::newRow("Ibejulekki") << u"ibejulekki"_s << u"LGA Ibeju/Lekki 24/09"_s;
        QTest::newRow("Ibeju") << u"ibeju"_s << u"LGA Ibeju/Lekki 24/09"_s;
        QTest::newRow("Lekki") << u"lekki"_s << u"LGA Ibeju/Lekki 24/09"_s;
        QTest::newRow("Ajeromi-Ifelodun") << u"Ajeromi-Ifelodun"_s << u"LGA Ajeromi/Ifelodun 24/02"_s;
        QTest::newRow("Eti-Osa") << u"Eti-Osa"_s << u"LGA Eti-Osa 24/08"_s;
        QTest::newRow("Etiosa") << u"etiosa"_s << u"LGA Eti-Osa 24/08"_s;
        QTest::newRow("Oshodi-Isolo") << u"Oshodi-Isolo"_s << u"LGA Oshodi/Isolo 24/18"_s;
        QTest::newRow("Osodi, the Yoruba spelling") << u"Ọ̀ṣọ́dì"_s << u"LGA Oshodi/Isolo 24/18"_s;
        QTest::newRow("Amuwo Odofin") << u"Amuwo Odofin"_s << u"LGA Amuwo-Odofin 24/04"_s;
        QTest::newRow("Amuwoodofin") << u"amuwoodofin"_s << u"LGA Amuwo-Odofin 24/04"_s;
        QTest::newRow("Apapa-Iganmu") << u"Apapa-Iganmu"_s
                                      << u"WARD OLODAN ST. OLOJOWOU ST/ALH.DOGO OLATOKUNBO ST. IGANMU 24/05/06"_s;
        QTest::newRow("Ojodu") << u"ojodu"_s << u"WARD OJODU/AGIDINGBI/OMOLE 24/11/02"_s;
        QTest::newRow("Badagri") << u"badagri"_s << u"LGA Badagry 24/06"_s;
        QTest::newRow("Musin, the Yoruba spelling") << u"Mùṣìn"_s << u"LGA Mushin 24/16"_s;
    }
    void other_spellings()
    {
        QFETCH(QString, query);
        QFETCH(QString, first);
        const FindResult found = find_places(m_shipped, query, query_words(query), 50);
        QVERIFY(!found.hits.isEmpty());
        QCOMPARE(hit_text(found.hits[0]), first);
        QCOMPARE(found.exact, found.hits.size());
    }

    // In the data's own writing: IJAYE finds the units that write IJAIYE, and IJAIYE those that write IJAYE.
    void other_spellings_find_both_ways()
    {
        qsizetype ijaye = 0, ijaiye = 0;
        find_units(m_shipped, u"ijaye"_s, 1, &ijaye);
        find_units(m_shipped, u"ijaiye"_s, 1, &ijaiye);
        QCOMPARE(ijaye, ijaiye);
        const QList<UnitHit> hits = find_units(m_shipped, u"ijaye"_s, 20000);
        bool written_ijaiye = false;
        for (const UnitHit& hit : hits)
            written_ijaiye = written_ijaiye || hit.unit.contains(u"IJAIYE"_s);
        QVERIFY(written_ijaiye);
    }

    // A unit whose own name begins with the word comes before units that hold it inside a hyphenated compound, and
    // a whole word before a compound; ties keep tree order.
    void own_name_start_ranks_first_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("later");
        QTest::newRow("ikota") << u"ikota"_s << u"IKOTA PRY. SCH. I"_s << u"OKE-IKOTA"_s;
    }
    void own_name_start_ranks_first()
    {
        QFETCH(QString, query);
        QFETCH(QString, first);
        QFETCH(QString, later);
        const QList<UnitHit> hits = find_units(m_shipped, query);
        qsizetype first_at = -1, later_at = -1;
        for (qsizetype i = 0; i < hits.size(); ++i) {
            if (first_at < 0 && hits[i].unit == first)
                first_at = i;
            if (later_at < 0 && hits[i].unit.contains(later))
                later_at = i;
        }
        QVERIFY(first_at >= 0 && later_at >= 0);
        QVERIFY2(first_at < later_at,
                 qPrintable(u"%1 at %2, %3 at %4"_s.arg(first).arg(first_at).arg(later).arg(later_at)));
    }

    void hits_carry_their_place()
    {
        const QList<UnitHit> hits = find_units(m_fixture, u"24/10/01/001"_s);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0].lga, u"Ikeja"_s);
        QCOMPARE(hits[0].ward, u"OJODU/AGIDINGBI/OMOLE"_s);
        const auto place = unit_of_code(m_fixture, u"24 10 01 001"_s);
        QVERIFY(place);
        QCOMPARE(place->unit_position, 0);
        QCOMPARE(code_of_place(m_fixture, u"Ikeja"_s, u"OJODU/AGIDINGBI/OMOLE"_s, 1), QString());
        QCOMPARE(code_of_place(m_fixture, u"Ikeja"_s, u"OJODU/AGIDINGBI/OMOLE"_s), u"24/10/01"_s);
        QCOMPARE(code_of_place(m_fixture, u"Agege"_s), u"24/01"_s);
        QVERIFY(!unit_of_code(m_fixture, u"24/01/01/099"_s));
    }

    void limits_and_totals()
    {
        qsizetype total = 0;
        const QList<UnitHit> hits = find_units(m_shipped, u"24/03"_s, 50, &total);
        QCOMPARE(hits.size(), 50);
        QCOMPARE(hits[0].kind, u"LGA"_s);
        // Alimosho: the LGA, its wards and its 1545 units.
        QVERIFY(total > 1545);
        QCOMPARE(find_units(m_shipped, u"st"_s, 0).size(), 0);
    }

    void hostile_queries_answer()
    {
        const QString huge = QString(10000, u'a');
        QCOMPARE(find_units(m_shipped, huge).size(), 0);
        QString many_words;
        for (int i = 0; i < 2000; ++i)
            many_words += u"st "_s;
        QVERIFY(!find_units(m_shipped, many_words).isEmpty());
        QCOMPARE(find_units(m_shipped, QString(5000, u'\u0001')).size(), 0);
        QCOMPARE(find_units(UnitIndex(), u"24/01/01/001"_s).size(), 0);
        QCOMPARE(find_units(UnitIndex(), u"ikeja"_s).size(), 0);
    }

    // Only the start of a query is read; a character at the limit is read whole or not at all.
    void only_the_start_of_a_query_is_read()
    {
        const QString padding(QUERY_READ_LIMIT, u' ');
        QCOMPARE(find_units(m_fixture, u"st joseph"_s + padding + u"zzzz"_s).size(), 1);
        QCOMPARE(query_words(u"mangoro"_s + padding), QStringList{u"mangoro"_s});

        const QString emoji_at_limit = QString(QUERY_READ_LIMIT - 1, u'a') + u"\U0001D400b"_s; // MATHEMATICAL BOLD A
        QCOMPARE(query_read_part(emoji_at_limit).size(), QUERY_READ_LIMIT - 1);
        QCOMPARE(query_words(emoji_at_limit), QStringList{QString(QUERY_READ_LIMIT - 1, u'a')});
        const QString emoji_before_limit = QString(QUERY_READ_LIMIT - 2, u'a') + u"\U0001D400b"_s;
        QCOMPARE(query_read_part(emoji_before_limit).size(), QUERY_READ_LIMIT);
        QCOMPARE(query_words(emoji_before_limit), QStringList{QString(QUERY_READ_LIMIT - 2, u'a') + u'a'});
        QCOMPARE(query_read_part(u"short"_s), u"short"_s);
    }

    // The fold decomposes character by character; its words are those of the whole text's decomposition.
    void fold_matches_whole_text_decomposition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << u"St. JOSEPH, Mangoro 24"_s;
        QTest::newRow("yoruba precomposed and combining") << u"Ìpàdé àwọn olùdìbò ní ilé-ẹ̀kọ́ \u00E0 \u0301 Ṣàngó"_s;
        QTest::newRow("marks stacked out of canonical order") << u"o\u0301\u0323\u0300 e\u0323\u0301"_s;
        QTest::newRow("compatibility forms") << u"\uFB01re \u216B \uFF21\uFF22 \u2460 \u00BD"_s;
        QTest::newRow("hangul") << u"\uD55C\uAD6D \u1100\u1161"_s;
        QTest::newRow("outside the BMP") << u"\U0001D400\U0001D401 \U0001F5F3\uFE0F x"_s;
        QTest::newRow("lone surrogates and marks alone") << u"\xD800 a\xDC00"
                                                            u"b \u0301\u0301"_s;
        QTest::newRow("case folding") << u"STRAẞE \u0130stanbul \u03A3\u039F\u03A3"_s;
    }
    void fold_matches_whole_text_decomposition()
    {
        QFETCH(QString, text);
        QString reference = text.normalized(QString::NormalizationForm_KD);
        reference.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
        reference = reference.toCaseFolded();
        QStringList expected;
        QString word;
        for (const QChar c : std::as_const(reference) + u' ') {
            if (c.isLetterOrNumber() || c.isSurrogate())
                word += c;
            else if (!word.isEmpty())
                expected << std::exchange(word, QString());
        }
        QCOMPARE(search_words(text), expected);
        QCOMPARE(query_words(text), expected);
    }

    // An LGA's and a ward's codes are their own units' codes, most of them: one unit coded wrongly (an Agege unit
    // coded 24/99/99/999), even first in its ward, neither takes them away nor hides the unit.
    void one_miscoded_unit_leaves_its_places_codes_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the LGA's code") << u"24/01"_s
                                        << QStringList{u"LGA Agege 24/01"_s, u"WARD ISALE/IDIMANGORO 24/01/01"_s,
                                                       u"WARD OKEKOTO 24/01/02"_s};
        QTest::newRow("the ward's code") << u"24/01/01"_s
                                         << QStringList{u"WARD ISALE/IDIMANGORO 24/01/01"_s,
                                                        u"PU FIRST 24/01/01/001"_s};
        QTest::newRow("a ward of one good unit and one bad")
            << u"24/01/02"_s << QStringList{u"WARD OKEKOTO 24/01/02"_s, u"PU THIRD 24/01/02/001"_s};
        QTest::newRow("the unit's own code") << u"24/99/99/999"_s << QStringList{u"PU MISCODED 24/99/99/999"_s};
        QTest::newRow("no LGA has the unit's prefix") << u"24/99"_s << QStringList{u"PU MISCODED 24/99/99/999"_s};
    }
    void one_miscoded_unit_leaves_its_places_codes()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        QJsonArray records;
        const auto add = [&records](const QString& ward, const QString& unit, const QString& code) {
            records.append(QJsonObject{
                {u"lga_name"_s, u"AGEGE"_s}, {u"ward_name"_s, ward}, {u"pu_name"_s, unit}, {u"pu_code"_s, code}});
        };
        add(u"ISALE/IDIMANGORO"_s, u"MISCODED"_s, u"24/99/99/999"_s);
        add(u"ISALE/IDIMANGORO"_s, u"FIRST"_s, u"24/01/01/001"_s);
        add(u"ISALE/IDIMANGORO"_s, u"SECOND"_s, u"24/01/01/002"_s);
        add(u"OKEKOTO"_s, u"OTHER"_s, u"24/98/02/001"_s);
        add(u"OKEKOTO"_s, u"THIRD"_s, u"24/01/02/001"_s);
        QFile file(m_dir.filePath(u"miscoded.json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(records).toJson());
        file.close();
        const UnitIndex index = build_unit_index(file.fileName());
        QStringList got;
        for (const UnitHit& hit : find_units(index, query).mid(0, expected.size()))
            got << hit_text(hit);
        QCOMPARE(got, expected);
        QCOMPARE(code_of_place(index, u"Agege"_s), u"24/01"_s);
        QCOMPARE(code_of_place(index, u"Agege"_s, u"ISALE/IDIMANGORO"_s), u"24/01/01"_s);
    }

    void unreadable_file_gives_empty_index()
    {
        QCOMPARE(build_unit_index(m_dir.filePath(u"absent.json"_s)).unit_count(), 0);
        QFile bom(m_dir.filePath(u"bom.json"_s));
        QVERIFY(bom.open(QIODevice::WriteOnly));
        bom.write("\xEF\xBB\xBF" + fixture_json());
        bom.close();
        QCOMPARE(build_unit_index(bom.fileName()).unit_count(), 0);
    }

    // Every unit of the shipped database is found first, and alone, by its own code in two writings; the loader's
    // packed codes follow the model's order (each is the code the file gives its unit, read here on its own).
    void every_code_finds_its_unit()
    {
        const QString path = QStringLiteral(VANTREL_RESOURCES "/lagos_data.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QMultiHash<QString, QString> written; // "ward|unit" -> the file's code text
        for (const QJsonValue& record : QJsonDocument::fromJson(file.readAll()).array())
            written.insert(record[u"ward_name"_s].toString() + u'|' + record[u"pu_name"_s].toString(),
                           record[u"pu_code"_s].toString());
        std::vector<PackedCode> codes;
        const RegistryModel data = load_registry_file(path, &codes);
        int checked = 0;
        for (const auto& lga : data) {
            for (const auto& ward : lga.second) {
                for (const QString& unit : ward.second) {
                    QVERIFY(size_t(checked) < codes.size());
                    const QString code = code_text(codes[size_t(checked)]);
                    QVERIFY2(written.values(ward.first + u'|' + unit).contains(code), qPrintable(code));
                    const QList<UnitHit> hits = find_units(m_shipped, code);
                    QCOMPARE(hits.size(), 1);
                    QCOMPARE(hits[0].code, code);
                    QCOMPARE(hits[0].unit, unit);
                    QCOMPARE(hits[0].ward, ward.first);
                    QCOMPARE(hits[0].lga, lga.first);
                    QCOMPARE(find_units(m_shipped, QString(code).remove(u'/')).value(0).code, code);
                    ++checked;
                }
            }
        }
        QCOMPARE(checked, 13325);
        QCOMPARE(codes.size(), size_t(checked));
    }
};

QTEST_GUILESS_MAIN(TestUnitIndex)
#include "tst_unit_index.moc"

#include "data/database_loader.h"
#include "data/unit_index.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

    void unreadable_file_gives_empty_index()
    {
        QCOMPARE(build_unit_index(m_dir.filePath(u"absent.json"_s)).unit_count(), 0);
        QFile bom(m_dir.filePath(u"bom.json"_s));
        QVERIFY(bom.open(QIODevice::WriteOnly));
        bom.write("\xEF\xBB\xBF" + fixture_json());
        bom.close();
        QCOMPARE(build_unit_index(bom.fileName()).unit_count(), 0);
    }

    // Every unit of the shipped database is found first, and alone, by its own code in two writings.
    void every_code_finds_its_unit()
    {
        RegistryModel codes;
        const RegistryModel data = load_registry_file(QStringLiteral(VANTREL_RESOURCES "/lagos_data.json"), &codes);
        int checked = 0;
        for (const auto& lga : codes) {
            for (const auto& ward : lga.second) {
                const QStringList& units = *data.find(lga.first)->find(ward.first);
                for (qsizetype i = 0; i < ward.second.size(); ++i) {
                    const QString code = ward.second[i];
                    const QList<UnitHit> hits = find_units(m_shipped, code);
                    QCOMPARE(hits.size(), 1);
                    QCOMPARE(hits[0].code, code);
                    QCOMPARE(hits[0].unit, units[i]);
                    QCOMPARE(hits[0].ward, ward.first);
                    QCOMPARE(hits[0].lga, lga.first);
                    QCOMPARE(find_units(m_shipped, QString(code).remove(u'/')).value(0).code, code);
                    ++checked;
                }
            }
        }
        QCOMPARE(checked, 13325);
    }
};

QTEST_GUILESS_MAIN(TestUnitIndex)
#include "tst_unit_index.moc"

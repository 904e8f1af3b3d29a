#include "data/data_manifest.h"
#include "data/occupiers_file.h"
#include "data/reference_tables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shipped(const QString& name)
{
    return QString::fromUtf8(VANTREL_RESOURCES) + u'/' + name;
}

QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    if (!bytes.contains(from))
        qFatal("the fixture has no %s", from.constData());
    return bytes.replace(from, to);
}

} // namespace

class TestDataUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_made = 0;

    QString next_folder() { return m_dir.filePath(QString::number(++m_made)); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void a_manifest_reads_into_its_fields()
    {
        const QByteArray hash(64, 'a');
        QString error;
        const auto manifest = parse_manifest("vantrel-data-update\t1\npublisher\tINEC data desk\nas_of\t2026-05-31\n"
                                             "serial\t18446744073709551615\nnote\tNew polling days\n"
                                             "file\twards.tsv\t" +
                                                 hash +
                                                 "\nsource\twards.tsv\t2026-05\tCommission notice\nfile\t"
                                                 "elections.tsv\t" +
                                                 hash + "\n",
                                             &error);
        QVERIFY2(manifest, qPrintable(error));
        QCOMPARE(manifest->publisher, u"INEC data desk"_s);
        QCOMPARE(manifest->as_of, QDate(2026, 5, 31));
        QCOMPARE(manifest->serial, Q_UINT64_C(18446744073709551615));
        QCOMPARE(manifest->note, u"New polling days"_s);
        QCOMPARE(manifest->files.size(), 2);
        QCOMPARE(manifest->files[0].name, u"wards.tsv"_s);
        QCOMPARE(manifest->files[1].name, u"elections.tsv"_s);
        QCOMPARE(manifest->files[1].sha256, QString::fromLatin1(hash));
        QCOMPARE(manifest->sources.size(), 1);
        QCOMPARE(manifest->sources[u"wards.tsv"_s].as_of, QDate(2026, 5, 1));
        QVERIFY(manifest->sources[u"wards.tsv"_s].month_only);
        QCOMPARE(manifest->sources[u"wards.tsv"_s].text, u"Commission notice"_s);
    }

    void a_manifest_is_read_strictly_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error"); // empty: it parses

        const QByteArray head = "vantrel-data-update\t1\npublisher\tP\nas_of\t2026-06-01\nserial\t1\n";
        const QByteArray file = "file\telections.tsv\t" + QByteArray(64, '0') + '\n';
        QTest::newRow("smallest") << head + file << QString();
        QTest::newRow("source dated to the day") << head + file + "source\telections.tsv\t2026-02-26\tINEC\n"
                                                 << QString();
        QTest::newRow("empty") << QByteArray() << u"line 1: the file is empty"_s;
        QTest::newRow("no final line feed") << head + file.chopped(1) << u"line 5: the last line is cut short"_s;
        QTest::newRow("carriage return") << replaced(head, "\tP\n", "\tP\r\n") + file << u"line 2: a carriage return"_s;
        QTest::newRow("control character")
            << replaced(head, "\tP\n", "\tP\x01\n") + file << u"line 2: a control character"_s;
        QTest::newRow("not UTF-8") << replaced(head, "\tP\n", "\tP\xff\n") + file << u"line 2: not valid UTF-8"_s;
        QTest::newRow("empty line") << head + '\n' + file << u"line 5: an empty line"_s;
        QTest::newRow("another format version")
            << replaced(head, "update\t1", "update\t2") + file << u"line 1: not \"vantrel-data-update"_s;
        QTest::newRow("header out of order")
            << "vantrel-data-update\t1\nas_of\t2026-06-01\npublisher\tP\nserial\t1\n" + file
            << u"line 2: publisher expected"_s;
        QTest::newRow("header cut short")
            << "vantrel-data-update\t1\npublisher\tP\n"_ba << u"line 3: the header ends early"_s;
        QTest::newRow("empty publisher") << replaced(head, "\tP\n", "\t \n") + file
                                         << u"line 2: field 2 of publisher is empty"_s;
        QTest::newRow("a tab in the publisher")
            << replaced(head, "\tP\n", "\tP\tQ\n") + file << u"line 2: 3 fields instead of 2"_s;
        QTest::newRow("no such day") << replaced(head, "2026-06-01", "2026-02-30") + file
                                     << u"line 3: as_of is not a day"_s;
        QTest::newRow("year before 2000")
            << replaced(head, "2026-06-01", "1999-06-01") + file << u"line 3: as_of is not a day"_s;
        QTest::newRow("month only for as_of")
            << replaced(head, "2026-06-01", "2026-06") + file << u"line 3: as_of is not a day"_s;
        QTest::newRow("serial with a leading zero")
            << replaced(head, "serial\t1", "serial\t01") + file << u"line 4: serial is not a whole number"_s;
        QTest::newRow("serial with a sign")
            << replaced(head, "serial\t1", "serial\t+1") + file << u"line 4: serial is not a whole number"_s;
        QTest::newRow("serial past 64 bits") << replaced(head, "serial\t1", "serial\t18446744073709551616") + file
                                             << u"line 4: serial is not a whole number"_s;
        QTest::newRow("note after a file line") << head + file + "note\tlate\n" << u"line 6: note out of place"_s;
        QTest::newRow("note twice") << head + "note\ta\nnote\tb\n" + file << u"line 6: note out of place"_s;
        QTest::newRow("serial again") << head + file + "serial\t2\n" << u"line 6: serial out of place"_s;
        QTest::newRow("no file") << head << u"line 5: no file line"_s;
        QTest::newRow("unknown file name") << head + replaced(file, "elections.tsv", "candidates.tsv")
                                           << u"line 5: unknown file name \"candidates.tsv\""_s;
        QTest::newRow("file twice") << head + file + file << u"line 6: elections.tsv listed twice"_s;
        QTest::newRow("upper-case hash") << head + "file\telections.tsv\t" + QByteArray(64, 'A') + '\n'
                                         << u"line 5: the SHA-256 of elections.tsv"_s;
        QTest::newRow("short hash") << head + "file\telections.tsv\t" + QByteArray(63, 'a') + '\n'
                                    << u"line 5: the SHA-256 of elections.tsv"_s;
        QTest::newRow("source without its file") << head + "source\twards.tsv\t2026-05\tINEC\n" + file
                                                 << u"line 5: a source for wards.tsv, which has no file line"_s;
        QTest::newRow("source twice") << head + file +
                                             "source\telections.tsv\t2026-05\tA\n"
                                             "source\telections.tsv\t2026-05\tB\n"
                                      << u"line 7: a second source for elections.tsv"_s;
        QTest::newRow("source month 13") << head + file + "source\telections.tsv\t2026-13\tA\n"
                                         << u"line 6: the date of elections.tsv's source"_s;
        QTest::newRow("unknown line kind") << head + file + "signature\tx\n" << u"line 6: unknown line kind"_s;
        QTest::newRow("over 64 KiB") << head + file + QByteArray(MAX_MANIFEST_SIZE, 'x')
                                     << u"line 1: the file is larger than"_s;
    }

    void a_manifest_is_read_strictly()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QString got;
        const auto manifest = parse_manifest(text, &got);
        if (error.isEmpty()) {
            QVERIFY2(manifest, qPrintable(got));
        } else {
            QVERIFY(!manifest);
            QVERIFY2(got.startsWith(u"MANIFEST, "_s) && got.contains(error), qPrintable(got));
        }
    }

    // The shipped table and the holders compiled into the offices tables say the same, row for row.
    void the_shipped_occupiers_are_the_offices_tables()
    {
        const OccupierTable table = load_occupiers(shipped(u"occupiers.tsv"_s));
        QVERIFY2(table.ok(), qPrintable(table.error));
        QStringList from_file, compiled;
        for (const OccupierRow& row : table.rows)
            from_file << QString::number(row.category) + u'|' + row.office + u'|' + row.occupier;
        for (qsizetype category = 0; category < ELECTIVE_HIERARCHY.size(); ++category)
            for (const OfficeRole& role : ELECTIVE_HIERARCHY[category].roles)
                compiled << QString::number(category) + u'|' + role.Office + u'|' + role.Occupier;
        QCOMPARE(from_file, compiled);
    }

    void an_occupiers_table_names_every_role_once_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("error");
        const QByteArray agege = "2\tAgege\tHon. Hammed Adewale (APC)\n";
        QTest::newRow("unknown office") << agege << replaced(agege, "Agege", "Agege North")
                                        << u"line 7: \"Agege North\" is no office of category 2"_s;
        QTest::newRow("office of another category")
            << agege << replaced(agege, "2\t", "3\t") << u"line 7: \"Agege\" is no office of category 3"_s;
        QTest::newRow("row twice") << agege << agege + agege << u"line 8: \"Agege\" a second time in category 2"_s;
        QTest::newRow("row missing") << agege << QByteArray() << u"no row for \"Agege\" of category 2"_s;
        QTest::newRow("category past 5") << agege << replaced(agege, "2\t", "6\t")
                                         << u"line 7: category \"6\" is not a digit 0 to 5"_s;
        QTest::newRow("no occupier") << agege << "2\tAgege\t \n"_ba << u"line 7: no occupier for \"Agege\""_s;
        QTest::newRow("another header") << "category\toffice\toccupier\n"_ba
                                        << "category\toffice\tholder\n"_ba
                                        << u"line 1: not the header of an occupiers table"_s;
    }

    void an_occupiers_table_names_every_role_once()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, error);
        const QString path = next_folder() + u"-occupiers.tsv"_s;
        QVERIFY(write_bytes(path, replaced(read_bytes(shipped(u"occupiers.tsv"_s)), from, to)));
        const OccupierTable table = load_occupiers(path);
        QVERIFY(!table.ok());
        QVERIFY(table.rows.isEmpty());
        QVERIFY2(table.error.contains(error), qPrintable(table.error));
    }
};

QTEST_GUILESS_MAIN(TestDataUpdate)
#include "tst_data_update.moc"

#include "notes/notes_format.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    // --- the export a note at a time ----------------------------------------------------------------------------

    void export_a_note_at_a_time_data()
    {
        QTest::addColumn<QStringList>("flat");    // key, note, key, note, ...
        QTest::addColumn<QStringList>("refused"); // the keys the format cannot carry
        const QString ikeja = u"\U0001F4C2 Ikeja"_s;
        const QString epe = u"\U0001F4C2 Epe > \U0001F4CD Ward 1"_s;
        QTest::newRow("one note") << QStringList{ikeja, u"hall"_s} << QStringList{};
        QTest::newRow("multi-line notes") << QStringList{ikeja, u"a\n\nb"_s, epe, u"c"_s} << QStringList{};
        QTest::newRow("a line break in a name")
            << QStringList{ikeja, u"a"_s, epe + u"\nBerger"_s, u"b"_s, epe, u"c"_s} << QStringList{epe + u"\nBerger"_s};
        QTest::newRow("white space at a name's end, first and last")
            << QStringList{ikeja + u" "_s, u"a"_s, epe, u"b"_s, epe + u"\t"_s, u"c"_s}
            << QStringList{ikeja + u" "_s, epe + u"\t"_s};
        QTest::newRow("nothing carried") << QStringList{ikeja + u"\r"_s, u"a"_s} << QStringList{ikeja + u"\r"_s};
    }
    // Each note added in turn leaves the text of the carried ones so far, numbered among themselves, as
    // format_notes_export gives it; the rest are named in order.
    void export_a_note_at_a_time()
    {
        QFETCH(QStringList, flat);
        QFETCH(QStringList, refused);
        NotesStore store;
        for (qsizetype i = 0; i + 1 < flat.size(); i += 2)
            store[flat[i]] = flat[i + 1];
        NotesExport exported(store);
        store[u"\U0001F4C2 Later"_s] = u"added after"_s; // the export keeps the notes of its moment

        NotesStore carried_so_far;
        QStringList refused_so_far;
        for (qsizetype i = 0; i < exported.notes().size(); ++i) {
            QVERIFY(!exported.complete());
            exported.add_next();
            const auto& [key, note] = exported.notes().at(i);
            if (refused.contains(key))
                refused_so_far << key;
            else
                carried_so_far[key] = note;
            QCOMPARE(exported.text(), format_notes_export(carried_so_far));
            QCOMPARE(exported.left_out(), refused_so_far);
            QVERIFY(exported.carried() == carried_so_far);
        }
        QVERIFY(exported.complete());
        QCOMPARE(exported.notes().size(), flat.size() / 2);
        exported.add_next(); // nothing is left: no change
        exported.add_all();
        QCOMPARE(exported.text(), format_notes_export(carried_so_far));
        QCOMPARE(exported.left_out(), refused);
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"

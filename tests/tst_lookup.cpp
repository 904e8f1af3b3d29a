// The find engine's reading of text on its own: folding, words, edit distance, and the other writings of words.
#include "lookup/spellings.h"
#include "lookup/words.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestLookup : public QObject
{
    Q_OBJECT

private slots:
    void fold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("ascii keeps its punctuation") << u"St. JOSEPH, Mangoro 24"_s << u"st. joseph, mangoro 24"_s;
        // Ọ and ọ with tone marks as precomposed letters and combining marks, ṣ precomposed.
        QTest::newRow("yoruba letters") << u"\u1ECC\u0300\u1E63\u1ECD\u0301d\u00EC"_s << u"osodi"_s;
        QTest::newRow("combining marks after ascii") << u"Ile\u0301-E\u0323\u0300ko\u0323\u0301"_s << u"ile-eko"_s;
        QTest::newRow("marks stacked out of canonical order") << u"o\u0301\u0323\u0300"_s << u"o"_s;
        QTest::newRow("ascii, then not, then upper case") << u"ABC\u00E9 DEF"_s << u"abce def"_s;
        QTest::newRow("compatibility forms")
            << u"\uFB01re \u216B \uFF21\uFF22 \u2460 \u00BD"_s << u"fire xii ab 1 1\u20442"_s;
        // Simple case folding, a character for a character: capital sharp s becomes ß, not ss.
        QTest::newRow("case folding beyond ascii")
            << u"STRA\u1E9EE \u0130stanbul \u03A3\u039F\u03A3"_s << u"stra\u00DFe istanbul \u03C3\u03BF\u03C3"_s;
    }
    void fold()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(::fold(text), folded);
        // A reused buffer holds the fold alone, whatever it held before.
        QString reused = u"A LONGER TEXT ALREADY IN THE BUFFER \u00E9"_s;
        fold_into(text, reused);
        QCOMPARE(reused, folded);
    }

    void search_words_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("nothing but separators") << u" -/.,'\t"_s << QStringList();
        QTest::newRow("punctuation and hyphens split")
            << u"ST. ANDREW'S CHURCH, OKE-IKOTA"_s
            << QStringList{u"st"_s, u"andrew"_s, u"s"_s, u"church"_s, u"oke"_s, u"ikota"_s};
        QTest::newRow("a code's parts") << u"24/01/01/001"_s << QStringList{u"24"_s, u"01"_s, u"01"_s, u"001"_s};
        QTest::newRow("folded before split")
            << u"\u1ECC\u0300j\u1ECD\u0301du/Omol\u00E9"_s << QStringList{u"ojodu"_s, u"omole"_s};
        QTest::newRow("no-break space, tab and line break")
            << u"a\u00A0b\tc\n d"_s << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        // A letter outside the BMP folds to its plain form; a symbol there stays a word of its own, its variation
        // selector (a mark) dropped.
        QTest::newRow("outside the BMP") << u"\U0001D400\U0001D401 \U0001F5F3\uFE0F vote"_s
                                         << QStringList{u"ab"_s, u"\U0001F5F3"_s, u"vote"_s};
    }
    void search_words()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QCOMPARE(::search_words(text), words);
    }

    void within_edits_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("within");
        QTest::newRow("same word, no edit allowed") << u"ikeja"_s << u"ikeja"_s << 0 << true;
        QTest::newRow("both empty") << QString() << QString() << 0 << true;
        QTest::newRow("a substitution, none allowed") << u"primary"_s << u"primery"_s << 0 << false;
        QTest::newRow("a substitution") << u"primary"_s << u"primery"_s << 1 << true;
        QTest::newRow("an insertion") << u"school"_s << u"schoool"_s << 1 << true;
        QTest::newRow("a deletion") << u"methodist"_s << u"methdist"_s << 1 << true;
        QTest::newRow("neighbours swapped are one edit") << u"church"_s << u"chruch"_s << 1 << true;
        QTest::newRow("letters swapped across one are two") << u"abcd"_s << u"cbad"_s << 1 << false;
        QTest::newRow("letters swapped across one, two allowed") << u"abcd"_s << u"cbad"_s << 2 << true;
        QTest::newRow("two swaps, one allowed") << u"methodist"_s << u"mehtodits"_s << 1 << false;
        QTest::newRow("two swaps, two allowed") << u"methodist"_s << u"mehtodits"_s << 2 << true;
        QTest::newRow("two deletions, two allowed") << u"comprehensive"_s << u"comprehnsiv"_s << 2 << true;
        QTest::newRow("lengths further apart than allowed") << u"ab"_s << u"abcd"_s << 1 << false;
        QTest::newRow("from nothing") << QString() << u"ab"_s << 2 << true;
        QTest::newRow("the longest word compared") << QString(63, u'a') << QString(63, u'a') << 0 << true;
        QTest::newRow("longer words never") << QString(64, u'a') << QString(64, u'a') << 2 << false;
    }
    void within_edits()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, max);
        QFETCH(bool, within);
        QCOMPARE(::within_edits(code_units(a), code_units(b), max), within);
        QCOMPARE(::within_edits(code_units(b), code_units(a), max), within);
    }

    void edits_allowed_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("edits");
        QTest::newRow("three letters") << 3 << 0;
        QTest::newRow("four letters") << 4 << 1;
        QTest::newRow("seven letters") << 7 << 1;
        QTest::newRow("eight letters") << 8 << 2;
        QTest::newRow("twenty letters") << 20 << 2;
    }
    void edits_allowed()
    {
        QFETCH(int, length);
        QFETCH(int, edits);
        QCOMPARE(::edits_allowed(length), edits);
    }
    void spelling_of_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("read_as");
        QTest::newRow("everyday spelling") << u"shomolu"_s << QStringList{u"somolu"_s};
        QTest::newRow("one word for two") << u"etiosa"_s << QStringList{u"eti"_s, u"osa"_s};
        QTest::newRow("yoruba s for sh") << u"osodi"_s << QStringList{u"oshodi"_s};
        QTest::newRow("the data's own spelling") << u"somolu"_s << QStringList();
        QTest::newRow("any other word") << u"lagos"_s << QStringList();
    }
    void spelling_of()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, read_as);
        QCOMPARE(::spelling_of(word), read_as);
    }

    void abbreviation_groups_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("short and long") << u"pry"_s << u"primary"_s << true;
        QTest::newRow("two short forms") << u"jct"_s << u"junc"_s << true;
        QTest::newRow("st for street") << u"st"_s << u"street"_s << true;
        QTest::newRow("st for saint") << u"st"_s << u"saint"_s << true;
        QTest::newRow("different words") << u"sch"_s << u"street"_s << false;
    }
    void abbreviation_groups()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        const int group = abbreviation_group(a);
        QVERIFY(group >= 0 && group < abbreviation_group_count());
        QVERIFY(abbreviation_group(b) >= 0);
        QCOMPARE(abbreviation_group(b) == group, same);
        QStringList forms;
        for (std::u16string_view form : abbreviation_forms(group))
            forms << QStringView(form).toString();
        QVERIFY(forms.contains(a));
        QCOMPARE(forms.contains(b), same);
        QCOMPARE(abbreviation_group(u"ikeja"_s), -1);
    }

    void numeral_value_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("value");
        QTest::newRow("digit") << u"1"_s << 1;
        QTest::newRow("leading zero") << u"07"_s << 7;
        QTest::newRow("highest digits") << u"39"_s << 39;
        QTest::newRow("beyond the highest") << u"40"_s << 0;
        QTest::newRow("zero") << u"0"_s << 0;
        QTest::newRow("digits and letters") << u"2nd"_s << 0;
        QTest::newRow("roman one") << u"i"_s << 1;
        QTest::newRow("roman four") << u"iv"_s << 4;
        QTest::newRow("roman fourteen") << u"xiv"_s << 14;
        QTest::newRow("highest roman") << u"xxxix"_s << 39;
        QTest::newRow("roman forty") << u"xl"_s << 0;
        QTest::newRow("not a roman numeral") << u"iiii"_s << 0;
        QTest::newRow("a word") << u"vill"_s << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void numeral_value()
    {
        QFETCH(QString, word);
        QFETCH(int, value);
        QCOMPARE(::numeral_value(word), value);
    }
};

QTEST_GUILESS_MAIN(TestLookup)
#include "tst_lookup.moc"

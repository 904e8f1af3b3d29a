#include "civic/candidates.h"
#include "civic/elections.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The candidates list: read as strictly as the calendar it refers to, so that a voter sees the whole published list
// or none of it.

namespace {

const QByteArray HEADER = "election\tseat\toffice\tparty\tcandidate\trunning_mate\tnote\tsource\n";
const QByteArray PRESIDENTIAL = "presidential_and_national_assembly";
const QByteArray GOVERNORSHIP = "governorship_and_state_assembly";

QByteArray row(const QByteArray& election, const QByteArray& seat, const QByteArray& office, const QByteArray& party,
               const QByteArray& name, const QByteArray& mate = {}, const QByteArray& note = {},
               const QByteArray& source = "INEC final list, 2026-10-01")
{
    return election + '\t' + seat + '\t' + office + '\t' + party + '\t' + name + '\t' + mate + '\t' + note + '\t' +
           source + '\n';
}

const QByteArray GOOD =
    HEADER + row(GOVERNORSHIP, "governor", {}, "PDP", "Ms. B Candidate", "Mr. D Deputy") +
    row(GOVERNORSHIP, "governor", {}, "APC", "Mr. A Candidate", "Dr. C Deputy", "Candidacy before the court") +
    row(GOVERNORSHIP, "state_assembly", "Ojo I", "LP", "Mrs. E Member") +
    row(PRESIDENTIAL, "senate", "Lagos West Senatorial District", "A-1", "Sen. F Hopeful") +
    row(PRESIDENTIAL, "president", {}, "APC", "Mr. G President", "Mr. H Vice");

} // namespace

class TestCandidates : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    ElectionCalendar m_calendar;

    QString write(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(u"candidates.tsv"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write the list");
        return path;
    }

private slots:
    void initTestCase()
    {
        m_calendar = load_elections(QString::fromUtf8(VANTREL_RESOURCES) + u"/elections.tsv"_s);
        QVERIFY2(m_calendar.ok(), qPrintable(m_calendar.error()));
    }

    void a_good_list_is_read_and_sorted_by_party_per_seat()
    {
        const CandidateList list = load_candidates(write(GOOD), m_calendar);
        QVERIFY2(list.known, qPrintable(list.error));
        QVERIFY(list.error.isEmpty());
        QCOMPARE(list.candidates.size(), 5);
        QCOMPARE(list.candidates.first().party, u"PDP"_s); // file order kept

        const QList<Candidate> governor = candidates_for(list, QString::fromUtf8(GOVERNORSHIP), u"governor"_s, {});
        QCOMPARE(governor.size(), 2);
        QCOMPARE(candidate_line(governor[0]), u"APC - Mr. A Candidate (running mate: Dr. C Deputy)"_s);
        QCOMPARE(governor[0].note, u"Candidacy before the court"_s);
        QCOMPARE(candidate_line(governor[1]), u"PDP - Ms. B Candidate (running mate: Mr. D Deputy)"_s);
        QCOMPARE(candidates_for(list, QString::fromUtf8(GOVERNORSHIP), u"state_assembly"_s, u"Ojo I"_s).size(), 1);
        // A seat the list has no row for, and a constituency of another seat.
        QVERIFY(candidates_for(list, QString::fromUtf8(GOVERNORSHIP), u"state_assembly"_s, u"Ojo II"_s).isEmpty());
        QVERIFY(
            candidates_for(list, QString::fromUtf8(PRESIDENTIAL), u"house_of_representatives"_s, u"Ojo"_s).isEmpty());
    }

    void no_file_is_no_list_and_no_fault()
    {
        const CandidateList list = load_candidates(m_dir.filePath(u"absent.tsv"_s), m_calendar);
        QVERIFY(!list.known);
        QVERIFY(list.error.isEmpty());
        QVERIFY(list.candidates.isEmpty());
    }

    void a_bad_list_is_refused_whole_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good_row = row(GOVERNORSHIP, "governor", {}, "APC", "Mr. A Candidate");
        QTest::newRow("unknown election") << HEADER + good_row + row("by_election_2027", "senate", {}, "APC", "X")
                                          << u"line 3: no election \"by_election_2027\""_s;
        QTest::newRow("seat not on that election's ballot")
            << HEADER + row(GOVERNORSHIP, "senate", "Lagos West Senatorial District", "APC", "X")
            << u"line 2: the governorship_and_state_assembly election has no seat \"senate\""_s;
        QTest::newRow("unknown office") << HEADER + row(GOVERNORSHIP, "state_assembly", "Ojo III", "APC", "X")
                                        << u"line 2: no state_assembly office \"Ojo III\""_s;
        QTest::newRow("office of another tier")
            << HEADER + row(PRESIDENTIAL, "house_of_representatives", "Ojo I", "APC", "X")
            << u"no house_of_representatives office \"Ojo I\""_s;
        QTest::newRow("office on the governorship") << HEADER + row(GOVERNORSHIP, "governor", "Ojo", "APC", "X")
                                                    << u"line 2: an office for the governor seat"_s;
        QTest::newRow("party twice for one seat") << HEADER + good_row + row(GOVERNORSHIP, "governor", {}, "APC", "Y")
                                                  << u"line 3: the party APC twice for one seat"_s;
        QTest::newRow("party not an acronym") << HEADER + row(GOVERNORSHIP, "governor", {}, "All Progressives", "X")
                                              << u"line 2: the party \"All Progressives\" is not an acronym"_s;
        QTest::newRow("running mate without a joint ticket")
            << HEADER + row(GOVERNORSHIP, "state_assembly", "Ojo I", "APC", "X", "Y")
            << u"line 2: a running mate on the state_assembly seat"_s;
        QTest::newRow("no candidate") << HEADER + row(GOVERNORSHIP, "governor", {}, "APC", {})
                                      << u"line 2: no candidate"_s;
        QTest::newRow("no source") << HEADER + row(GOVERNORSHIP, "governor", {}, "APC", "X", {}, {}, {})
                                   << u"line 2: no source"_s;
        QTest::newRow("wrong header") << "election\tseat\toffice\tparty\tcandidate\n" + good_row
                                      << u"line 1: not the header of a candidates list"_s;
        QTest::newRow("seven columns") << HEADER + "governorship_and_state_assembly\tgovernor\t\tAPC\tX\t\tsrc\n"
                                       << u"line 2: 7 columns instead of 8"_s;
        QTest::newRow("a line break in a name") << HEADER + good_row.chopped(1) + "\r\n"
                                                << u"line 2: a carriage return"_s;
        QTest::newRow("header alone") << HEADER << u"no candidate in the list"_s;
    }
    void a_bad_list_is_refused_whole()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const CandidateList list = load_candidates(write(bytes), m_calendar);
        QVERIFY(!list.known);
        QVERIFY(list.candidates.isEmpty());
        QVERIFY2(list.error.contains(reason), qPrintable(list.error));
    }

    // Without a calendar given, the one beside the file decides which elections exist.
    void the_calendar_beside_the_list_decides()
    {
        QFile::remove(m_dir.filePath(u"elections.tsv"_s));
        QVERIFY(QFile::copy(QString::fromUtf8(VANTREL_RESOURCES) + u"/elections.tsv"_s,
                            m_dir.filePath(u"elections.tsv"_s)));
        QVERIFY(load_candidates(write(GOOD)).known);
        QFile calendar(m_dir.filePath(u"elections.tsv"_s));
        QVERIFY(calendar.open(QIODevice::WriteOnly | QIODevice::Truncate));
        calendar.write("election\tdate\tseats\tannounced\tsource\ngovernorship_and_state_assembly\t2027-02-06\t"
                       "governor;state_assembly\t2026-02-26\tsrc\n");
        calendar.close();
        const CandidateList list = load_candidates(write(GOOD));
        QVERIFY(!list.known);
        QVERIFY2(list.error.contains(u"no election \"presidential_and_national_assembly\""_s), qPrintable(list.error));
    }
};

QTEST_GUILESS_MAIN(TestCandidates)
#include "tst_candidates.moc"

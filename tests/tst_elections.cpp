#include "civic/elections.h"
#include "civic/representatives.h"
#include "data/data_set.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <libical/ical.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shipped(const QString& name)
{
    return QString::fromUtf8(VANTREL_RESOURCES) + u'/' + name;
}

// The uncertain Assembly seat of Ojo Town, as every view says it.
const QString OJO_TOWN_ASSEMBLY = QStringLiteral("House of Assembly: Ojo I or Ojo II. The commission's records place "
                                                 "Ojo Town in Ojo I; the offices table lists it under Ojo II.");
const QByteArray HEADER = "election\tdate\tseats\tannounced\tsource\n";
const QByteArray DAY_ONE = "presidential_and_national_assembly\t2027-01-16\tpresident;senate;house_of_representatives\t"
                           "2026-02-26\tRevised timetable\n";
const QByteArray DAY_TWO = "governorship_and_state_assembly\t2027-02-06\tgovernor;state_assembly\t2026-02-26\tRevised "
                           "timetable\n";

struct IcalFree
{
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

QString property_text(icalcomponent* event, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    return property ? QString::fromUtf8(icalproperty_get_value_as_string(property)) : QString();
}

// A text value as the reader gives it back, its escapes undone.
QString text_value(icalcomponent* event, icalproperty_kind kind)
{
    icalproperty* property = icalcomponent_get_first_property(event, kind);
    if (!property)
        return {};
    return QString::fromUtf8(icalvalue_get_text(icalproperty_get_value(property)));
}

// What python3-icalendar, a reader independent of the libical that writes the file, finds in a calendar file.
QJsonObject read_with_icalendar(const QString& path)
{
    const QString reader = QString::fromUtf8(VANTREL_TEST_SUPPORT) + u"/read_calendar.py"_s;
    QProcess run;
    run.start(reader, {path});
    if (!run.waitForFinished(30000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        qFatal("%s failed (python3-icalendar, installed by scripts/setup, is needed): %s", qPrintable(reader),
               run.readAllStandardError().constData());
    return QJsonDocument::fromJson(run.readAllStandardOutput()).object();
}

} // namespace

class TestElections : public QObject
{
    Q_OBJECT

    WardSeats m_seats;
    ElectionCalendar m_calendar;
    QTemporaryDir m_dir;

    ElectionCalendar load_bytes(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(u"elections.tsv"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write the calendar");
        file.close();
        return load_elections(path);
    }

private slots:
    void initTestCase()
    {
        m_seats = load_ward_seats(shipped(u"wards.tsv"_s));
        QVERIFY2(m_seats.ok(), qPrintable(m_seats.error()));
        m_calendar = load_elections(shipped(u"elections.tsv"_s));
        QVERIFY2(m_calendar.ok(), qPrintable(m_calendar.error()));
        // When the office holders were known comes from the shipped data set's description.
        DataSetInUse shipped_set;
        QString error;
        shipped_set.shipped = load_shipped_manifest(&error);
        QVERIFY2(shipped_set.shipped, qPrintable(error));
        use_occupiers_of(shipped_set, {});
    }

    void the_shipped_calendar_holds_both_days()
    {
        const QList<Election>& days = m_calendar.elections();
        QCOMPARE(days.size(), 2);
        QCOMPARE(days[0].key, u"presidential_and_national_assembly"_s);
        QCOMPARE(days[0].date, QDate(2027, 1, 16));
        QCOMPARE(days[0].seats, (QStringList{u"president"_s, u"senate"_s, u"house_of_representatives"_s}));
        QCOMPARE(days[0].announced, QDate(2026, 2, 26));
        QVERIFY(days[0].source.contains(u"INEC"_s));
        QCOMPARE(days[1].date, QDate(2027, 2, 6));
        QCOMPARE(days[1].seats, (QStringList{u"governor"_s, u"state_assembly"_s}));
        QVERIFY(ElectionCalendar().error().contains(u"no election calendar"_s));
    }

    // Every ward votes for the President, one Senate and one House of Representatives seat on the first day, and
    // for the Governor and one State Assembly seat on the second; each seat and its doubt are the panel's.
    void every_ward_gets_a_whole_ballot()
    {
        for (const WardRow& row : m_seats.rows()) {
            const QList<BallotSeat> ballot = ballot_for(m_calendar, m_seats, row.ward_code);
            QStringList got;
            for (const BallotSeat& seat : ballot)
                got << seat.date.toString(Qt::ISODate) + u' ' + seat.seat + u'=' + seat.office;
            const QStringList expected{
                u"2027-01-16 president="_s + PRESIDENT_OFFICE, u"2027-01-16 senate="_s + row.senatorial_district,
                u"2027-01-16 house_of_representatives="_s + row.federal_constituency,
                u"2027-02-06 governor="_s + GOVERNOR_OFFICE, u"2027-02-06 state_assembly="_s + row.state_constituency};
            QCOMPARE(got, expected);
            const QList<Seat> panel = representatives_for(m_seats, row.ward_code);
            for (const BallotSeat& seat : ballot) {
                const int category = seat_category(seat.seat);
                if (category < 0)
                    continue;
                const auto shown = std::find_if(panel.begin(), panel.end(), [&](const Seat& s) {
                    return s.category == category && s.office == seat.office;
                });
                QVERIFY2(shown != panel.end(), qPrintable(row.ward_code + u' ' + seat.office));
                QCOMPARE(seat.confidence, shown->confidence);
            }
        }
    }

    void the_ballot_of_a_ward_data()
    {
        QTest::addColumn<QString>("ward_code");
        QTest::addColumn<QStringList>("seats"); // office and confidence of each seat, in ballot order
        QTest::newRow("split federal LGA, first half")
            << u"24/20/05"_s
            << QStringList{PRESIDENT_OFFICE + u" confirmed"_s, u"Lagos Central Senatorial District confirmed"_s,
                           u"Surulere I confirmed"_s, GOVERNOR_OFFICE + u" confirmed"_s, u"Surulere I confirmed"_s};
        QTest::newRow("split federal LGA, second half, inferred")
            << u"24/20/01"_s
            << QStringList{PRESIDENT_OFFICE + u" confirmed"_s, u"Lagos Central Senatorial District confirmed"_s,
                           u"Surulere II inferred"_s, GOVERNOR_OFFICE + u" confirmed"_s, u"Surulere II inferred"_s};
        QTest::newRow("one federal seat, inferred state seat")
            << u"24/17/01"_s
            << QStringList{PRESIDENT_OFFICE + u" confirmed"_s, u"Lagos West Senatorial District confirmed"_s,
                           u"Ojo confirmed"_s, GOVERNOR_OFFICE + u" confirmed"_s, u"Ojo I inferred"_s};
        QTest::newRow("Ajeromi/Ifelodun: a state seat without an offices row")
            << u"24/02/02"_s
            << QStringList{PRESIDENT_OFFICE + u" confirmed"_s, u"Lagos West Senatorial District confirmed"_s,
                           u"Ajeromi/Ifelodun confirmed"_s, GOVERNOR_OFFICE + u" confirmed"_s,
                           u"Ajeromi/Ifelodun I inferred"_s};
    }
    void the_ballot_of_a_ward()
    {
        QFETCH(QString, ward_code);
        QFETCH(QStringList, seats);
        QStringList got;
        for (const BallotSeat& seat : ballot_for(m_calendar, m_seats, ward_code))
            got << seat.office + u' ' + seat.confidence;
        QCOMPARE(got, seats);
    }

    void no_ballot_without_a_ward_or_a_calendar()
    {
        QVERIFY(ballot_for(m_calendar, m_seats, u"24/99/01"_s).isEmpty());
        QVERIFY(ballot_for(m_calendar, m_seats, u"24/20/05/001"_s).isEmpty());
        QVERIFY(ballot_for(ElectionCalendar(), m_seats, u"24/20/05"_s).isEmpty());
        QVERIFY(ballot_for(m_calendar, WardSeats(), u"24/20/05"_s).isEmpty());
        QVERIFY(ballot_for_lga(m_calendar, m_seats, u"Nowhere"_s).isEmpty());
        QVERIFY(ballot_calendar(m_calendar, m_seats, u"24/99/01/001"_s, u"X"_s, u"Y"_s, u"Z"_s).isEmpty());
        QVERIFY(ballot_calendar(ElectionCalendar(), m_seats, u"24/20/05/001"_s, u"X"_s, u"Y"_s, u"Z"_s).isEmpty());
    }

    // An LGA whose wards vote for different seats lists each of them; one that does not, one.
    void the_seats_over_an_lga()
    {
        QStringList surulere, agege;
        for (const BallotSeat& seat : ballot_for_lga(m_calendar, m_seats, u"Surulere"_s))
            surulere << seat.seat + u'=' + seat.office;
        QCOMPARE(surulere,
                 (QStringList{u"president="_s + PRESIDENT_OFFICE, u"senate=Lagos Central Senatorial District"_s,
                              u"house_of_representatives=Surulere I"_s, u"house_of_representatives=Surulere II"_s,
                              u"governor="_s + GOVERNOR_OFFICE, u"state_assembly=Surulere I"_s,
                              u"state_assembly=Surulere II"_s}));
        for (const BallotSeat& seat : ballot_for_lga(m_calendar, m_seats, u"Agege"_s))
            agege << seat.seat;
        QCOMPARE(agege.size(), 6); // Agege I and II for the Assembly, one seat for the rest
        QCOMPARE(agege.count(u"state_assembly"_s), 2);
    }

    void a_damaged_calendar_loads_nothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray("") << u"line 1: the file is empty"_s;
        QTest::newRow("header only") << HEADER << u"line 2: no election after the header"_s;
        QTest::newRow("cut short") << HEADER + DAY_ONE + DAY_TWO.chopped(5) << u"line 3: the last line is cut short"_s;
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + HEADER + DAY_ONE << u"line 1: a byte order mark"_s;
        QTest::newRow("other header") << "election\tday\tseats\tannounced\tsource\n" + DAY_ONE
                                      << u"line 1: not the header"_s;
        QTest::newRow("CR LF") << HEADER.chopped(1) + "\r\n" + DAY_ONE << u"line 1: a carriage return"_s;
        QTest::newRow("not UTF-8") << HEADER + DAY_ONE.chopped(1) + "\xC3\n" << u"line 2: not valid UTF-8"_s;
        QTest::newRow("bad date") << HEADER + QByteArray(DAY_ONE).replace("2027-01-16", "2027-02-30")
                                  << u"line 2: date \"2027-02-30\""_s;
        QTest::newRow("date not ISO") << HEADER + QByteArray(DAY_ONE).replace("2027-01-16", "16/01/2027")
                                      << u"line 2: date \"16/01/2027\""_s;
        QTest::newRow("a polling year after 2100") << HEADER + QByteArray(DAY_ONE).replace("2027-01-16", "3027-01-16")
                                                   << u"line 2: date \"3027-01-16\" is not in the years 2000 to 2100"_s;
        QTest::newRow("polling year 0000")
            << HEADER + QByteArray(DAY_ONE).replace("2027-01-16", "0000-01-16") << u"line 2: date \"0000-01-16\""_s;
        QTest::newRow("an announcement year before 2000")
            << HEADER + DAY_ONE + QByteArray(DAY_TWO).replace("2026-02-26", "1999-12-31")
            << u"line 3: announcement date \"1999-12-31\" is not in the years 2000 to 2100"_s;
        QTest::newRow("unknown seat") << HEADER + QByteArray(DAY_ONE).replace("senate", "senator")
                                      << u"line 2: seat \"senator\" is none of"_s;
        QTest::newRow("seat twice in a day")
            << HEADER + QByteArray(DAY_ONE).replace("president;", "senate;") << u"line 2: seat senate twice"_s;
        QTest::newRow("seat on both days") << HEADER + DAY_ONE + QByteArray(DAY_TWO).replace("governor;", "senate;")
                                           << u"line 3: seat senate is on an earlier day's ballot too"_s;
        QTest::newRow("same day twice") << HEADER + DAY_ONE + QByteArray(DAY_TWO).replace("2027-02-06", "2027-01-16")
                                        << u"line 3: 2027-01-16 is not after the day above"_s;
        QTest::newRow("days out of order")
            << HEADER + DAY_TWO + DAY_ONE << u"line 3: 2027-01-16 is not after the day above"_s;
        QTest::newRow("election twice") << HEADER + DAY_ONE + QByteArray(DAY_ONE).replace("2027-01-16", "2027-03-01")
                                        << u"line 3: election presidential_and_national_assembly a second time"_s;
        QTest::newRow("four columns") << HEADER + "a\t2027-01-16\tpresident\t2026-02-26\n"
                                      << u"line 2: 4 columns instead of 5"_s;
        QTest::newRow("no source") << HEADER + QByteArray(DAY_ONE).replace("Revised timetable", "")
                                   << u"line 2: no source"_s;
        QTest::newRow("announced after the day")
            << HEADER + QByteArray(DAY_ONE).replace("2026-02-26", "2027-02-26") << u"line 2: announced on"_s;
    }
    void a_damaged_calendar_loads_nothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const ElectionCalendar calendar = load_bytes(bytes);
        QVERIFY(!calendar.ok());
        QVERIFY(calendar.elections().isEmpty());
        QVERIFY2(calendar.error().contains(u"elections.tsv, "_s + error), qPrintable(calendar.error()));
        // And a whole file of the same shape loads.
        QVERIFY2(load_bytes(HEADER + DAY_ONE + DAY_TWO).ok(), qPrintable(load_bytes(HEADER + DAY_ONE).error()));
    }

    // The years a calendar may hold reach from 2000 to 2100, both included.
    void the_first_and_last_years_load_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("announced in 2000")
            << HEADER + QByteArray(DAY_ONE).replace("2026-02-26", "2000-01-01") + DAY_TWO;
        QTest::newRow("polling in 2100") << HEADER + DAY_ONE + QByteArray(DAY_TWO).replace("2027-02-06", "2100-12-31");
    }
    void the_first_and_last_years_load()
    {
        QFETCH(QByteArray, bytes);
        const ElectionCalendar calendar = load_bytes(bytes);
        QVERIFY2(calendar.ok(), qPrintable(calendar.error()));
        QCOMPARE(calendar.elections().size(), 2);
    }

    void only_a_regular_file_is_read()
    {
        const ElectionCalendar missing = load_elections(m_dir.filePath(u"none.tsv"_s));
        QVERIFY(!missing.ok());
        QVERIFY2(missing.error().contains(u"none.tsv: cannot be read"_s), qPrintable(missing.error()));
        const ElectionCalendar folder = load_elections(m_dir.path());
        QVERIFY2(folder.error().contains(u"a folder, not a file"_s), qPrintable(folder.error()));
    }

    void countdown_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("text");
        QTest::newRow("a month before") << QDate(2026, 12, 16) << u"in 31 days"_s;
        QTest::newRow("two days before") << QDate(2027, 1, 14) << u"in 2 days"_s;
        QTest::newRow("the day before") << QDate(2027, 1, 15) << u"tomorrow"_s;
        QTest::newRow("the day") << QDate(2027, 1, 16) << u"today"_s;
        QTest::newRow("the day after") << QDate(2027, 1, 17) << u"held on Saturday 16 January 2027"_s;
        QTest::newRow("a year after") << QDate(2028, 1, 16) << u"held on Saturday 16 January 2027"_s;
    }
    void countdown()
    {
        QFETCH(QDate, today);
        QFETCH(QString, text);
        QCOMPARE(countdown_text(QDate(2027, 1, 16), today), text);
    }

    void after_the_last_day_the_ballot_says_it_was_held()
    {
        QVERIFY(ballot_held_note(m_calendar, QDate(2027, 2, 6)).isEmpty());
        const QString held = ballot_held_note(m_calendar, QDate(2027, 2, 7));
        QCOMPARE(held, u"The 2027 elections were held on Saturday 16 January 2027 and Saturday 6 February 2027. The "
                       "occupiers shown are as known in July 2025, before them."_s);
        // Each day is said once: no "held on" right after the same date.
        const QStringList between =
            ballot_lines(m_calendar, ballot_for(m_calendar, m_seats, u"24/17/01"_s), QDate(2027, 1, 17));
        QCOMPARE(between.first(), u"Held on Saturday 16 January 2027: Presidential and National Assembly elections"_s);
        QVERIFY2(between.contains(u"Saturday 6 February 2027 \u2013 in 20 days: Governorship and State House of "
                                  "Assembly elections"_s),
                 qPrintable(between.join(u'\n')));
        const QStringList lines =
            ballot_lines(m_calendar, ballot_for(m_calendar, m_seats, u"24/17/01"_s), QDate(2027, 2, 7));
        QVERIFY(lines.contains(u"    "_s + OJO_TOWN_ASSEMBLY));
    }

    // A calendar program is given every name whole, past a NUL, and no control RFC 5545 forbids in a text.
    void the_calendar_file_carries_names_without_controls()
    {
        const QString unit = QString(u"UNIT\0AFTER\x1b[1m\u0085NEXT\x7f"_s);
        const QString ward = QString(u"WARD\0TOWN"_s);
        const QString lga = u"Ojo\u009b"_s;
        const QByteArray text = ballot_calendar(m_calendar, m_seats, u"24/17/01/001"_s, unit, ward, lga);
        QVERIFY(!text.isEmpty());
        // Byte for byte: CR LF end the lines, and nothing else below a space but tab; no DEL, no C1 control.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            const bool line_end = (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ||
                                  (byte == '\n' && i > 0 && text[i - 1] == '\r');
            QVERIFY2(line_end || byte == '\t' || (byte >= 0x20 && byte != 0x7f), qPrintable(QString::number(i)));
            if (byte == 0xC2 && i + 1 < text.size())
                QVERIFY2(static_cast<unsigned char>(text[i + 1]) > 0x9f, qPrintable(QString::number(i)));
        }
        std::unique_ptr<icalcomponent, IcalFree> file(icalparser_parse_string(text.constData()));
        QVERIFY(file);
        icalcomponent* event = icalcomponent_get_first_component(file.get(), ICAL_VEVENT_COMPONENT);
        QVERIFY(event);
        const QString location = text_value(event, ICAL_LOCATION_PROPERTY);
        QVERIFY2(location.startsWith(u"UNITAFTER[1m NEXT, WARDTOWN, Ojo (polling unit 24/17/01/001)"_s),
                 qPrintable(location));
        QVERIFY(text_value(event, ICAL_SUMMARY_PROPERTY).endsWith(u"UNITAFTER[1m NEXT"_s));
    }

    // The file a calendar program reads: two all-day events with stable UIDs, and the unit's names, with their
    // commas and semicolons, escaped and long lines folded as RFC 5545 wants.
    void the_calendar_file_reads_back()
    {
        const QString unit = u"OPEN SPACE, OPP. NO 12; OJO TOWN ROAD BY THE MARKET AND THE MOSQUE NEAR THE JUNCTION"_s;
        const QByteArray text = ballot_calendar(m_calendar, m_seats, u"24-17-1-1"_s, unit, u"OJO TOWN"_s, u"Ojo"_s);
        QVERIFY(!text.isEmpty());
        for (const QByteArray& line : text.split('\n'))
            QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
        QVERIFY(text.contains("\r\n "));                   // a folded line
        QVERIFY(text.contains("OPEN SPACE\\, OPP. NO 12\\; OJO TOWN"));
        // The same unit in another writing gives the same file, but for the time it was made.
        const auto without_stamp = [](const QByteArray& file) {
            QList<QByteArray> lines = file.split('\n');
            lines.removeIf([](const QByteArray& line) { return line.startsWith("DTSTAMP"); });
            return lines;
        };
        QCOMPARE(without_stamp(ballot_calendar(m_calendar, m_seats, u"24/17/01/001"_s, unit, u"OJO TOWN"_s, u"Ojo"_s)),
                 without_stamp(text));

        std::unique_ptr<icalcomponent, IcalFree> file(icalparser_parse_string(text.constData()));
        QVERIFY(file);
        QCOMPARE(icalcomponent_isa(file.get()), ICAL_VCALENDAR_COMPONENT);
        QCOMPARE(icalcomponent_count_components(file.get(), ICAL_VEVENT_COMPONENT), 2);
        QStringList uids;
        const QList<QDate> days{QDate(2027, 1, 16), QDate(2027, 2, 6)};
        int i = 0;
        for (icalcomponent* event = icalcomponent_get_first_component(file.get(), ICAL_VEVENT_COMPONENT); event;
             event = icalcomponent_get_next_component(file.get(), ICAL_VEVENT_COMPONENT), ++i) {
            const icaltimetype start = icalcomponent_get_dtstart(event);
            QVERIFY(start.is_date);
            QCOMPARE(QDate(start.year, start.month, start.day), days[i]);
            const icaltimetype end = icalcomponent_get_dtend(event);
            QCOMPARE(QDate(end.year, end.month, end.day), days[i].addDays(1));
            QVERIFY(!property_text(event, ICAL_DTSTAMP_PROPERTY).isEmpty());
            uids << text_value(event, ICAL_UID_PROPERTY);
            QCOMPARE(text_value(event, ICAL_LOCATION_PROPERTY),
                     unit + u", OJO TOWN, Ojo (polling unit 24/17/01/001)"_s);
            QVERIFY(text_value(event, ICAL_SUMMARY_PROPERTY).endsWith(u": vote at "_s + unit));
            const QString description = text_value(event, ICAL_DESCRIPTION_PROPERTY);
            QVERIFY2(description.contains(i == 0 ? u"Senate: Lagos West Senatorial District"_s : OJO_TOWN_ASSEMBLY),
                     qPrintable(description));
            QVERIFY(description.contains(u"Permanent Voter Card"_s));
        }
        QCOMPARE(uids, (QStringList{u"presidential_and_national_assembly-24-17-01-001@vantrel"_s,
                                    u"governorship_and_state_assembly-24-17-01-001@vantrel"_s}));
    }

    // Each day reminds the voter the evening before, at 18:00 on their own clock, what to bring and where: one
    // display alarm a day, read back by another calendar reader than the one that wrote it.
    void each_day_reminds_the_evening_before()
    {
        const QString unit = u"OPEN SPACE, OPP. NO 12; OJO TOWN ROAD"_s;
        const QString code = u"24/17/01/001"_s;
        const QByteArray text = ballot_calendar(m_calendar, m_seats, code, unit, u"OJO TOWN"_s, u"Ojo"_s);
        const QString path = m_dir.filePath(u"ballot.ics"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(text), text.size());
        file.close();

        const QJsonObject read = read_with_icalendar(path);
        QCOMPARE(read[u"version"_s].toString(), u"2.0"_s);
        QVERIFY2(read[u"errors"_s].toArray().isEmpty(),
                 QJsonDocument(read[u"errors"_s].toArray()).toJson().constData());
        const QJsonArray events = read[u"events"_s].toArray();
        QCOMPARE(events.size(), 2);
        const QString bring = voter_checklist(code).value(1);
        QCOMPARE(bring, u"Bring your Permanent Voter Card (PVC)."_s);
        for (qsizetype i = 0; i < events.size(); ++i) {
            const Election& election = m_calendar.elections()[i];
            const QJsonObject event = events[i].toObject();
            QVERIFY(event[u"all_day"_s].toBool());
            const QDate day = QDate::fromString(event[u"start"_s].toString(), Qt::ISODate);
            QCOMPARE(day, election.date);
            const QJsonArray alarms = event[u"alarms"_s].toArray();
            QCOMPARE(alarms.size(), 1);
            const QJsonObject alarm = alarms[0].toObject();
            // RFC 5545: a display alarm has one action, one trigger and one description.
            QCOMPARE(alarm[u"action"_s].toArray(), QJsonArray{u"DISPLAY"_s});
            const QJsonArray triggers = alarm[u"trigger"_s].toArray();
            QCOMPARE(triggers.size(), 1);
            const QJsonObject trigger = triggers[0].toObject();
            // Counted back from the start of the day, midnight on the voter's clock, to 18:00 the day before.
            QCOMPARE(trigger[u"related"_s].toString(), u"START"_s);
            QCOMPARE(QDateTime(day, QTime(0, 0)).addSecs(trigger[u"seconds"_s].toInt()),
                     QDateTime(day.addDays(-1), QTime(18, 0)));
            const QJsonArray descriptions = alarm[u"description"_s].toArray();
            QCOMPARE(descriptions.size(), 1);
            QCOMPARE(descriptions[0].toString(), u"Tomorrow: %1. Vote at %2 (polling unit %3). %4"_s.arg(
                                                     election_name(election.key), unit, code, bring));
        }
    }
};

QTEST_GUILESS_MAIN(TestElections)
#include "tst_elections.moc"

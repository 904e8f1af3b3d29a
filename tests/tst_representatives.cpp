#include "civic/elections.h"
#include "civic/representatives.h"
#include "civic/unit_card.h"
#include "data/database_loader.h"
#include "data/reference_tables.h"
#include "data/text_rules.h"
#include "support/jump_rule.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

QString shipped(const QString& name)
{
    return QString::fromUtf8(VANTREL_RESOURCES) + u'/' + name;
}

// "office | occupier | confidence", the way the rows below are written.
QString described(const Seat& seat)
{
    return seat.office + u" | "_s + seat.occupier + u" | "_s + seat.confidence;
}

QList<int> categories_of(const QList<Seat>& seats)
{
    QList<int> out;
    for (const Seat& seat : seats)
        out << seat.category;
    return out;
}

QStringList offices_of(const QList<Seat>& seats, int category)
{
    QStringList out;
    for (const Seat& seat : seats)
        if (seat.category == category)
            out << seat.office;
    return out;
}

const OfficeRole* role_of(int category, const QString& office)
{
    for (const OfficeRole& role : ELECTIVE_HIERARCHY[category].roles)
        if (role.Office == office)
            return &role;
    return nullptr;
}

} // namespace

class TestRepresentatives : public QObject
{
    Q_OBJECT

    WardSeats m_seats;
    RegistryModel m_raw_data;
    QByteArray m_shipped_bytes;
    QTemporaryDir m_dir;

    QString write_fixture(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

    // The shipped table with one line (1 = the header) replaced.
    QByteArray with_line(int line, const QByteArray& text) const
    {
        QList<QByteArray> lines = m_shipped_bytes.split('\n');
        lines[line - 1] = text;
        return lines.join('\n');
    }

    QByteArray line_of_shipped(int line) const { return m_shipped_bytes.split('\n').at(line - 1); }

    QByteArray without_line(int line) const
    {
        QList<QByteArray> lines = m_shipped_bytes.split('\n');
        lines.removeAt(line - 1);
        return lines.join('\n');
    }

    QByteArray with_lines_swapped(int a, int b) const
    {
        QList<QByteArray> lines = m_shipped_bytes.split('\n');
        lines.swapItemsAt(a - 1, b - 1);
        return lines.join('\n');
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile file(shipped(u"wards.tsv"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_shipped_bytes = file.readAll();
        m_seats = load_ward_seats(shipped(u"wards.tsv"_s));
        QVERIFY2(m_seats.ok(), qPrintable(m_seats.error()));
        QVERIFY(m_seats.error().isEmpty());
        m_raw_data = load_registry_file(shipped(u"lagos_data.json"_s));
    }

    void seats_of_a_ward_top_down_data()
    {
        QTest::addColumn<QString>("ward_code");
        QTest::addColumn<QStringList>("constituencies"); // categories 1 to 4
        QTest::addColumn<QStringList>("lcdas");

        QTest::newRow("whole-LGA federal seat, confirmed")
            << u"24/01/01"_s
            << QStringList{u"Lagos West Senatorial District | Sen. Idiat Oluranti Adebule (APC) | confirmed"_s,
                           u"Agege | Hon. Hammed Adewale (APC) | confirmed"_s,
                           u"Agege I | Hon. Mudashiru Obasa (Speaker) | confirmed"_s,
                           u"Agege LGA | To be confirmed | confirmed"_s}
            << QStringList{u"Orile-Agege LCDA"_s};
        QTest::newRow("split federal LGA, first half")
            << u"24/16/01"_s
            << QStringList{u"Lagos West Senatorial District | Sen. Idiat Oluranti Adebule (APC) | confirmed"_s,
                           u"Mushin I | Hon. Taofik Alli (APC) | confirmed"_s,
                           u"Mushin I | To be confirmed | confirmed"_s,
                           u"Mushin LGA | Hon. Haruna Olatunbosun Aruwe | confirmed"_s}
            << QStringList{u"Odi-Olowo/Ojuwoye LCDA"_s};
        QTest::newRow("split federal LGA, second half, inferred")
            << u"24/16/08"_s
            << QStringList{u"Lagos West Senatorial District | Sen. Idiat Oluranti Adebule (APC) | confirmed"_s,
                           u"Mushin II | Hon. Toyin Fayinka (APC) | inferred"_s,
                           u"Mushin II | To be confirmed | inferred"_s,
                           u"Mushin LGA | Hon. Haruna Olatunbosun Aruwe | confirmed"_s}
            << QStringList{u"Odi-Olowo/Ojuwoye LCDA"_s};
        QTest::newRow("state constituency I")
            << u"24/20/04"_s
            << QStringList{u"Lagos Central Senatorial District | Sen. Wasiu Eshinlokun-Sanni (APC) | confirmed"_s,
                           u"Surulere I | Hon. Fuad Kayode Laguda (APC) | confirmed"_s,
                           u"Surulere I | Hon. Olusola Elliot | confirmed"_s,
                           u"Surulere LGA | Hon. Sulaimon Yusuf | confirmed"_s}
            << QStringList{u"Coker-Aguda LCDA"_s, u"Itire-Ikate LCDA"_s};
        QTest::newRow("state constituency II of the same LGA, ward without official name")
            << u"24/20/12"_s
            << QStringList{u"Lagos Central Senatorial District | Sen. Wasiu Eshinlokun-Sanni (APC) | confirmed"_s,
                           u"Surulere II | Hon. Lanre Okunlola (APC) | inferred"_s,
                           u"Surulere II | Hon. Mosunmola Sangodara | inferred"_s,
                           u"Surulere LGA | Hon. Sulaimon Yusuf | confirmed"_s}
            << QStringList{u"Coker-Aguda LCDA"_s, u"Itire-Ikate LCDA"_s};
        QTest::newRow("Ajeromi/Ifelodun I, no occupier row")
            << u"24/02/02"_s
            << QStringList{u"Lagos West Senatorial District | Sen. Idiat Oluranti Adebule (APC) | confirmed"_s,
                           u"Ajeromi/Ifelodun | Hon. Kalejaiye Adeboye (APC) | confirmed"_s,
                           u"Ajeromi/Ifelodun I | Not in the offices table | inferred"_s,
                           u"Ajeromi/Ifelodun LGA | Hon. Olamilekan Akindipe | confirmed"_s}
            << QStringList{u"Ifelodun LCDA"_s};
        QTest::newRow("Ajeromi/Ifelodun II, no occupier row")
            << u"24/02/11"_s
            << QStringList{u"Lagos West Senatorial District | Sen. Idiat Oluranti Adebule (APC) | confirmed"_s,
                           u"Ajeromi/Ifelodun | Hon. Kalejaiye Adeboye (APC) | confirmed"_s,
                           u"Ajeromi/Ifelodun II | Not in the offices table | inferred"_s,
                           u"Ajeromi/Ifelodun LGA | Hon. Olamilekan Akindipe | confirmed"_s}
            << QStringList{u"Ifelodun LCDA"_s};
        QTest::newRow("three LCDAs, Lagos Central")
            << u"24/08/08"_s
            << QStringList{u"Lagos Central Senatorial District | Sen. Wasiu Eshinlokun-Sanni (APC) | confirmed"_s,
                           u"Eti-Osa | Hon. Thaddeus Attah (LP) | confirmed"_s,
                           u"Eti-Osa II | Hon. Gbolahan Yishawu | confirmed"_s,
                           u"Eti-Osa LGA | To be confirmed | confirmed"_s}
            << QStringList{u"Eti-Osa East LCDA"_s, u"Iru-Victoria Island LCDA"_s, u"Ikoyi-Obalende LCDA"_s};
        QTest::newRow("last ward, Lagos East, inferred from the numbering")
            << u"24/19/12"_s
            << QStringList{u"Lagos East Senatorial District | Sen. Tokunbo Abiru (APC) | confirmed"_s,
                           u"Somolu | Hon. Ademorin Kuye (APC) | confirmed"_s,
                           u"Somolu II | Hon. Samuel Apata | inferred"_s,
                           u"Somolu LGA | Hon. Lateef Ashimi | confirmed"_s}
            << QStringList{u"Bariga LCDA"_s};
    }

    void seats_of_a_ward_top_down()
    {
        QFETCH(QString, ward_code);
        QFETCH(QStringList, constituencies);
        QFETCH(QStringList, lcdas);

        const QList<Seat> seats = representatives_for(m_seats, ward_code);
        QList<int> expected_categories{0, 0, 1, 2, 3, 4};
        for (qsizetype i = 0; i < lcdas.size(); ++i)
            expected_categories << 5;
        QCOMPARE(categories_of(seats), expected_categories);

        QCOMPARE(described(seats[0]), u"Governor of Lagos State | Mr. Babajide Sanwo-Olu (APC) | confirmed"_s);
        QCOMPARE(described(seats[1]), u"Deputy Governor | Dr. Obafemi Hamzat (APC) | confirmed"_s);
        QStringList middle;
        for (qsizetype i = 2; i < 6; ++i)
            middle << described(seats[i]);
        QCOMPARE(middle, constituencies);
        QCOMPARE(offices_of(seats, 5), lcdas);
        for (qsizetype i = 6; i < seats.size(); ++i) {
            QCOMPARE(seats[i].confidence, lcdas.size() == 1 && ward_row(m_seats, ward_code)->lcda == lcdas[0]
                                              ? u"from the offices table"_s
                                              : u"by LGA"_s);
            QCOMPARE(seats[i].occupier, role_of(5, seats[i].office)->Occupier);
        }
    }

    void no_seats_for_a_code_the_table_does_not_hold_data()
    {
        QTest::addColumn<QString>("ward_code");
        QTest::newRow("empty") << QString();
        QTest::newRow("ward past the last of its LGA") << u"24/01/12"_s;
        QTest::newRow("LGA past the last") << u"24/21/01"_s;
        QTest::newRow("a unit's full code") << u"24/01/01/001"_s;
        QTest::newRow("white space around") << u" 24/01/01"_s;
        QTest::newRow("another state") << u"25/01/01"_s;
        QTest::newRow("single digits") << u"24/1/1"_s;
    }

    void no_seats_for_a_code_the_table_does_not_hold()
    {
        QFETCH(QString, ward_code);
        QVERIFY(representatives_for(m_seats, ward_code).isEmpty());
        QVERIFY(!ward_row(m_seats, ward_code));
    }

    void the_shipped_table_covers_every_ward_of_the_database_once()
    {
        QCOMPARE(m_seats.rows().size(), 245);
        // Each database ward has exactly one row, with its own number of units, and each row a database ward.
        QCOMPARE(check_against_registry(m_seats, m_raw_data), QString());
        int units = 0;
        for (const WardRow& row : m_seats.rows()) {
            units += row.pu_count;
            QCOMPARE(ward_code_of(m_seats, row.lga, row.ward_name), row.ward_code);
            QCOMPARE(ward_row(m_seats, row.ward_code), &row);
        }
        QCOMPARE(units, 13325);
    }

    void each_ward_has_one_seat_of_each_tier_and_its_lgas_councils()
    {
        for (const WardRow& row : m_seats.rows()) {
            const QList<Seat> seats = representatives_for(m_seats, row.ward_code);
            const QList<int> categories = categories_of(seats);
            QVERIFY2(std::is_sorted(categories.begin(), categories.end()), qPrintable(row.ward_code));
            QCOMPARE(categories.count(0), 2);
            for (const int category : {1, 2, 3, 4})
                QCOMPARE(categories.count(category), 1);
            QVERIFY2(categories.count(5) >= 1, qPrintable(row.ward_code));
            for (const Seat& seat : seats) {
                // Every seat is shown as the offices tab shows it, or says it has no row there.
                if (const OfficeRole* role = role_of(seat.category, seat.office))
                    QCOMPARE(seat.occupier, role->Occupier);
                else
                    QCOMPARE(seat.occupier, u"Not in the offices table"_s);
                QVERIFY(
                    QStringList({u"confirmed"_s, u"inferred"_s, u"unknown"_s, u"by LGA"_s, u"from the offices table"_s})
                        .contains(seat.confidence));
            }
            // The row's doubt is about the state seat and, where the LGA has two, the federal one; the senatorial
            // district is a set of whole LGAs and never in doubt.
            const auto confidence_of = [&seats](int category) {
                return std::find_if(seats.begin(), seats.end(),
                                    [category](const Seat& s) { return s.category == category; })
                    ->confidence;
            };
            QCOMPARE(confidence_of(1), u"confirmed"_s);
            QCOMPARE(confidence_of(2), row.federal_constituency == row.lga ? u"confirmed"_s : row.confidence);
            QCOMPARE(confidence_of(3), row.confidence);
            // The senatorial district is the one whose LGA list names the ward's LGA.
            const QString senate = offices_of(seats, 1).constFirst();
            QVERIFY2(role_of(1, senate)->Delimitation.split(u": "_s).last().split(u", "_s).contains(row.lga),
                     qPrintable(row.ward_code));
        }
    }

    void every_lga_has_two_state_seats_and_every_lcda_one_lga()
    {
        QSet<QString> lcdas_listed;
        int lcda_rows = 0;
        for (const auto& [lga, count] : OFFICIAL_LGA_STATS) {
            QSet<QString> state_seats, federal_seats;
            for (const WardRow& row : m_seats.rows()) {
                if (row.lga != lga)
                    continue;
                state_seats.insert(row.state_constituency);
                federal_seats.insert(row.federal_constituency);
            }
            QCOMPARE(state_seats, QSet<QString>({lga + u" I"_s, lga + u" II"_s}));
            // Four LGAs elect two members of the House of Representatives, one for each half.
            const bool split =
                QStringList{u"Lagos Island"_s, u"Mushin"_s, u"Oshodi/Isolo"_s, u"Surulere"_s}.contains(lga);
            QCOMPARE(federal_seats, split ? QSet<QString>({lga + u" I"_s, lga + u" II"_s}) : QSet<QString>({lga}));

            // The LGA's own list holds every seat of each of its wards, each once.
            const QList<Seat> lga_seats = representatives_for_lga(m_seats, lga);
            QStringList lga_offices;
            for (const Seat& seat : lga_seats)
                lga_offices << QString::number(seat.category) + u'|' + seat.office;
            QCOMPARE(QSet<QString>(lga_offices.begin(), lga_offices.end()).size(), lga_offices.size());
            for (const WardRow& row : m_seats.rows())
                if (row.lga == lga)
                    for (const Seat& seat : representatives_for(m_seats, row.ward_code))
                        if (seat.category > 0)
                            QVERIFY2(lga_offices.contains(QString::number(seat.category) + u'|' + seat.office),
                                     qPrintable(row.ward_code + u' ' + seat.office));
            for (const QString& lcda : offices_of(lga_seats, 5)) {
                QVERIFY2(!lcdas_listed.contains(lcda), qPrintable(lcda));
                lcdas_listed.insert(lcda);
            }
        }
        for (const OfficeRole& role : ELECTIVE_HIERARCHY[5].roles)
            lcda_rows += lcdas_listed.contains(role.Office) ? 1 : 0;
        QCOMPARE(lcda_rows, ELECTIVE_HIERARCHY[5].roles.size());
    }

    void seats_of_an_lga_data()
    {
        QTest::addColumn<QString>("lga");
        QTest::addColumn<QStringList>("seats");

        const QStringList executive{u"Governor of Lagos State | Mr. Babajide Sanwo-Olu (APC) | confirmed"_s,
                                    u"Deputy Governor | Dr. Obafemi Hamzat (APC) | confirmed"_s};
        QTest::newRow("split federal LGA")
            << u"Mushin"_s
            << executive +
                   QStringList{u"Lagos West Senatorial District | Sen. Idiat Oluranti Adebule (APC) | confirmed"_s,
                               u"Mushin I | Hon. Taofik Alli (APC) | confirmed"_s,
                               u"Mushin II | Hon. Toyin Fayinka (APC) | confirmed"_s,
                               u"Mushin I | To be confirmed | confirmed"_s,
                               u"Mushin II | To be confirmed | confirmed"_s,
                               u"Mushin LGA | Hon. Haruna Olatunbosun Aruwe | confirmed"_s,
                               u"Odi-Olowo/Ojuwoye LCDA | To be confirmed | by LGA"_s};
        QTest::newRow("state seats without rows")
            << u"Ajeromi/Ifelodun"_s
            << executive +
                   QStringList{u"Lagos West Senatorial District | Sen. Idiat Oluranti Adebule (APC) | confirmed"_s,
                               u"Ajeromi/Ifelodun | Hon. Kalejaiye Adeboye (APC) | confirmed"_s,
                               u"Ajeromi/Ifelodun I | Not in the offices table | confirmed"_s,
                               u"Ajeromi/Ifelodun II | Not in the offices table | confirmed"_s,
                               u"Ajeromi/Ifelodun LGA | Hon. Olamilekan Akindipe | confirmed"_s,
                               u"Ifelodun LCDA | To be confirmed | by LGA"_s};
    }

    void seats_of_an_lga()
    {
        QFETCH(QString, lga);
        QFETCH(QStringList, seats);
        QStringList got;
        for (const Seat& seat : representatives_for_lga(m_seats, lga))
            got << described(seat);
        QCOMPARE(got, seats);
    }

    // Where the offices table's own texts list a ward under the other seat of its LGA, the seat says so; worked out
    // from the two sources, not listed by hand.
    void seats_the_offices_table_lists_elsewhere()
    {
        for (const int category : {2, 3}) {
            for (const WardRow* row : wards_listed_elsewhere(m_seats, category)) {
                const QString& seat = category == 2 ? row->federal_constituency : row->state_constituency;
                const QString& other = category == 2 ? row->federal_listed_under : row->state_listed_under;
                QVERIFY(other != seat);
                QVERIFY2(listed_wards(role_of(category, other)->Delimitation)
                             .contains(row->official_ward, Qt::CaseInsensitive),
                         qPrintable(row->ward_code));
                if (const OfficeRole* own = role_of(category, seat))
                    QVERIFY(!listed_wards(own->Delimitation).contains(row->official_ward, Qt::CaseInsensitive));
                const QList<Seat> seats = representatives_for(m_seats, row->ward_code);
                const Seat& shown = *std::find_if(seats.begin(), seats.end(),
                                                  [category](const Seat& s) { return s.category == category; });
                QCOMPARE(shown.listed_under, other);
                QCOMPARE(listed_elsewhere_note(shown),
                         u"the offices table lists "_s + row->official_ward + u" under "_s + other);
            }
        }
        // The House of Assembly texts contradict the ward table for 34 wards, among them Ojo Town; the House of
        // Representatives texts of the split LGAs for a few.
        QCOMPARE(wards_listed_elsewhere(m_seats, 3).size(), 34);
        QCOMPARE(ward_row(m_seats, u"24/17/01"_s)->state_listed_under, u"Ojo II"_s);
        QVERIFY(ward_row(m_seats, u"24/17/03"_s)->state_listed_under.isEmpty()); // Ajangbadi: Ojo I lists it
        // A ward the texts agree on, or do not list, says nothing.
        for (const Seat& seat : representatives_for(m_seats, u"24/17/03"_s))
            QVERIFY(listed_elsewhere_note(seat).isEmpty());
    }

    void listed_wards_of_a_constituency_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("wards");
        QTest::newRow("state seat") << u"Wards: Ajangbadi, Etegbin, Iba, Ijanikin"_s
                                    << QStringList{u"Ajangbadi"_s, u"Etegbin"_s, u"Iba"_s, u"Ijanikin"_s};
        QTest::newRow("LCDA") << u"Parent: Ojo (Wards: Iba, Ipaye, Ilogbo)"_s
                              << QStringList{u"Iba"_s, u"Ipaye"_s, u"Ilogbo"_s};
        QTest::newRow("whole LGA") << u"Ojo LGA"_s << QStringList{};
    }
    void listed_wards_of_a_constituency_text()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, wards);
        QCOMPARE(listed_wards(text), wards);
    }

    // An LCDA the offices table names for the ward stands alone; otherwise every LCDA of the LGA, by LGA.
    void the_lcda_of_a_ward_data()
    {
        QTest::addColumn<QString>("ward_code");
        QTest::addColumn<QStringList>("lcdas");
        QTest::newRow("listed by one LCDA") << u"24/17/05"_s // Iba
                                            << QStringList{u"Iba LCDA | from the offices table"_s};
        QTest::newRow("listed by none") << u"24/17/01"_s // Ojo Town
                                        << QStringList{u"Iba LCDA | by LGA"_s, u"Oto-Awori LCDA | by LGA"_s};
    }
    void the_lcda_of_a_ward()
    {
        QFETCH(QString, ward_code);
        QFETCH(QStringList, lcdas);
        QStringList got;
        for (const Seat& seat : representatives_for(m_seats, ward_code))
            if (seat.category == 5)
                got << seat.office + u" | "_s + seat.confidence;
        QCOMPARE(got, lcdas);
        // The offices table places 32 wards in one LCDA each, always an LCDA of the ward's own LGA.
        int placed = 0;
        for (const WardRow& row : m_seats.rows())
            if (!row.lcda.isEmpty()) {
                ++placed;
                QVERIFY(role_of(5, row.lcda)->Delimitation.startsWith(u"Parent: "_s + row.lga + u" ("_s));
            }
        QCOMPARE(placed, 32);
    }

    void no_lga_seats_for_a_name_that_is_no_official_lga()
    {
        QVERIFY(representatives_for_lga(m_seats, u"MUSHIN"_s).isEmpty()); // the database's spelling
        QVERIFY(representatives_for_lga(m_seats, u"Other LGAs"_s).isEmpty());
        QVERIFY(representatives_for_lga(WardSeats(), u"Mushin"_s).isEmpty());
    }

    void official_ward_links_that_select_nothing_and_their_counterparts()
    {
        // Every official ward name is a link of the offices tab; collect those whose jump selects no row.
        int links = 0;
        QStringList dead, mended, unmended;
        for (const auto& [lga, wards] : OFFICIAL_WARDS) {
            for (const QString& ward : wards) {
                ++links;
                if (jump_selects_a_row(m_raw_data, ward))
                    continue;
                dead << ward;
                const QString counterpart = official_ward_counterpart(m_seats, ward);
                if (counterpart.isEmpty()) {
                    unmended << ward;
                    continue;
                }
                mended << ward;
                // The counterpart is a ward of the official name's own LGA, whose row names it.
                const WardRow* row = ward_row(m_seats, ward_code_of(m_seats, lga, counterpart));
                QVERIFY2(row, qPrintable(ward));
                QCOMPARE(row->official_ward, ward);
                QVERIFY(m_raw_data.find(lga)->contains(counterpart));
            }
        }
        QCOMPARE(links, 244);
        QCOMPARE(dead.size(), 26);
        QCOMPARE(mended.size(), 17);
        // The nine that the data README lists among the reference names without a database counterpart.
        QCOMPARE(unmended,
                 QStringList({u"Gbara-Gbada"_s, u"Agbado/Oke-Odo"_s, u"Kirikiri/Agboju"_s, u"Oriade"_s, u"Varaso"_s,
                              u"Agribowa"_s, u"Magbon Alade"_s, u"Abule-Egba/Illo"_s, u"Sari-Iganmu"_s}));
    }

    void a_mended_link_gives_its_database_ward_data()
    {
        QTest::addColumn<QString>("official_ward");
        QTest::addColumn<QString>("database_ward");
        const QList<std::pair<QString, QString>> mended{
            {u"Owoyemi"_s, u"OJO ROAD"_s},
            {u"Aiyetoro"_s, u"AGO HAUSA"_s},
            {u"Alaba-Oro"_s, u"ALABA ORO"_s},
            {u"Ipaja/North"_s, u"IPAJA NORTH"_s},
            {u"Ipaja/South"_s, u"IPAJA SOUTH"_s},
            {u"Abule-Egba/Alagbado"_s, u"ABULE-EGBA/ABORU/MEIRAN/ALAGBADO"_s},
            {u"Ahwhanjigoh"_s, u"AWHANJIGOH"_s},
            {u"Odora-Gunshin"_s, u"ODORAGUNSIN"_s},
            {u"Agbowa-Ikosi"_s, u"AGBOWA IKOSI"_s},
            {u"Alakuko/Kollinton"_s, u"ALAKUKO/KOLLINGTON"_s},
            {u"Ifako/Ijaye"_s, u"IJAYE"_s},
            {u"Iju-Isaga"_s, u"IJU ISAGA"_s},
            {u"Ojokoro/Ijaye"_s, u"IJAIYE/OJOKORO"_s},
            {u"Panada/Ndike"_s, u"PAMADA/ABULE-EGBA"_s},
            {u"Agidingbi/Olusegun"_s, u"OJODU/AGIDINGBI/OMOLE"_s},
            {u"Aga/Ijomu"_s, u"AGA/IJIMU"_s},
            {u"Erikorodo"_s, u"ERIKORODU"_s},
        };
        for (const auto& [official, database] : mended)
            QTest::newRow(qPrintable(official)) << official << database;
        // The link's text is matched as the registry jump matches it: trimmed, in any case, but whole.
        QTest::newRow("lower case") << u"ipaja/north"_s << u"IPAJA NORTH"_s;
        QTest::newRow("white space around") << u"\u00a0Ipaja/North\t"_s << u"IPAJA NORTH"_s;
        QTest::newRow("part of a name") << u"Ipaja"_s << QString();
        QTest::newRow("database spelling") << u"IPAJA NORTH"_s << QString();
        QTest::newRow("name under two LGAs, one database name") << u"Epetedo"_s << u"EPETEDO"_s;
        QTest::newRow("no counterpart") << u"Sari-Iganmu"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void a_mended_link_gives_its_database_ward()
    {
        QFETCH(QString, official_ward);
        QFETCH(QString, database_ward);
        QCOMPARE(official_ward_counterpart(m_seats, official_ward), database_ward);
        QCOMPARE(official_ward_counterpart(WardSeats(), official_ward), QString());
    }

    void a_missing_or_damaged_table_loads_nothing_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // no file at all when null
        QTest::addColumn<int>("line");         // the line the error names; 0 for none

        const QByteArray header = line_of_shipped(1) + '\n';
        const QByteArray first_row = line_of_shipped(2);
        QTest::newRow("missing") << QByteArray() << 0;
        QTest::newRow("empty") << QByteArray("") << 1;
        QTest::newRow("header only") << header << 2;
        QTest::newRow("header without line end") << line_of_shipped(1) << 1;
        QTest::newRow("last line cut") << m_shipped_bytes.chopped(20) << 246;
        const QByteArray up_to_ikeja = m_shipped_bytes.left(m_shipped_bytes.indexOf("\n24/11/01") + 1);
        QTest::newRow("cut at a line end, LGAs missing") << up_to_ikeja << int(up_to_ikeja.count('\n')) + 1;
        QTest::newRow("blank line at the end") << m_shipped_bytes + '\n' << 247;
        QTest::newRow("CR LF line ends") << QByteArray(m_shipped_bytes).replace("\n", "\r\n") << 1;
        QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + m_shipped_bytes << 1;
        QTest::newRow("another header") << with_line(1,
                                                     QByteArray(line_of_shipped(1)).replace("confidence", "certainty"))
                                        << 1;
        QTest::newRow("a column too few") << with_line(3, line_of_shipped(3).chopped(1)) << 3;
        QTest::newRow("a column too many") << with_line(7, line_of_shipped(7) + "\textra") << 7;
        QTest::newRow("invalid UTF-8") << with_line(9, QByteArray(line_of_shipped(9)).replace("AGEGE", "AG\xC3GE"))
                                       << 9;
        QTest::newRow("control character")
            << with_line(9, QByteArray(line_of_shipped(9)).replace("AGEGE", "AG\x01GE")) << 9;
        QTest::newRow("ward code of another form")
            << with_line(2, QByteArray(first_row).replace("24/01/01", "24/1/1")) << 2;
        QTest::newRow("first ward not 01") << with_line(2, QByteArray(first_row).replace("24/01/01", "24/01/02")) << 2;
        QTest::newRow("ward repeated") << with_line(3, first_row) << 3;
        QTest::newRow("ward left out") << without_line(40) << 40;
        QTest::newRow("two rows swapped") << with_lines_swapped(11, 12) << 11;
        QTest::newRow("LGA not official") << with_line(2, QByteArray(first_row).replace("AGEGE", "AGEGGE")) << 2;
        QTest::newRow("LGA under another's number")
            << with_line(3, QByteArray(line_of_shipped(3)).replace("AGEGE", "APAPA")) << 3;
        QTest::newRow("unit count zero") << with_line(2, QByteArray(first_row).replace("\t58\t", "\t0\t")) << 2;
        QTest::newRow("unit count not a number")
            << with_line(2, QByteArray(first_row).replace("\t58\t", "\t5 8\t")) << 2;
        QTest::newRow("official ward of another LGA")
            << with_line(2, QByteArray(first_row).replace("\tIsale/Idimangoro\t", "\tIpaja/North\t")) << 2;
        QTest::newRow("senatorial district misspelt")
            << with_line(2, QByteArray(first_row).replace("Lagos West", "Lagos  West")) << 2;
        QTest::newRow("federal constituency of another LGA")
            << with_line(2, QByteArray(first_row).replace("\tAgege\t", "\tIkeja\t")) << 2;
        QTest::newRow("state constituency III")
            << with_line(2, QByteArray(first_row).replace("Agege I", "Agege III")) << 2;
        QTest::newRow("state constituency of another LGA")
            << with_line(2, QByteArray(first_row).replace("Agege I", "Ikeja I")) << 2;
        QTest::newRow("confidence not known")
            << with_line(2, QByteArray(first_row).replace("confirmed", "certain")) << 2;
        QTest::newRow("confidence in capitals")
            << with_line(2, QByteArray(first_row).replace("confirmed", "Confirmed")) << 2;
    }

    void a_missing_or_damaged_table_loads_nothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        const QString path =
            bytes.isNull()
                ? m_dir.filePath(u"absent/wards.tsv"_s)
                : write_fixture(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + u".tsv"_s, bytes);
        const WardSeats seats = load_ward_seats(path);
        QVERIFY(!seats.ok());
        QVERIFY(seats.rows().isEmpty());
        const QString error = seats.error();
        // One line for the panel, naming the file and the line at fault.
        QVERIFY2(error.startsWith(QDir::toNativeSeparators(path)), qPrintable(error));
        QVERIFY2(!error.contains(u'\n') && !error.contains(u'\r'), qPrintable(error));
        if (line > 0)
            QVERIFY2(error.contains(u", line %1: "_s.arg(line)), qPrintable(error));
        else
            QVERIFY2(!error.contains(u", line "_s), qPrintable(error));
        QVERIFY(representatives_for(seats, u"24/01/01"_s).isEmpty());
        QVERIFY(official_ward_counterpart(seats, u"Ipaja/North"_s).isEmpty());
        QCOMPARE(check_against_registry(seats, m_raw_data), error);
    }

    void an_intact_copy_loads_and_moves()
    {
        const WardSeats copy = load_ward_seats(write_fixture(u"copy.tsv"_s, m_shipped_bytes));
        QVERIFY2(copy.ok(), qPrintable(copy.error()));
        WardSeats moved = load_ward_seats(write_fixture(u"copy.tsv"_s, m_shipped_bytes));
        WardSeats target = std::move(moved);
        QVERIFY(target.ok());
        QCOMPARE(representatives_for(target, u"24/16/01"_s).size(), representatives_for(m_seats, u"24/16/01"_s).size());
        QCOMPARE(official_ward_counterpart(target, u"Ipaja/North"_s), u"IPAJA NORTH"_s);
    }

    void an_empty_store_is_not_ok_and_says_why()
    {
        const WardSeats empty;
        QVERIFY(!empty.ok());
        QVERIFY(!empty.error().isEmpty());
        QVERIFY(representatives_for(empty, u"24/01/01"_s).isEmpty());
    }

    void a_table_that_differs_from_the_database_is_found_out()
    {
        RegistryModel extra = m_raw_data;
        (*extra.find(u"Agege"_s))[u"NEW WARD"_s] = QStringList{u"A UNIT"_s};
        QVERIFY(check_against_registry(m_seats, extra).contains(u"NEW WARD"_s));
        RegistryModel fewer_units = m_raw_data;
        (*fewer_units.find(u"Mushin"_s))[u"ITIRE"_s].removeLast();
        QVERIFY(check_against_registry(m_seats, fewer_units).contains(u"24/16/13"_s));
        QVERIFY(check_against_registry(m_seats, empty_registry()).contains(u"24/01/01"_s));
    }

    // The card's text, copied whole or short, carries each name whole past a NUL, without the controls plain text
    // forbids, and keeps one item a line.
    // An uncertain seat is said in one plain sentence: the seats it could be, where the commission's records put the
    // ward and what the offices table says of it. A certain seat has none.
    void an_uncertain_seat_is_one_plain_sentence_data()
    {
        QTest::addColumn<QString>("ward_code");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("the offices table lists it under the other seat")
            << u"24/17/01"_s << int(CATEGORY_STATE)
            << u"House of Assembly: Ojo I or Ojo II. The commission's records place Ojo Town in Ojo I; the offices "
               "table lists it under Ojo II."_s;
        QTest::newRow("the offices table does not list it, II shown")
            << u"24/20/01"_s << int(CATEGORY_FEDERAL)
            << u"House of Representatives: Surulere I or Surulere II. The commission's records place Orile in Surulere "
               "II; the offices table does not confirm it."_s;
        QTest::newRow("a seat of the tables without a row")
            << u"24/02/02"_s << int(CATEGORY_STATE)
            << u"House of Assembly: Ajeromi/Ifelodun I or Ajeromi/Ifelodun II. The commission's records place "
               "Awodi-Ora in Ajeromi/Ifelodun I; the offices table does not confirm it."_s;
        QTest::newRow("certain") << u"24/01/01"_s << int(CATEGORY_STATE) << QString();
        QTest::newRow("the LGA's only federal seat") << u"24/17/01"_s << int(CATEGORY_FEDERAL) << QString();
    }
    void an_uncertain_seat_is_one_plain_sentence()
    {
        QFETCH(QString, ward_code);
        QFETCH(int, category);
        QFETCH(QString, sentence);
        const QList<Seat> seats = representatives_for(m_seats, ward_code);
        const auto seat =
            std::find_if(seats.begin(), seats.end(), [&](const Seat& s) { return s.category == category; });
        QVERIFY(seat != seats.end());
        QCOMPARE(seat_doubt_sentence(*seat), sentence);
        // The card's notes say it; its seat line only marks it.
        QCOMPARE(seat_legend(seats).contains(sentence), !sentence.isEmpty());
        QCOMPARE(seat_line(*seat).endsWith(u" (uncertain)"_s), !sentence.isEmpty());
    }

    void the_card_text_drops_controls_from_names_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("unit") << u"unit"_s;
        QTest::newRow("ward") << u"ward"_s;
        QTest::newRow("LGA") << u"lga"_s;
    }
    void the_card_text_drops_controls_from_names()
    {
        QFETCH(QString, field);
        UnitCard card;
        card.code = u"24/01/01/001"_s;
        card.unit = u"UNIT"_s;
        card.ward = u"WARD"_s;
        card.lga = u"Agege"_s;
        const QString name = QString(u"NAME\0AFTER\x1b\nNEXT\u009b\u007fEND"_s);
        (field == u"unit" ? card.unit : field == u"ward" ? card.ward : card.lga) = name;
        for (const QString& text : {unit_card_text(card), unit_card_short_text(card)}) {
            QVERIFY2(text.contains(u"NAMEAFTER NEXTEND"_s), qPrintable(text));
            for (const QChar c : text)
                QVERIFY2(c == u'\n' || c == u'\t' ||
                             (c.unicode() >= 0x20 && c.unicode() != 0x7f && (c.unicode() < 0x80 || c.unicode() > 0x9f)),
                         qPrintable(QString::number(c.unicode(), 16)));
        }
    }

    // The card's type on paper: never below 10 points for its body and 8 for its notes, however narrow the paper,
    // and never smaller on wider paper; A4 gets more than A6.
    void the_card_type_reads_well_on_every_paper()
    {
        const QList<qreal> widths{50, 62, 74, 105, 139.9, 140, 148, 182, 199.9, 200, 210, 216, 297, 420};
        UnitCardType before{0, 0, 0, 0};
        for (const qreal width : widths) {
            const UnitCardType type = unit_card_type(width);
            const QByteArray at = QByteArray::number(width) + " mm";
            QVERIFY2(type.body_pt >= 10 && type.note_pt >= 8 && type.name_pt > type.body_pt, at.constData());
            QVERIFY2(type.margin_mm >= 5 && type.margin_mm * 4 < width, at.constData());
            QVERIFY2(type.body_pt >= before.body_pt && type.note_pt >= before.note_pt &&
                         type.name_pt >= before.name_pt && type.margin_mm >= before.margin_mm,
                     at.constData());
            before = type;
        }
        QVERIFY(unit_card_type(210).body_pt > unit_card_type(105).body_pt);
        QVERIFY(unit_card_type(210).note_pt > unit_card_type(105).note_pt);
    }

    // The short text carries the next election day from the card's date on: a date, which stays true when the
    // message is read days later; after the last day, none.
    void the_short_card_carries_the_next_election_day_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("day");
        const QString first = u". Next election day: Sat 16 Jan 2027"_s,
                      second = u". Next election day: Sat 6 Feb 2027"_s;
        QTest::newRow("a month before") << QDate(2026, 12, 16) << first;
        QTest::newRow("on the first day") << QDate(2027, 1, 16) << first;
        QTest::newRow("between the days") << QDate(2027, 1, 17) << second;
        QTest::newRow("on the last day") << QDate(2027, 2, 6) << second;
        QTest::newRow("after the last day") << QDate(2027, 2, 7) << QString();
    }
    void the_short_card_carries_the_next_election_day()
    {
        QFETCH(QDate, date);
        QFETCH(QString, day);
        UnitCard card;
        card.code = u"24/16/08/004"_s;
        card.unit = u"54, ODUDUWA ST."_s;
        card.ward = u"MUSHIN/ATEWOLARA"_s;
        card.lga = u"Mushin"_s;
        card.date = date;
        card.calendar = load_elections(shipped(u"elections.tsv"_s));
        QVERIFY2(card.calendar.ok(), qPrintable(card.calendar.error()));
        QCOMPARE(unit_card_short_text(card), u"24/16/08/004 54, ODUDUWA ST., MUSHIN/ATEWOLARA, Mushin"_s + day);
        // Without a calendar, no day.
        card.calendar = ElectionCalendar();
        QCOMPARE(unit_card_short_text(card), u"24/16/08/004 54, ODUDUWA ST., MUSHIN/ATEWOLARA, Mushin"_s);
    }

    // The day is never cut: names that fill the message to its last character stay whole, one more is cut.
    void the_short_card_cuts_names_before_the_day()
    {
        UnitCard card;
        card.code = u"24/01/01/001"_s;
        card.ward = u"WARD"_s;
        card.lga = u"Agege"_s;
        card.date = QDate(2026, 12, 16);
        card.calendar = load_elections(shipped(u"elections.tsv"_s));
        const QString day = u". Next election day: Sat 16 Jan 2027"_s;
        const qsizetype room = UNIT_CARD_SHORT_LIMIT - (card.code + u" , WARD, Agege"_s + day).size();
        card.unit = QString(room, u'U');
        QCOMPARE(unit_card_short_text(card), card.code + u' ' + card.unit + u", WARD, Agege"_s + day);
        QCOMPARE(unit_card_short_text(card).size(), UNIT_CARD_SHORT_LIMIT);
        card.unit += u'U';
        const QString cut = unit_card_short_text(card);
        QVERIFY(cut.size() <= UNIT_CARD_SHORT_LIMIT);
        QVERIFY2(cut.endsWith(QChar(0x2026) + u", WARD, Agege"_s + day), qPrintable(cut));
    }

    // The short card text is cut to fit a text message, never between the two halves of a character outside the
    // Basic Multilingual Plane (an emoji a user's data might hold).
    void the_short_card_cuts_on_a_character_boundary()
    {
        UnitCard card;
        card.code = u"24/01/01/001"_s;
        card.lga = u"Agege"_s;
        card.ward = u"ISALE/IDIMANGORO"_s;
        const QString emoji = u"\U0001F5F3"_s; // a ballot box, two UTF-16 units
        for (qsizetype start = 100; start < 104; ++start) {
            // A run of emoji across the cut, starting at either parity.
            card.unit = QString(start, u'A') + emoji.repeated(20);
            const QString text = unit_card_short_text(card);
            QVERIFY(text.size() <= UNIT_CARD_SHORT_LIMIT);
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (text[i].isHighSurrogate())
                    QVERIFY2(i + 1 < text.size() && text[i + 1].isLowSurrogate(), qPrintable(text));
                if (text[i].isLowSurrogate())
                    QVERIFY2(i > 0 && text[i - 1].isHighSurrogate(), qPrintable(text));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestRepresentatives)
#include "tst_representatives.moc"

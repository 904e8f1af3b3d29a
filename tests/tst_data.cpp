#include "civic/representatives.h"
#include "data/database_loader.h"
#include "data/reference_tables.h"
#include "data/resource_path.h"
#include "data/text_rules.h"
#include "notes/recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QStringList keys_of(const RegistryModel& model)
{
    QStringList keys;
    for (const auto& entry : model)
        keys << entry.first;
    return keys;
}

QStringList official_names()
{
    QStringList names;
    for (const auto& entry : OFFICIAL_LGA_STATS)
        names << entry.first;
    return names;
}

// "LGA|ward|unit, unit" for each ward holding units, in model order.
QStringList filed(const RegistryModel& model)
{
    QStringList out;
    for (const auto& [lga, wards] : model)
        for (const auto& [ward, units] : wards)
            out << lga + u'|' + ward + u'|' + units.join(u", ");
    return out;
}

const QString DATABASE = u"lagos_data.json"_s;
const QString WARDS = u"wards.tsv"_s;
const QString INI = u"vantrel.ini"_s;

QString shipped(const QString& name)
{
    return QString::fromUtf8(VANTREL_RESOURCES) + u'/' + name;
}

// Puts at `path` what `kind` names: a FIFO, a link to /dev/zero, a folder, or a link to the shipped file.
bool put_in_place(const QString& path, const QString& kind)
{
    const QByteArray native = QFile::encodeName(path);
    if (kind == u"fifo")
        return ::mkfifo(native.constData(), 0600) == 0;
    if (kind == u"zero")
        return QFile::link(u"/dev/zero"_s, path);
    if (kind == u"folder")
        return QDir().mkdir(path);
    if (kind == u"shipped")
        return QFile::link(shipped(QFileInfo(path).fileName()), path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("[recovery]\ncipher_key=KEY_OF_A_TEST\n") > 0;
}

// Lets a reader blocked on opening the FIFO at `path` go on: its open returns once a writer comes, and its read
// ends when that writer goes.
void release_fifo(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

class TestData : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    RegistryModel load_bytes(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(u"db.json"_s);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        file.close();
        return load_registry_file(path);
    }

private slots:
    void official_tables_hold_the_published_structure()
    {
        QCOMPARE(OFFICIAL_LGA_STATS.size(), 20);
        QCOMPARE(OFFICIAL_LGA_STATS.at(0).first, u"Alimosho"_s);
        QCOMPARE(OFFICIAL_LGA_STATS.at(19).first, u"Ibeju/Lekki"_s);
        QCOMPARE(OFFICIAL_WARDS.size(), 20);
        QCOMPARE(OFFICIAL_WARDS.at(0).first, u"Agege"_s);
        QCOMPARE(OFFICIAL_WARDS.at(19).first, u"Surulere"_s);

        // Same LGAs in both tables; ward lists as counted in the tooltips.
        QStringList ward_keys;
        int ward_entries = 0;
        QSet<QString> distinct;
        for (const auto& [lga, wards] : OFFICIAL_WARDS) {
            ward_keys << lga;
            ward_entries += wards.size();
            for (const QString& w : wards)
                distinct.insert(w);
        }
        QStringList sorted_official = official_names();
        sorted_official.sort();
        QCOMPARE(ward_keys, sorted_official);
        QCOMPARE(ward_entries, 244);
        QCOMPARE(distinct.size(), 240);
        QCOMPARE(OFFICIAL_WARDS.find(u"Epe"_s)->size(), 18);
        QCOMPARE(OFFICIAL_WARDS.find(u"Lagos Island"_s)->size(), 19);
        QCOMPARE(OFFICIAL_WARDS.find(u"Ojo"_s)->size(), 11);

        // A stable sort by count keeps Epe before Apapa.
        QList<std::pair<QString, int>> by_count(OFFICIAL_LGA_STATS.begin(), OFFICIAL_LGA_STATS.end());
        std::stable_sort(by_count.begin(), by_count.end(), [](auto& a, auto& b) { return a.second > b.second; });
        const auto epe = std::find_if(by_count.begin(), by_count.end(), [](auto& e) { return e.first == u"Epe"_s; });
        QCOMPARE(std::next(epe)->first, u"Apapa"_s);
        QVERIFY(!OFFICIAL_LGA_STATS.contains(u"Other LGAs"_s));
    }

    void derived_values_are_computed_from_the_counts()
    {
        QCOMPARE(official_grand_total(), 13325);
        QCOMPARE(official_lga_count(), 20);
        QCOMPARE(official_lga_average(), 666);
        QCOMPARE(official_highest_lga(), u"Alimosho"_s);
        QCOMPARE(official_lowest_lga(), u"Ibeju/Lekki"_s);
    }

    void elective_hierarchy_has_six_categories_with_occupiers()
    {
        QCOMPARE(ELECTIVE_HIERARCHY.size(), 6);
        const QList<int> expected{2, 3, 24, 38, 20, 37};
        for (int i = 0; i < 6; ++i) {
            const OfficeCategory& c = ELECTIVE_HIERARCHY[i];
            QCOMPARE(c.id, i);
            QCOMPARE(c.roles.size(), expected[i]);
            for (const OfficeRole& role : c.roles) {
                QVERIFY2(!role.Occupier.isEmpty(), qPrintable(role.Office));
                QVERIFY(!role.Delimitation.isEmpty());
            }
        }
        QCOMPARE(ELECTIVE_HIERARCHY[3].category_title, u"4. LAGOS STATE HOUSE OF ASSEMBLY (40 SEATS)"_s);
        QCOMPARE(ELECTIVE_HIERARCHY[4].roles[1].Office, u"Ajeromi/Ifelodun LGA"_s);
        QCOMPARE(ELECTIVE_HIERARCHY[4].roles[1].Delimitation, u"Ajeromi/Ifelodun"_s);
        QCOMPARE(ELECTIVE_HIERARCHY[5].roles[19].Delimitation, u"Parent: Ikeja (Wards: Ojodu, Agidingbi, Ogba)"_s);
        QCOMPARE(ELECTIVE_HIERARCHY[0].roles[0].Occupier, u"Mr. Babajide Sanwo-Olu (APC)"_s);
    }

    void raw_lga_names_map_onto_official_names_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("official");
        const std::pair<const char*, const char*> cases[] = {
            {"AGEGE", "Agege"},
            {"Lagos", "Lagos Mainland"},
            {"lagos", "Lagos Mainland"},
            {"Mainland", "Lagos Mainland"},
            {"LAGOS ISLAND", "Lagos Island"},
            {"Isolo", "Oshodi/Isolo"},
            {"Oshodi", "Oshodi/Isolo"},
            {"Ifako", "Ifako-Ijaye"},
            {"IKEJA", "Ikeja"},
            {"Ikeja LGA", "Ikeja"},
            {"", "Alimosho"},
            {"Ojodu", "Ojo"},
            {" ", "Lagos Mainland"},
            {"Oshodi-Isolo", "Other LGAs"},
            {"Ibeju-Lekki", "Other LGAs"},
            {"Eti Osa", "Other LGAs"},
            {"Shomolu", "Other LGAs"},
            {"Unknown", "Other LGAs"},
        };
        for (const auto& [raw, official] : cases)
            QTest::newRow(raw[0] ? raw : "(empty)") << QString::fromUtf8(raw) << QString::fromUtf8(official);
    }
    void raw_lga_names_map_onto_official_names()
    {
        QFETCH(QString, raw);
        QFETCH(QString, official);
        QCOMPARE(match_official_lga(raw), official);
    }

    void records_are_filed_in_file_order_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("no members: Other LGAs / Unknown / N/A")
            << QByteArray(R"([{}])") << QStringList{u"Other LGAs|Unknown|N/A"_s};
        QTest::newRow("duplicates stay, names untouched")
            << QByteArray(R"([{"lga_name":"Epe","ward_name":"Poka","pu_name":" A  "},
                              {"lga_name":"Epe","ward_name":"Poka","pu_name":" A  "}])")
            << QStringList{u"Epe|Poka| A  ,  A  "_s};
        QTest::newRow("wards compare exactly; raw LGA names merge")
            << QByteArray(R"([{"lga_name":"Ikeja","ward_name":"Itire","pu_name":"1"},
                              {"lga_name":"IKEJA LGA","ward_name":"ITIRE","pu_name":"2"},
                              {"lga_name":"ikeja","ward_name":"Itire","pu_name":"3"}])")
            << QStringList{u"Ikeja|Itire|1, 3"_s, u"Ikeja|ITIRE|2"_s};
        QTest::newRow("unmatched LGAs share one group")
            << QByteArray(R"([{"lga_name":"Eti Osa","ward_name":"W","pu_name":"1"},
                              {"lga_name":"Shomolu","ward_name":"W","pu_name":"2"}])")
            << QStringList{u"Other LGAs|W|1, 2"_s};
        QTest::newRow("escapes and other members") << QByteArray(R"([{"pu_code":[1,{"x":null}],"lga_n\u0061me":"Epe",)"
                                                                 "\"ward_name\":\"A\\\"B\\u00e9\","
                                                                 R"("pu_name":"\ud83d\uddf3 X"}])")
                                                   << QStringList{u"Epe|A\"B\u00e9|\U0001F5F3 X"_s};
        QTest::newRow("lone surrogate escapes kept as single units")
            << QByteArray(R"([{"lga_name":"Epe","ward_name":"\udc00W","pu_name":"X\ud800"}])")
            << QStringList{u"Epe|"_s + QChar(0xDC00) + u"W|X"_s + QChar(0xD800)};
        QTest::newRow("numbers beyond a double are valid JSON")
            << QByteArray(R"([{"lga_name":"Epe","ward_name":1e400,"pu_name":123456789012345678901234567890}])")
            << QStringList{u"Epe|1e400|123456789012345678901234567890"_s};
        QTest::newRow("scalar ward and unit names are kept as written")
            << QByteArray(R"([{"lga_name":"Epe","ward_name":12,"pu_name":true},
                              {"lga_name":"Epe","ward_name":null,"pu_name":null},
                              {"lga_name":"Epe","ward_name":"W","pu_name":-1.5e3}])")
            << QStringList{u"Epe|12|true"_s, u"Epe|Unknown|N/A"_s, u"Epe|W|-1.5e3"_s};
        QTest::newRow("container unit name: record skipped, load goes on")
            << QByteArray(R"([{"lga_name":"Epe","ward_name":"W","pu_name":["x"]},
                              {"lga_name":"Epe","ward_name":"W","pu_name":"y"}])")
            << QStringList{u"Epe|W|y"_s};
        QTest::newRow("fifth record a bare number: four kept")
            << QByteArray(R"([{"lga_name":"Epe","pu_name":"1"},{"lga_name":"Epe","pu_name":"2"},
                              {"lga_name":"Epe","pu_name":"3"},{"lga_name":"Epe","pu_name":"4"},5,
                              {"lga_name":"Epe","pu_name":"6"}])")
            << QStringList{u"Epe|Unknown|1, 2, 3, 4"_s};
        QTest::newRow("non-text lga_name stops the load")
            << QByteArray(R"([{"lga_name":"Epe","pu_name":"1"},{"lga_name":7,"pu_name":"2"},
                              {"lga_name":"Epe","pu_name":"3"}])")
            << QStringList{u"Epe|Unknown|1"_s};
        QTest::newRow("array ward_name stops after creating its LGA")
            << QByteArray(R"([{"lga_name":"Epe","pu_name":"1"},{"lga_name":"Nowhere","ward_name":["W"]},
                              {"lga_name":"Epe","pu_name":"3"}])")
            << QStringList{u"Epe|Unknown|1"_s};
    }
    void records_are_filed_in_file_order()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, expected);
        const RegistryModel model = load_bytes(json);
        QCOMPARE(filed(model), expected);
        // The official 20 always lead, in table order.
        QCOMPARE(keys_of(model).mid(0, 20), official_names());
    }

    void array_ward_name_leaves_other_lgas_without_wards()
    {
        const RegistryModel model = load_bytes(R"([{"lga_name":"Nowhere","ward_name":{"a":1}}])");
        QCOMPARE(model.size(), 21);
        QVERIFY(model.find(u"Other LGAs"_s)->empty());
    }

    void unreadable_databases_leave_the_empty_official_lgas_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[{\"lga_name\":\"Epe\"}]");
        QTest::newRow("invalid UTF-8") << QByteArray("[{\"lga_name\":\"Ep\xC3\x28\"}]");
        QTest::newRow("encoded surrogate") << QByteArray("[{\"lga_name\":\"\xED\xA0\x80\"}]");
        QTest::newRow("overlong form") << QByteArray("[{\"lga_name\":\"\xC0\xAF\"}]");
        QTest::newRow("not an array") << QByteArray(R"({"lga_name":"Epe"})");
        QTest::newRow("truncated") << QByteArray(R"([{"lga_name":"Epe"},)");
        QTest::newRow("damage after the records") << QByteArray(R"([{"lga_name":"Epe"}] x)");
        QTest::newRow("damage after a stop") << QByteArray(R"([5, {"lga_name":"Epe"}, tru])");
        QTest::newRow("trailing comma") << QByteArray(R"([{"lga_name":"Epe"},])");
        QTest::newRow("control character in a string") << QByteArray("[{\"lga_name\":\"E\tpe\"}]");
        QTest::newRow("bad escape") << QByteArray(R"([{"lga_name":"\x41"}])");
        QTest::newRow("leading zero") << QByteArray(R"([{"lga_name":"Epe","pu_name":01}])");
        QTest::newRow("NaN") << QByteArray(R"([{"lga_name":"Epe","pu_name":NaN}])");
        // Members the loader does not keep are checked all the same.
        QTest::newRow("NaN in an ignored member") << QByteArray(R"([{"x":NaN,"lga_name":"Epe"}])");
        QTest::newRow("bad escape in an ignored member") << QByteArray(R"([{"x":"\q","lga_name":"Epe"}])");
        QTest::newRow("leading zero in an ignored member") << QByteArray(R"([{"x":[01],"lga_name":"Epe"}])");
        QTest::newRow("bad literal in an ignored key's value") << QByteArray(R"([{"lga_name":"Epe","x":{"y":tru}}])");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("unclosed deep nesting") << QByteArray(100000, '[');
    }
    void unreadable_databases_leave_the_empty_official_lgas()
    {
        QFETCH(QByteArray, bytes);
        const RegistryModel model = load_bytes(bytes);
        QCOMPARE(keys_of(model), official_names());
        QVERIFY(filed(model).isEmpty());
    }

    // Every file read at start is read only when it is a regular file: a pipe, a device or a folder in its place
    // is refused at once, with a line saying so, instead of holding start-up for ever or taking all memory.
    void start_files_that_are_not_regular_files_are_refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error_part"); // for vantrel.ini, which says nothing: the key read
        for (const QString& name : {DATABASE, WARDS}) {
            QTest::newRow(qPrintable(name + u": a FIFO"_s)) << name << u"fifo"_s << u"not a regular file"_s;
            QTest::newRow(qPrintable(name + u": a link to /dev/zero"_s))
                << name << u"zero"_s << u"not a regular file"_s;
            QTest::newRow(qPrintable(name + u": a folder"_s)) << name << u"folder"_s << u"a folder, not a file"_s;
            QTest::newRow(qPrintable(name + u": a link to the shipped file"_s)) << name << u"shipped"_s << QString();
        }
        QTest::newRow("vantrel.ini: a FIFO") << INI << u"fifo"_s << QString();
        QTest::newRow("vantrel.ini: a link to /dev/zero") << INI << u"zero"_s << QString();
        QTest::newRow("vantrel.ini: a folder") << INI << u"folder"_s << QString();
        QTest::newRow("vantrel.ini: a regular file") << INI << u"regular"_s << u"KEY_OF_A_TEST"_s;
    }
    void start_files_that_are_not_regular_files_are_refused()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, error_part);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(put_in_place(path, kind));

        RegistryModel model;
        auto reading = std::async(std::launch::async, [&] {
            QString said;
            if (name == DATABASE)
                model = load_registry_file(path, nullptr, &said);
            else if (name == WARDS)
                said = load_ward_seats(path).error();
            else
                said = load_secret_cipher_key(path);
            return said;
        });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            release_fifo(path);
            reading.wait();
            QFAIL("reading the file still blocks after 10 seconds");
        }
        const QString said = reading.get();
        if (name == INI) {
            QCOMPARE(said, error_part);
        } else if (error_part.isEmpty()) {
            QVERIFY2(said.isEmpty(), qPrintable(said));
        } else {
            QVERIFY2(said.startsWith(QDir::toNativeSeparators(path)) && said.contains(error_part), qPrintable(said));
            if (name == DATABASE)
                QCOMPARE(keys_of(model), official_names());
        }
    }

    // Told nothing, the application reads its files where it always has: the data set's in the folder of
    // resource_path's database, vantrel.ini and the shipped updates where resource_path finds them. Told a folder or a
    // file, it reads that.
    void resource_paths_keep_the_lookup_and_what_is_named()
    {
        const ResourcePaths found = ResourcePaths().resolved();
        const QDir folder = QFileInfo(resource_path(DATABASE)).absoluteDir();
        QCOMPARE(found.folder, folder.path());
        QCOMPARE((QStringList{found.database, found.wards, found.elections, found.candidates, found.manifest}),
                 (QStringList{folder.filePath(DATABASE), folder.filePath(WARDS), folder.filePath(u"elections.tsv"_s),
                              folder.filePath(u"candidates.tsv"_s), folder.filePath(u"MANIFEST"_s)}));
        QCOMPARE(found.ini, resource_path(INI));
        QCOMPARE(found.updates, resource_path(u"updates"_s));

        ResourcePaths told;
        told.folder = u"/srv/test"_s;
        told.wards = u"/elsewhere/seats.tsv"_s;
        const ResourcePaths kept = told.resolved();
        QCOMPARE(kept.wards, u"/elsewhere/seats.tsv"_s);
        QCOMPARE((QStringList{kept.database, kept.ini, kept.updates, kept.path_of(u"occupiers.tsv"_s)}),
                 (QStringList{u"/srv/test/lagos_data.json"_s, u"/srv/test/vantrel.ini"_s, u"/srv/test/updates"_s,
                              u"/srv/test/occupiers.tsv"_s}));
        QCOMPARE(told.path_of(WARDS), u"/elsewhere/seats.tsv"_s);
    }

    // A database that cannot be read leaves the empty registry as ever, and says why in one line naming the file.
    void a_database_that_cannot_be_read_says_why_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error_part");
        QFile file(shipped(DATABASE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        QTest::newRow("missing") << QByteArray() << u"cannot be read (No such file or directory)"_s;
        QTest::newRow("empty") << QByteArray("") << u"the file is empty"_s;
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + whole << u"byte-order mark"_s;
        QTest::newRow("cut short") << whole.left(whole.size() / 2) << u"cut short"_s;
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                << u"not a JSON list of polling units"_s;
        QTest::newRow("damage inside") << QByteArray(R"([{"lga_name":"Epe"} {"lga_name":"Epe"}])")
                                       << u"not valid JSON in UTF-8 at byte 20"_s;
        QTest::newRow("larger than the cap") << QByteArray("large") << u"larger than 256 MiB"_s;
        QTest::newRow("unreadable") << QByteArray("unreadable") << u"cannot be read (Permission denied)"_s;
        QTest::newRow("whole") << whole << QString();
    }
    void a_database_that_cannot_be_read_says_why()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error_part);
        const QString path = m_dir.filePath(u"said.json"_s);
        QFile::remove(path);
        if (!bytes.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (bytes == "large")
                QVERIFY(file.resize(MAX_DATABASE_SIZE + 1)); // sparse: no disk taken
            else
                QCOMPARE(file.write(bytes), bytes.size());
        }
        if (bytes == "unreadable") {
            if (::geteuid() == 0)
                QSKIP("the superuser reads any file");
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        QString error = u"not set"_s;
        std::vector<PackedCode> codes{24010100u};
        const RegistryModel model = load_registry_file(path, &codes, &error);
        QFile::remove(path);
        if (error_part.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            QCOMPARE(model.size(), 20);
            return;
        }
        QVERIFY2(error.startsWith(QDir::toNativeSeparators(path) + u": "_s) && error.contains(error_part),
                 qPrintable(error));
        QCOMPARE(keys_of(model), official_names());
        QVERIFY(filed(model).isEmpty());
        QVERIFY(codes.empty());
    }

    // A file cut while it is read gives an error, never a crash: a second thread cuts the file and writes it back,
    // again and again, until a load has met the cut.
    void a_database_cut_while_it_is_read_gives_an_error()
    {
        QByteArray records = "[";
        for (int i = 0; i < 100000; ++i)
            records += QByteArray(i ? "," : "") + "{\"lga_name\":\"Epe\",\"ward_name\":\"W\",\"pu_name\":\"UNIT " +
                       QByteArray::number(i) + "\",\"pu_code\":\"24/07/01/001\"}";
        records += "]";
        const QString path = m_dir.filePath(u"cut.json"_s);
        bool met = false;
        for (int attempt = 0; attempt < 20 && !met; ++attempt) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(records), records.size());
            QVERIFY(file.flush());
            std::atomic<bool> done = false;
            // Cut at a third, then written back whole: a load may meet the cut anywhere in the file.
            std::thread cutter([&file, &done, &records] {
                const qint64 third = records.size() / 3;
                while (!done) {
                    file.resize(third);
                    file.seek(third);
                    file.write(records.constData() + third, records.size() - third);
                    file.flush();
                }
            });
            QString error;
            std::vector<PackedCode> codes;
            const RegistryModel model = load_registry_file(path, &codes, &error);
            done = true;
            cutter.join();
            if (error.isEmpty()) {
                QCOMPARE(codes.size(), size_t(100000));
                continue;
            }
            QCOMPARE(keys_of(model), official_names());
            QVERIFY(codes.empty());
            met = error.contains(u"changed while it was read"_s);
        }
        QVERIFY2(met, "no load met the file being cut");
    }

    void deep_nesting_inside_a_record_is_skipped()
    {
        const QByteArray deep = QByteArray(200000, '[') + QByteArray(200000, ']');
        const RegistryModel model = load_bytes("[{\"x\":" + deep + ",\"lga_name\":\"Epe\",\"pu_name\":\"1\"}]");
        QCOMPARE(filed(model), QStringList{u"Epe|Unknown|1"_s});
    }

    void missing_file_and_shipped_database()
    {
        QCOMPARE(keys_of(load_registry_file(m_dir.filePath(u"absent.json"_s))), official_names());

        // The tests run in the build tree's resource folder, which holds the shipped database.
        const RegistryModel shipped = sanitize_lagos_data();
        QCOMPARE(shipped.size(), 20);
        int units = 0;
        for (const auto& [lga, wards] : shipped) {
            int lga_units = 0;
            for (const auto& [ward, list] : wards)
                lga_units += list.size();
            QCOMPARE(lga_units, *OFFICIAL_LGA_STATS.find(lga));
            units += lga_units;
        }
        QCOMPARE(units, 13325);
    }

    // Text bound for a file keeps what follows a NUL and drops the controls plain text and RFC 5545 forbid; the
    // white-space ones become a space, so that words stay apart.
    void text_for_a_file_drops_forbidden_controls_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fit");
        QTest::newRow("a NUL inside") << QString(u"AB\0CD"_s) << u"ABCD"_s;
        QTest::newRow("escape and bell") << u"\x1b[1mBOLD\x07"_s << u"[1mBOLD"_s;
        QTest::newRow("DEL and C1 controls") << u"A\x7f\u0080B\u009fC"_s << u"ABC"_s;
        QTest::newRow("line breaks and separators") << u"A\nB\r\nC\u0085D\u001fE\vF\fG"_s << u"A B  C D E F G"_s;
        QTest::newRow("a tab is kept") << u"A\tB"_s << u"A\tB"_s;
        QTest::newRow("other text is kept") << u"\u00a0\U0001F5F3\uFE0F E\u0301 \u2028 "_s + QChar(0xD800)
                                            << u"\u00a0\U0001F5F3\uFE0F E\u0301 \u2028 "_s + QChar(0xD800);
    }
    void text_for_a_file_drops_forbidden_controls()
    {
        QFETCH(QString, text);
        QFETCH(QString, fit);
        QCOMPARE(text_for_file(text), fit);
    }

    void white_space_is_the_full_unicode_set()
    {
        const QString all =
            u"\t\n\v\f\r \x1c\x1d\x1e\x1f\u0085\u00a0\u1680\u2000\u200a\u2028\u2029\u202f\u205f\u3000"_s;
        QCOMPARE(trim_white_space(all + u"a b"_s + all), u"a b"_s);
        QCOMPARE(trim_white_space(all), QString());
        QCOMPARE(trim_white_space(u"\u200bx"_s), u"\u200bx"_s); // zero-width space is not white space
        QVERIFY(is_decimal_digit(U'\u0663'));                   // Arabic-Indic three
        QVERIFY(is_decimal_digit(U'\U0001D7CE'));               // mathematical bold zero
        QVERIFY(!is_decimal_digit(U'\u00b2'));                  // superscript two is no decimal digit
        QVERIFY(!is_decimal_digit(U'x'));
    }

    void names_order_by_code_point()
    {
        QStringList names{u"Somolu"_s, u"Other LGAs"_s, u"Oshodi/Isolo"_s, u"agege"_s,
                          u"Agege"_s,  u"\uFB01x"_s,    u"\U0001F600"_s};
        std::sort(names.begin(), names.end(), code_point_less);
        QCOMPARE(names, (QStringList{u"Agege"_s, u"Oshodi/Isolo"_s, u"Other LGAs"_s, u"Somolu"_s, u"agege"_s,
                                     u"\uFB01x"_s, u"\U0001F600"_s}));
    }

    void ordered_map_keeps_insertion_order()
    {
        NotesStore notes;
        notes[u"b"_s] = u"1"_s;
        notes[u"a"_s] = u"2"_s;
        notes[u"c"_s] = u"3"_s;
        notes[u"b"_s] = u"4"_s;
        QVERIFY(notes.remove(u"a"_s));
        QVERIFY(!notes.remove(u"a"_s));
        notes[u"a"_s] = u"5"_s;
        QStringList order;
        for (const auto& [k, v] : notes)
            order << k + v;
        QCOMPARE(order, (QStringList{u"b4"_s, u"c3"_s, u"a5"_s}));
        QCOMPARE(*notes.find(u"c"_s), u"3"_s);
        QVERIFY(notes.find(u"z"_s) == nullptr);
    }
};

QTEST_GUILESS_MAIN(TestData)
#include "tst_data.moc"

#include "access/language.h"
#include "app/vantrel_app.h"
#include "civic/clock.h"
#include "civic/occupiers_in_use.h"
#include "data/data_set.h"
#include "find/ballot_section.h"
#include "find/representatives_panel.h"
#include "offices/office_rows.h"
#include "support/fake_dialogs.h"
#include "support/pdf_pages.h"
#include "support/windows.h"
#include "updates/data_updates.h"
#include "updates/update_windows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Data updates as a voter meets them: an update made with the publisher's tools (scripts/make-update: sha256sum,
// minisign, tar) installed or opened, what it changes shown everywhere at once, and what it may no longer claim.

namespace {

const QString RESOURCES = QString::fromUtf8(VANTREL_RESOURCES);
const QString KEY = QString::fromUtf8(VANTREL_UPDATE_KEY_DIR) + u"/minisign.key"_s;
const QString MAKE_UPDATE = QString::fromUtf8(QT_TESTCASE_SOURCEDIR) + u"/../scripts/make-update"_s;
// A unit of Ojo Town, whose ballot has both days.
const QString UNIT = u"24/17/01/001"_s;
const QString GOVERNOR = u"Mr. Babajide Sanwo-Olu (APC)"_s;

QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    if (!bytes.contains(from))
        qFatal("the fixture has no %s", from.constData());
    return bytes.replace(from, to);
}

// The shipped files with the governorship day moved a week, and with the Governor replaced.
QByteArray moved_elections()
{
    return replaced(read_bytes(RESOURCES + u"/elections.tsv"_s), "\t2027-02-06\t", "\t2027-02-13\t");
}
QByteArray new_governor()
{
    return replaced(read_bytes(RESOURCES + u"/occupiers.tsv"_s), GOVERNOR.toUtf8(), "Mr. New Governor (XYZ)");
}

// Makes <dir>/<name> from data files named as the program names them, with the publisher's script.
QString make_update(const QString& dir, const QString& name, const QList<std::pair<QString, QByteArray>>& files,
                    int serial, const QString& as_of = u"2026-12-01"_s)
{
    const QString staging = dir + u"/staging-"_s + name;
    QDir().mkpath(staging);
    QStringList arguments{u"-k"_s, KEY,       u"-p"_s, u"Test publisher"_s,
                          u"-a"_s, as_of,     u"-s"_s, QString::number(serial),
                          u"-n"_s, u"Test"_s, u"-o"_s, dir + u'/' + name};
    for (const auto& [file, bytes] : files) {
        write_bytes(staging + u'/' + file, bytes);
        arguments << staging + u'/' + file;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(MAKE_UPDATE, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("make-update failed: %s", process.readAllStandardOutput().constData());
    return dir + u'/' + name;
}

const QByteArray GOVERNORSHIP = "governorship_and_state_assembly";
const QByteArray PRESIDENTIAL = "presidential_and_national_assembly";

// A list of `count` candidates for one seat, parties P00, P01 ... given in reverse so that the sorting shows.
QByteArray candidates_for_seat(const QByteArray& election, const QByteArray& seat, const QByteArray& office, int count,
                               bool joint)
{
    QByteArray out;
    for (int i = count - 1; i >= 0; --i) {
        const QByteArray n = QByteArray::number(i).rightJustified(2, '0');
        out += election + '\t' + seat + '\t' + office + "\tP" + n + "\tCandidate Number " + n + " With A Long Name" +
               '\t' + (joint ? "Running Mate " + n : QByteArray()) + '\t' +
               (i == 0 ? "Candidacy before the Federal High Court" : "") + "\tINEC final list of 1 October 2026\n";
    }
    return out;
}

const QByteArray CANDIDATES_HEADER = "election\tseat\toffice\tparty\tcandidate\trunning_mate\tnote\tsource\n";

// 18 for the governorship, none for Ojo I's Assembly seat.
QByteArray governorship_list()
{
    return CANDIDATES_HEADER + candidates_for_seat(GOVERNORSHIP, "governor", {}, 18, true);
}

// 18 for every seat on the ballot of Ojo Town, the longest card there is.
QByteArray full_list()
{
    return CANDIDATES_HEADER + candidates_for_seat(PRESIDENTIAL, "president", {}, 18, true) +
           candidates_for_seat(PRESIDENTIAL, "senate", "Lagos West Senatorial District", 18, false) +
           candidates_for_seat(PRESIDENTIAL, "house_of_representatives", "Ojo", 18, false) +
           candidates_for_seat(GOVERNORSHIP, "governor", {}, 18, true) +
           candidates_for_seat(GOVERNORSHIP, "state_assembly", "Ojo I", 18, false);
}

// A VantrelApp on the shipped files, named where they are, started with whatever the user's update folder holds.
struct Fixture
{
    QTemporaryDir resources; // the resource folder: nothing of its own
    QMainWindow window;
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    VantrelApp* app = nullptr;

    // `candidates`: a list of candidates (none when null); `shipped_updates`: the folder of updates shipped beside
    // the data (none when empty).
    explicit Fixture(const QByteArray& candidates = {}, const QString& shipped_updates = {})
    {
        ResourcePaths paths;
        paths.folder = resources.path();
        paths.database = RESOURCES + u"/lagos_data.json"_s;
        paths.wards = RESOURCES + u"/wards.tsv"_s;
        paths.elections = RESOURCES + u"/elections.tsv"_s;
        paths.manifest = RESOURCES + u"/MANIFEST"_s;
        paths.ini = RESOURCES + u"/vantrel.ini"_s;
        paths.updates = shipped_updates;
        if (!candidates.isNull()) {
            paths.candidates = resources.filePath(u"the commission's list.tsv"_s);
            write_bytes(paths.candidates, candidates);
        }
        app = new VantrelApp(&window, dialogs, paths);
    }

    QString panel_text() const
    {
        if (!app->open_unit(UNIT))
            qFatal("no unit %s", qPrintable(UNIT));
        return app->representatives_panel->shown_text();
    }

    // The offices tab's table of a category, built, and the line above it.
    QString office_occupier(int category, const QString& office) const
    {
        QWidget* row = office_row(*app, category, office, true);
        QStringList texts;
        for (QLabel* label : row->findChildren<QLabel*>())
            texts << label->text();
        return texts.join(u'|');
    }
    QString offices_as_of(int category) const
    {
        office_row(*app, category, QString(), true);
        app->load_office_view(category);
        QLabel* line = app->office_frames.at(category)->findChild<QLabel*>(u"occupiers_as_of"_s);
        return line ? line->text() : QString();
    }
};

} // namespace

class TestUpdates : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_updates;

private slots:
    void initTestCase()
    {
        // The user's update folder is a private one: an update left in a shared test folder would reach every
        // other suite's start.
        qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
        m_updates = user_update_folder();
        QVERIFY(m_updates.startsWith(m_home.path()));
    }

    void init()
    {
        QDir(m_updates).removeRecursively();
        QDir().mkpath(m_updates);
        set_today({});
    }

    void cleanup() { set_today({}); }

    // The description travels with the files it describes: a file changed without it fails here.
    void the_shipped_manifest_describes_the_shipped_files()
    {
        QString error;
        const std::optional<DataManifest> manifest = parse_manifest(read_bytes(RESOURCES + u"/MANIFEST"_s), &error);
        QVERIFY2(manifest, qPrintable(error));
        QCOMPARE(manifest->serial, quint64(0));
        QStringList names;
        for (const ManifestFile& file : manifest->files) {
            names << file.name;
            QCOMPARE(QString::fromLatin1(
                         QCryptographicHash::hash(read_bytes(RESOURCES + u'/' + file.name), QCryptographicHash::Sha256)
                             .toHex()),
                     file.sha256);
            QVERIFY2(manifest->sources.contains(file.name), qPrintable(file.name));
        }
        // Every file but the candidates: no list is shipped.
        QCOMPARE(names, DATA_FILE_NAMES.mid(0, 4));
        QCOMPARE(DATA_FILE_NAMES.last(), u"candidates.tsv"_s);
    }

    void shipped_data_names_its_sources()
    {
        Fixture f;
        QVERIFY(!f.app->data_update);
        QCOMPARE(occupier_facts().as_of, QDate(2025, 7, 1));
        QVERIFY(occupier_facts().month_only);
        const QString lines = f.app->data_updates->data_in_use_lines().join(u'\n');
        QVERIFY2(lines.contains(u"Election days (elections.tsv)\n  From: shipped with Vantrel "_s), qPrintable(lines));
        QVERIFY(lines.contains(u"Revised timetable for the 2027 general elections, announced by INEC on 26 February "
                               "2026 (as of 26 February 2026)"_s));
        QVERIFY(lines.contains(u"(as of July 2025)"_s));
        QVERIFY(f.panel_text().contains(u"Office holders as known in July 2025."_s));
    }

    void an_installed_update_is_used_from_the_start()
    {
        make_update(m_updates, u"days.vantrel"_s, {{u"elections.tsv"_s, moved_elections()}}, 3);
        Fixture f;
        QVERIFY(f.app->data_update);
        QCOMPARE(f.app->data_update->serial, quint64(3));
        QCOMPARE(f.app->data_update->publisher, u"Test publisher"_s);
        QCOMPARE(f.app->elections.elections().last().date, QDate(2027, 2, 13));
        f.app->representatives_panel->ballot()->set_today(QDate(2026, 12, 16));
        const QString panel = f.panel_text();
        QVERIFY2(panel.contains(u"Saturday 13 February 2027"_s), qPrintable(panel));
        QVERIFY(!panel.contains(u"Saturday 6 February 2027"_s));
        QVERIFY(f.app->unit_card_text(UNIT, false).contains(u"Saturday 13 February 2027"_s));
        const QString lines = f.app->data_updates->data_in_use_lines().join(u'\n');
        QVERIFY2(lines.contains(u"Election days (elections.tsv)\n  From: the update of 1 December 2026 by Test "
                                "publisher, number 3, key D17E1821C97E7D7F"_s),
                 qPrintable(lines));
        // Files it does not carry stay as shipped.
        QVERIFY(lines.contains(u"Office holders (occupiers.tsv)\n  From: shipped with Vantrel"_s));
    }

    // The updates shipped beside the data are searched after the user's, where the application is told they are.
    void an_update_shipped_beside_the_data_is_used_from_the_start()
    {
        QTemporaryDir shipped;
        make_update(shipped.path(), u"days.vantrel"_s, {{u"elections.tsv"_s, moved_elections()}}, 4);
        Fixture f({}, shipped.path());
        QVERIFY(f.app->data_update);
        QCOMPARE(f.app->data_update->serial, quint64(4));
        QCOMPARE(f.app->elections.elections().last().date, QDate(2027, 2, 13));
        const QString lines = f.app->data_updates->data_in_use_lines().join(u'\n');
        QVERIFY2(lines.contains(u"Searched for updates in: "_s + QDir::toNativeSeparators(m_updates) + u", "_s +
                                QDir::toNativeSeparators(shipped.path())),
                 qPrintable(lines));
    }

    void the_newest_valid_update_wins_and_the_rest_are_listed()
    {
        make_update(m_updates, u"a-old.vantrel"_s, {{u"elections.tsv"_s, moved_elections()}}, 2);
        const QString newest =
            make_update(m_updates, u"b-new.vantrel"_s, {{u"occupiers.tsv"_s, new_governor()}}, 5, u"2027-06-01"_s);
        QByteArray forged = read_bytes(newest);
        forged[forged.size() / 2] = char(forged[forged.size() / 2] ^ 0x20);
        write_bytes(m_updates + u"/c-forged.vantrel"_s, forged);
        write_bytes(m_updates + u"/d-empty.vantrel"_s, {});

        Fixture f;
        QVERIFY(f.app->data_update);
        QCOMPARE(f.app->data_update->serial, quint64(5));
        // The newest carries no calendar: the shipped one is in use, not the older update's.
        QCOMPARE(f.app->elections.elections().last().date, QDate(2027, 2, 6));
        QVERIFY(f.panel_text().contains(u"Mr. New Governor (XYZ)"_s));
        const QList<SkippedUpdate>& skipped = f.app->data_updates->in_use().skipped;
        QCOMPARE(skipped.size(), 3);
        const QString lines = f.app->data_updates->data_in_use_lines().join(u'\n');
        QVERIFY2(lines.contains(u"a-old.vantrel: A newer update (number 5) is in use."_s), qPrintable(lines));
        QVERIFY(lines.contains(u"c-forged.vantrel: "_s));
        QVERIFY(lines.contains(u"d-empty.vantrel: "_s));
        // Nothing was asked or said at start.
        QVERIFY(f.dialogs->boxes.isEmpty());
    }

    void an_opened_update_shows_its_changes_and_applies_at_once_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("panel_shows");
        QTest::addColumn<QString>("message");
        QTest::newRow("election days")
            << u"elections.tsv"_s << moved_elections()
            << u"Governorship and State House of Assembly elections: Saturday 6 February 2027 becomes Saturday 13 "
               "February 2027"_s
            << u"Saturday 13 February 2027"_s << u"The update is in use."_s;
        QTest::newRow("office holders")
            << u"occupiers.tsv"_s << new_governor()
            << u"Governor of Lagos State: Mr. Babajide Sanwo-Olu (APC) becomes Mr. New Governor (XYZ)"_s
            << u"Governor of Lagos State - Mr. New Governor (XYZ)"_s << u"The update is in use."_s;
        QTest::newRow("wards") << u"wards.tsv"_s
                               << replaced(read_bytes(RESOURCES + u"/wards.tsv"_s),
                                           "24/17/01\tOJO\tOJO TOWN\t93\tOjo Town\tLagos West Senatorial "
                                           "District\tOjo\tOjo I\t",
                                           "24/17/01\tOJO\tOJO TOWN\t93\tOjo Town\tLagos West Senatorial "
                                           "District\tOjo\tOjo II\t")
                               << u"24/17/01 OJO TOWN: House of Assembly Ojo I becomes Ojo II"_s << u"Ojo II - "_s
                               << u"The update is in use."_s;
        QTest::newRow("database") << u"lagos_data.json"_s
                                  << read_bytes(RESOURCES + u"/lagos_data.json"_s)
                                         .replace("\"AT LEFT SIDE OF BARRACKS GATE II\"", "\"A RENAMED UNIT\"")
                                  << u"1 added"_s << u"AT LEFT SIDE OF BARRACK GATE OJO MILITARY CANTONMENT I"_s
                                  << u"Its polling units are used from the next start of Vantrel."_s;
    }
    void an_opened_update_shows_its_changes_and_applies_at_once()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, change);
        QFETCH(QString, panel_shows);
        QFETCH(QString, message);
        QTemporaryDir received;
        const QString path = make_update(received.path(), u"received.vantrel"_s, {{file, bytes}}, 7);

        Fixture f;
        QVERIFY(!f.panel_text().contains(panel_shows) || file == u"lagos_data.json"_s);
        f.app->data_updates->open(path);
        auto* preview = qobject_cast<UpdatePreview*>(only_window(u"Data update"_s));
        QVERIFY(preview);
        const QString shown = preview->text()->toPlainText();
        QVERIFY2(shown.contains(change), qPrintable(shown));
        QVERIFY(shown.contains(u"From: Test publisher"_s));
        QVERIFY(f.dialogs->boxes.isEmpty());

        button_in(preview, u"Use this update"_s)->click();
        QCOMPARE(f.dialogs->boxes.size(), 1);
        QCOMPARE(f.dialogs->boxes[0].kind, u"info"_s);
        QVERIFY2(f.dialogs->boxes[0].message.contains(message), qPrintable(f.dialogs->boxes[0].message));
        QVERIFY(f.app->data_update && f.app->data_update->serial == 7);
        // Kept whole where the next start finds it.
        QCOMPARE(read_bytes(m_updates + u"/received.vantrel"_s), read_bytes(path));
        const QString panel = f.panel_text();
        QVERIFY2(panel.contains(panel_shows), qPrintable(panel));
    }

    void a_database_update_is_read_at_the_next_start()
    {
        make_update(
            m_updates, u"units.vantrel"_s,
            {{u"lagos_data.json"_s, read_bytes(RESOURCES + u"/lagos_data.json"_s)
                                        .replace("\"AT LEFT SIDE OF BARRACKS GATE II\"", "\"A RENAMED UNIT\"")}},
            4);
        Fixture f;
        QVERIFY(f.app->database_error.isEmpty());
        QVERIFY(f.app->open_unit(u"24/17/01/002"_s));
        QVERIFY(f.app->unit_card_text(u"24/17/01/002"_s, true).contains(u"A RENAMED UNIT"_s));
    }

    void a_refused_update_changes_nothing_data()
    {
        QTest::addColumn<int>("serial");
        QTest::addColumn<bool>("tamper");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not newer than the one in use") << 2 << false << u"is not newer than the data in use"_s;
        QTest::newRow("changed after signing") << 9 << true << u"so it was not used"_s;
    }
    void a_refused_update_changes_nothing()
    {
        QFETCH(int, serial);
        QFETCH(bool, tamper);
        QFETCH(QString, reason);
        make_update(m_updates, u"installed.vantrel"_s, {{u"occupiers.tsv"_s, new_governor()}}, 3);
        QTemporaryDir received;
        const QString path =
            make_update(received.path(), u"received.vantrel"_s, {{u"elections.tsv"_s, moved_elections()}}, serial);
        if (tamper) {
            QByteArray bytes = read_bytes(path);
            bytes[bytes.size() - 40] = char(bytes[bytes.size() - 40] ^ 0x01);
            write_bytes(path, bytes);
        }
        Fixture f;
        f.app->data_updates->open(path);
        QVERIFY(open_windows(u"Data update"_s).isEmpty());
        QCOMPARE(f.dialogs->boxes.size(), 1);
        QCOMPARE(f.dialogs->boxes[0].kind, u"error"_s);
        QVERIFY2(f.dialogs->boxes[0].message.contains(reason), qPrintable(f.dialogs->boxes[0].message));
        QCOMPARE(f.app->data_update->serial, quint64(3));
        QCOMPARE(f.app->elections.elections().last().date, QDate(2027, 2, 6));
        QVERIFY(!QFile::exists(m_updates + u"/received.vantrel"_s));
    }

    void holders_known_before_an_election_day_are_marked_after_it()
    {
        Fixture f;
        set_today(QDate(2027, 2, 10));
        const QString panel = f.panel_text();
        QVERIFY2(panel.contains(GOVERNOR + u" (as of July 2025; the Saturday 6 February 2027 election may have "
                                           "changed it)"_s),
                 qPrintable(panel));
        QVERIFY(panel.contains(u"(as of July 2025; the Saturday 16 January 2027 election may have changed it)"_s));
        // Council seats are on neither ballot.
        for (const QString& line : panel.split(u'\n'))
            if (line.contains(u"Ojo LGA - "_s))
                QVERIFY2(!line.contains(u"may have changed"_s), qPrintable(line));
        QVERIFY(f.app->unit_card_text(UNIT, false)
                    .contains(u"the Saturday 6 February 2027 election may have "
                              "changed it"_s));
        QCOMPARE(f.offices_as_of(0), u"The holders below are as of July 2025; the Saturday 6 February 2027 "
                                     "election may have changed them."_s);
        QCOMPARE(f.offices_as_of(4), u"Office holders as known in July 2025."_s);

        // Before the first day nothing is marked.
        set_today(QDate(2027, 1, 10));
        f.app->representatives_panel->data_changed();
        QVERIFY(!f.panel_text().contains(u"may have changed"_s));

        // Holders known after the days are no longer in doubt.
        set_today(QDate(2027, 2, 10));
        QTemporaryDir received;
        f.app->data_updates->open(make_update(received.path(), u"holders.vantrel"_s,
                                              {{u"occupiers.tsv"_s, new_governor()}}, 8, u"2027-06-01"_s));
        button_in(only_window(u"Data update"_s), u"Use this update"_s)->click();
        const QString after = f.panel_text();
        QVERIFY2(!after.contains(u"may have changed"_s), qPrintable(after));
        QVERIFY(after.contains(u"Office holders as known on 1 June 2027, from the data update by Test publisher."_s));
        QCOMPARE(f.offices_as_of(0),
                 u"Office holders as known on 1 June 2027, from the data update by Test publisher."_s);
        QVERIFY(f.office_occupier(0, u"Governor of Lagos State"_s).contains(u"Mr. New Governor (XYZ)"_s));
    }

    void the_ballot_names_who_stands_for_each_seat()
    {
        Fixture f(governorship_list());
        QVERIFY2(f.app->candidates.known, qPrintable(f.app->candidates.error));
        f.app->representatives_panel->ballot()->set_today(QDate(2026, 12, 16));
        const QString panel = f.panel_text();
        // Sorted by party, folded after the first four.
        QVERIFY2(panel.contains(u"    Candidates:\n    P00 - Candidate Number 00 With A Long Name (running mate: "
                                "Running Mate 00)\n      Candidacy before the Federal High Court\n    P01 - "_s),
                 qPrintable(panel));
        QVERIFY(panel.contains(u"P03 - "_s) && !panel.contains(u"P04 - "_s));
        QVERIFY(panel.contains(u"Show all 18 candidates"_s));
        // A seat the list names nobody for, and seats of a day the list does not cover, say so.
        QCOMPARE(panel.count(u"Candidates: this list names none for this seat."_s), 4);
        QVERIFY(panel.contains(u"Candidates as published: INEC final list of 1 October 2026."_s));

        QLabel* days = nullptr;
        for (QLabel* line : f.app->representatives_panel->ballot()->lines())
            if (line->text().contains(u"href=\"more:"_s))
                days = line;
        QVERIFY(days);
        const qsizetype at = days->text().indexOf(u"href=\"more:"_s);
        emit days->linkActivated(days->text().mid(at + 6, days->text().indexOf(u'"', at + 6) - at - 6));
        const QString unfolded = f.app->representatives_panel->shown_text();
        QVERIFY(unfolded.contains(u"P17 - Candidate Number 17"_s));
        QVERIFY(!unfolded.contains(u"Show all 18 candidates"_s));

        const QString card = f.app->unit_card_text(UNIT, false);
        QVERIFY(card.contains(u"        P00 - Candidate Number 00 With A Long Name (running mate: Running Mate 00)\n"
                              "          Candidacy before the Federal High Court\n"
                              "        P01 - "_s));
        QVERIFY(card.indexOf(u"P16 - "_s) < card.indexOf(u"P17 - "_s));
        QVERIFY(card.contains(u"Candidates: this list names none for this seat."_s));
        // The calendar file counts them; lines unfolded as a calendar reader does.
        const QString ics = QString::fromUtf8(ballot_calendar(f.app->elections, f.app->ward_seats, UNIT, u"U"_s, u"W"_s,
                                                              u"L"_s, &f.app->candidates))
                                .remove(u"\r\n "_s);
        QVERIFY2(ics.contains(u"with the Deputy Governor (one joint ticket) (18 candidates)"_s), qPrintable(ics));
        QVERIFY(ics.contains(u"the offices table lists it under Ojo II. (no candidate listed)"_s));
        // The short card stays a place and a code.
        QVERIFY(!f.app->unit_card_text(UNIT, true).contains(u"P00"_s));

        // The offices tab's Governor row, and no other, names them.
        QWidget* governor = office_row(*f.app, 0, u"Governor of Lagos State"_s, true);
        QVERIFY(governor->toolTip().startsWith(u"Candidates, Saturday 6 February 2027:\nP00 - "_s));
        QVERIFY(office_row(*f.app, 0, u"Deputy Governor"_s, true)->toolTip().isEmpty());
        QVERIFY(office_row(*f.app, 3, u"Ojo I"_s, true)->toolTip().isEmpty());

        // After the day, the list is the one that stood that day.
        f.app->representatives_panel->ballot()->set_today(QDate(2027, 2, 10));
        f.app->representatives_panel->data_changed();
        QVERIFY(f.panel_text().contains(u"Candidates on Saturday 6 February 2027:"_s));
    }

    void without_a_list_every_seat_says_so()
    {
        Fixture f;
        QVERIFY(!f.app->candidates.known && f.app->candidates.error.isEmpty());
        const QString panel = f.panel_text();
        QCOMPARE(panel.count(u"Candidates: not in this data. The electoral commission publishes the final list; a data "
                             "update can add it."_s),
                 5);
        QVERIFY(f.app->data_updates->data_in_use_lines().join(u'\n').contains(
            u"Candidates (candidates.tsv)\n  Not in this data"_s));
        QVERIFY(!f.app->unit_card_text(UNIT, false).contains(u"Candidates as published"_s));

        // In Yoruba the same, in Yoruba.
        QVERIFY(use_language(u"yo"_s));
        const QString english = u"Candidates: not in this data. The electoral commission publishes the final list; a "
                                "data update can add it."_s;
        const QString yoruba = QCoreApplication::translate("Ballot", english.toUtf8().constData());
        QVERIFY(yoruba != english);
        f.app->representatives_panel->data_changed();
        const QString shown = f.app->representatives_panel->shown_text();
        use_language(u"en"_s);
        QCOMPARE(shown.count(yoruba), 5);
        QVERIFY(!shown.contains(english));
    }

    void a_list_that_is_refused_is_no_list()
    {
        Fixture f(CANDIDATES_HEADER + candidates_for_seat(GOVERNORSHIP, "governor", {}, 2, true) +
                  candidates_for_seat(GOVERNORSHIP, "state_assembly", "Ojo I", 1, true));
        QVERIFY(!f.app->candidates.known);
        QVERIFY2(f.app->candidates.error.contains(u"line 4: a running mate on the state_assembly seat"_s),
                 qPrintable(f.app->candidates.error));
        QVERIFY(!f.panel_text().contains(u"P00"_s));
        QVERIFY(f.app->data_updates->data_in_use_lines().join(u'\n').contains(
            u"Candidates (candidates.tsv)\n  Refused: "_s));
    }

    void the_card_on_paper_carries_every_candidate_on_more_pages_data()
    {
        QTest::addColumn<int>("paper"); // the save dialog's file type: A4, A5, A6
        QTest::addColumn<int>("least_pages");
        QTest::newRow("A4") << 0 << 2;
        QTest::newRow("A5") << 1 << 3;
        QTest::newRow("A6") << 2 << 5;
    }
    void the_card_on_paper_carries_every_candidate_on_more_pages()
    {
        QFETCH(int, paper);
        QFETCH(int, least_pages);
        Fixture f(full_list());
        QVERIFY(f.app->open_unit(UNIT));
        QTemporaryDir out;
        const QString pdf = out.filePath(u"card.pdf"_s);
        f.dialogs->file_answers.push_back(pdf);
        f.dialogs->file_type_answers.push_back(paper);
        f.app->representatives_panel->save_card_pdf();
        QVERIFY(f.dialogs->boxes.isEmpty());
        if (const QByteArray folder = qgetenv("VANTREL_SHOTS"); !folder.isEmpty())
            QFile::copy(pdf, QString::fromLocal8Bit(folder) + u"/card_candidates_"_s +
                                 QLatin1String(QTest::currentDataTag()) + u".pdf"_s);
        const QList<PdfPage> pages = pdf_pages_of(pdf);
        QVERIFY2(pages.size() >= least_pages, qPrintable(QString::number(pages.size())));
        // Every candidate of every seat is on paper, once a seat: no line is cut at a page's foot and drawn again,
        // clipped, at the next page's head.
        const QString words = pdf_text_of(pages);
        for (int i = 0; i < 18; ++i) {
            const QString name = u"Candidate Number %1 With A Long Name"_s.arg(i, 2, 10, QChar(u'0'));
            QCOMPARE(words.count(name), 5);
        }
        const QString outside = word_outside_margins(pages);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
        QVERIFY(words.contains(u"INEC final list of 1 October 2026"_s));
    }

    void a_list_arriving_in_an_update_shows_at_once()
    {
        Fixture f;
        QVERIFY(!f.panel_text().contains(u"P00 - "_s));
        QTemporaryDir received;
        f.app->data_updates->open(
            make_update(received.path(), u"list.vantrel"_s, {{u"candidates.tsv"_s, governorship_list()}}, 6));
        auto* preview = qobject_cast<UpdatePreview*>(only_window(u"Data update"_s));
        QVERIFY(preview);
        QVERIFY2(preview->text()->toPlainText().contains(u"18 candidates for 1 seat"_s),
                 qPrintable(preview->text()->toPlainText()));
        button_in(preview, u"Use this update"_s)->click();
        QVERIFY(f.app->candidates.known);
        QVERIFY(f.panel_text().contains(u"P00 - Candidate Number 00"_s));
    }

    // The Data menu's windows, open while the language is switched in Settings, follow at once, their lines too.
    void open_data_windows_follow_a_language_switch()
    {
        make_update(m_updates, u"days.vantrel"_s, {{u"elections.tsv"_s, moved_elections()}}, 3);
        QTemporaryDir received;
        const QString path =
            make_update(received.path(), u"received.vantrel"_s, {{u"occupiers.tsv"_s, new_governor()}}, 7);
        Fixture f;
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        f.app->data_updates->open(path);
        auto* preview = qobject_cast<UpdatePreview*>(only_window(u"Data update"_s));
        f.app->data_updates->show_data_in_use();
        auto* in_use = qobject_cast<DataWindow*>(only_window(u"Data in use"_s));
        QVERIFY(preview && in_use);
        const QString preview_lines = preview->text()->toPlainText();
        const QString in_use_lines = in_use->text()->toPlainText();

        QVERIFY(use_language(u"yo"_s));
        QTRY_COMPARE(preview->windowTitle(), u"Ìmúdójúìwọ̀n dátà"_s);
        QVERIFY(button_in(preview, u"Lo ìmúdójúìwọ̀n yìí"_s));
        QVERIFY(preview->text()->toPlainText() != preview_lines);
        QVERIFY2(preview->text()->toPlainText().contains(GOVERNOR), qPrintable(preview->text()->toPlainText()));
        QCOMPARE(in_use->windowTitle(), u"Dátà tí a ń lò"_s);
        QVERIFY(button_in(in_use, u"Dáwọ́ lílo ìmúdójúìwọ̀n yìí dúró"_s));
        QVERIFY(in_use->text()->toPlainText() != in_use_lines);

        QVERIFY(use_language(u"en"_s));
        QTRY_COMPARE(preview->text()->toPlainText(), preview_lines);
        QCOMPARE(in_use->text()->toPlainText(), in_use_lines);
        preview->close();
        in_use->close();
    }

    void stopping_an_update_sets_it_aside_for_the_next_start()
    {
        make_update(m_updates, u"days.vantrel"_s, {{u"elections.tsv"_s, moved_elections()}}, 3);
        {
            Fixture f;
            f.app->data_updates->show_data_in_use();
            QWidget* window = only_window(u"Data in use"_s);
            QVERIFY(window);
            button_in(window, u"Stop using this update"_s)->click();
            QCOMPARE(f.dialogs->boxes.size(), 1);
            QCOMPARE(f.dialogs->boxes[0].kind, u"info"_s);
        }
        QVERIFY(!QFile::exists(m_updates + u"/days.vantrel"_s));
        QVERIFY(QFile::exists(m_updates + u"/not-used/days.vantrel"_s));
        Fixture next;
        QVERIFY(!next.app->data_update);
        QCOMPARE(next.app->elections.elections().last().date, QDate(2027, 2, 6));
    }
};

QTEST_MAIN(TestUpdates)
#include "tst_updates.moc"

/*
 * Tests how a data update is read, checked and unpacked, on archives built with the real minisign
 * and tar. Publisher stages files in a folder, hashes them into a MANIFEST, signs it and packs it;
 * check_data_update and unpack_data_update then read the result, while parse_manifest and
 * load_occupiers are also tested directly. Slots ending in _data fill rows and the slot of the
 * same name without the suffix runs once per row. initTestCase must come first, since it makes the
 * second key pair that later rows use. Expected texts and line numbers depend on the shipped data
 * files, so editing those can break rows here.
 */
#include "access/language.h"
#include "civic/occupiers_file.h"
#include "data/data_manifest.h"
#include "data/data_update.h"
#include "data/reference_tables.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// The folder comes from a macro set by the build. Most fixtures are copies or small alterations of
// these shipped files, which keeps the tests on the data the program really carries.
QString shipped(const QString& name)
{
    return QString::fromUtf8(VANTREL_RESOURCES) + u'/' + name;
}

// Holds minisign.pub and minisign.key, the pair the tests sign with and trust by default. The
// secret key has to work without a password prompt, since run() gives the tools no input.
const QString KEY_DIR = QString::fromUtf8(VANTREL_UPDATE_KEY_DIR);

QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    // qFatal ends the whole test program, not just the current row. The helper returns bytes, so
    // it cannot use QVERIFY, and going on with an empty fixture would make later failures
    // misleading.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

bool write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Truncating lets a second write under the same name replace the first one whole. Empty bytes
    // count as success, because 0 written equals size 0; rows use that to create a file before
    // resizing it.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A minisign.pub: its second line is the key as an installation trusts it, its first names the key's id.
QString public_key(const QString& pub_path)
{
    // value(1) gives an empty array when there is no second line, where an index would be out of
    // range.
    return QString::fromLatin1(read_bytes(pub_path).split('\n').value(1));
}

QString printed_key_id(const QString& pub_path)
{
    // The id is the last word of the comment line. split() gives at least one piece even for empty
    // input, so last() has something to return.
    return QString::fromLatin1(read_bytes(pub_path).split('\n').value(0).split(' ').last());
}

// Runs one of the publisher's tools in `dir`, its input closed; what it said when it failed, else empty.
QString run(const QString& dir, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(dir);
    // A tool that tries to prompt meets end of file at once, where it would otherwise sit until
    // the 60 second limit below.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // waitForFinished is false both when the time runs out and when the program could not be
    // started, for instance because it is not installed. errorString() in the returned text then
    // gives the cause, as there may be nothing on standard error.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + u' ' + arguments.join(u' ') + u": "_s +
               QString::fromLocal8Bit(process.readAllStandardError()) + process.errorString();
    return {};
}

// Takes the bytes by value, so the caller's copy stays as it was, and changes each occurrence of
// `from`, not just the first. A `from` that is absent ends the program: the row would otherwise
// test an unaltered file and fail, or pass, for the wrong reason.
QByteArray replaced(QByteArray bytes, const QByteArray& from, const QByteArray& to)
{
    if (!bytes.contains(from))
        qFatal("the fixture has no %s", from.constData());
    return bytes.replace(from, to);
}

// The first `count` units of the shipped database, as a database of their own.
QByteArray first_units(int count)
{
    const QList<QByteArray> lines = read_bytes(shipped(u"lagos_data.json"_s)).split('\n');
    QByteArray out = "[\n";
    for (int i = 1; i <= count; ++i)
        out += lines[i].endsWith(',') && i == count ? lines[i].chopped(1) + '\n' : lines[i] + '\n';
    return out + "]\n";
}

// An update made as a publisher makes one: the data files staged in a folder, a MANIFEST listing them with their
// SHA-256, signed with minisign, packed with tar.
class Publisher
{
public:
    // The files go one level below `base`, and mkpath creates both levels. The row that stages
    // "../x" needs this: the file lands in `base`, still inside the temporary directory.
    explicit Publisher(const QString& base) : m_dir(base + u"/pkg"_s) { QDir().mkpath(m_dir); }

    // An empty name gives the folder itself with a slash at its end. Rows use path({}) as the
    // working directory of other tools and, in one case, as the update path.
    QString path(const QString& name) const { return m_dir + u'/' + name; }
    QString update_path() const { return path(u"update.vantrel"_s); }

    // Failures go into `error` and the chain carries on, which is why a test has to look at
    // `error` before it judges what the reader said. Putting a name again replaces the file but
    // leaves an existing MANIFEST and signature as they were; that is how rows tamper with an
    // update.
    Publisher& put(const QString& name, const QByteArray& bytes)
    {
        if (!write_bytes(path(name), bytes))
            fail(u"cannot write "_s + name);
        return *this;
    }

    // A MANIFEST listing `names` with the hashes of the files staged under them; `note` and `source` lines when
    // given.
    Publisher& manifest(const QStringList& names, const QByteArray& note = "Revised polling days",
                        const QByteArray& source = {})
    {
        QByteArray text = "vantrel-data-update\t1\npublisher\tVantrel test publisher\nas_of\t2026-06-01\nserial\t42\n";
        if (!note.isEmpty())
            text += "note\t" + note + '\n';
        // The names have to be staged already, because read_bytes ends the program on a missing
        // file. Their order here is the order the reader is expected to report them in.
        for (const QString& name : names)
            text += "file\t" + name.toUtf8() + '\t' +
                    QCryptographicHash::hash(read_bytes(path(name)), QCryptographicHash::Sha256).toHex() + '\n';
        text += source;
        return put(u"MANIFEST"_s, text);
    }

    // Run inside the staging folder, minisign writes MANIFEST.minisig next to MANIFEST. It covers
    // the MANIFEST as it is at this moment, so this comes after manifest(). With `legacy`, the -l
    // option signs the file's bytes directly instead of a hash of them.
    Publisher& sign(const QString& key = KEY_DIR + u"/minisign.key"_s, bool legacy = false)
    {
        QStringList arguments{u"-S"_s, u"-s"_s, key, u"-m"_s, u"MANIFEST"_s};
        if (legacy)
            arguments << u"-l"_s;
        fail(run(m_dir, u"minisign"_s, arguments));
        return *this;
    }

    // Packs `members` (names or paths as tar takes them) into update.vantrel.
    QString pack(const QStringList& members, bool gzip = true, const QStringList& options = {})
    {
        // The archive name must directly follow the f option, and `options` stand before the
        // members so that -P applies to them. Members are stored in the order given, which some
        // rows rely on. The ustar format keeps tar from adding extended header entries of its own.
        fail(run(m_dir, u"tar"_s,
                 QStringList{u"--format=ustar"_s, gzip ? u"-czf"_s : u"-cf"_s, u"update.vantrel"_s} + options +
                     members));
        return update_path();
    }

    // The common case: elections.tsv alone, listed, signed and packed.
    QString elections_update(bool gzip = true)
    {
        // The order is fixed: the MANIFEST hashes the staged file and the signature covers the
        // MANIFEST, so each step needs the one before it.
        put(u"elections.tsv"_s, read_bytes(shipped(u"elections.tsv"_s))).manifest({u"elections.tsv"_s}).sign();
        return pack({u"MANIFEST"_s, u"MANIFEST.minisig"_s, u"elections.tsv"_s}, gzip);
    }

    void fail(const QString& why)
    {
        // An empty `why` changes nothing, so the result of run() can be passed straight in. The
        // first failure is kept because later ones are often just its consequences.
        if (error.isEmpty())
            error = why;
    }

    QString error;                                                    // the first step that failed
    QStringList trusted = {public_key(KEY_DIR + u"/minisign.pub"_s)}; // what the installation trusts

private:
    QString m_dir;
};

using MakeUpdate = std::function<QString(Publisher&)>;

// The two members that vouch for the rest. Rows append their data files to this list, and the
// unpacking test also uses it to name the extra files it expects in the folder.
const QStringList SIGNED = {u"MANIFEST"_s, u"MANIFEST.minisig"_s};

} // namespace

// Lets QtTest keep such a function in a table row, where values are held as QVariant. The macro
// specialises a Qt template and so has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(MakeUpdate)

class TestDataUpdate : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_other_key; // a key pair no installation trusts
    // Counts up across all tests of a run, so no two rows share a folder and leftovers of one
    // cannot affect another.
    int m_made = 0;

    // Returns a path that does not exist yet. Publisher creates it for itself; a caller that wants
    // a folder to unpack into has to call mkpath, and the occupiers test just uses it as the start
    // of a file name.
    QString next_folder() { return m_dir.filePath(QString::number(++m_made)); }

private slots:
    // QtTest runs this before the other slots and skips them if it fails, so a missing minisign
    // shows up here. -G makes a key pair and -W leaves the secret key without a password, which
    // run() could not supply.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_other_key = m_dir.filePath(u"other"_s);
        const QString made =
            run(m_dir.path(), u"minisign"_s,
                {u"-G"_s, u"-W"_s, u"-p"_s, m_other_key + u".pub"_s, u"-s"_s, m_other_key + u".key"_s});
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }

    void a_manifest_reads_into_its_fields()
    {
        const QByteArray hash(64, 'a');
        QString error;
        // Values at the edges on purpose: the serial is the largest 64-bit number, 2^64 - 1, and
        // the source line stands between two file lines. The files are not in alphabetical order,
        // so the checks below also show that MANIFEST order is kept.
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
        // A date given as a month is stored as its first day, so "2026-05" becomes 1 May 2026;
        // month_only is what tells it apart from a source really dated to that day.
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
        // The bytes C2 85 are one character, U+0085, which is a control character although neither
        // byte is below 0x20. The next row's U+00A0 lies just past that range and must be
        // accepted, so the check has to work on decoded characters, not bytes.
        QTest::newRow("control character beyond ASCII (U+0085)")
            << replaced(head, "\tP\n", "\tP\xc2\x85\n") + file << u"line 2: a control character"_s;
        QTest::newRow("no control character (U+00A0)") << replaced(head, "\tP\n", "\tP\xc2\xa0\n") + file << QString();
        QTest::newRow("not UTF-8") << replaced(head, "\tP\n", "\tP\xff\n") + file << u"line 2: not valid UTF-8"_s;
        QTest::newRow("empty line") << head + '\n' + file << u"line 5: an empty line"_s;
        QTest::newRow("another format version")
            << replaced(head, "update\t1", "update\t2") + file << u"line 1: not \"vantrel-data-update"_s;
        QTest::newRow("header out of order")
            << "vantrel-data-update\t1\nas_of\t2026-06-01\npublisher\tP\nserial\t1\n" + file
            << u"line 2: publisher expected"_s;
        QTest::newRow("header cut short")
            << "vantrel-data-update\t1\npublisher\tP\n"_ba << u"line 3: the header ends early"_s;
        // The field holds a single space, not nothing: blanks alone count as empty.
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
        // One more than the largest 64-bit number, the value the previous test accepts. It must be
        // refused, not wrapped round to 0.
        QTest::newRow("serial past 64 bits") << replaced(head, "serial\t1", "serial\t18446744073709551616") + file
                                             << u"line 4: serial is not a whole number"_s;
        // A note has one place, between the serial and the first file line, and may stand there
        // once; this row and the next break one half of that rule each.
        QTest::newRow("note after a file line") << head + file + "note\tlate\n" << u"line 6: note out of place"_s;
        QTest::newRow("note twice") << head + "note\ta\nnote\tb\n" + file << u"line 6: note out of place"_s;
        QTest::newRow("serial again") << head + file + "serial\t2\n" << u"line 6: serial out of place"_s;
        QTest::newRow("no file") << head << u"line 5: no file line"_s;
        QTest::newRow("unknown file name")
            << head + replaced(file, "elections.tsv", "results.tsv") << u"line 5: unknown file name \"results.tsv\""_s;
        QTest::newRow("file twice") << head + file + file << u"line 6: elections.tsv listed twice"_s;
        // The hash must be exactly 64 lower-case hex digits. Accepting capitals would allow two
        // spellings of the same hash.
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
        // The filler alone is as long as the limit, so the header and file line push the text past
        // it. The text also lacks a final line feed, yet the size is what must be reported, so
        // that test has to come first.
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
            // Messages begin with the name of the file at fault, as check_data_update puts them
            // inside a longer sentence. The row's text is looked for anywhere after that, so rows
            // can leave out the end of a message.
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
        // A category is a number in the file and a position in ELECTIVE_HIERARCHY in the code.
        // Both sides become "category|office|occupier" strings in order, so QCOMPARE can name the
        // first row that differs. A change of holder therefore has to be made in both places.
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
        // No line number here: that a role is missing can only be known once the whole table has
        // been read.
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
        // One bad row spoils the table: the rows before it were readable, but none may be handed
        // out.
        QVERIFY(!table.ok());
        QVERIFY(table.rows.isEmpty());
        QVERIFY2(table.error.contains(error), qPrintable(table.error));
    }

    void a_signed_update_is_read_and_unpacked_data()
    {
        QTest::addColumn<QStringList>("files"); // in MANIFEST order
        QTest::addColumn<bool>("gzip");
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<QByteArray>("note");
        // The four rows cover each pairing of gzip or plain with prehashed or legacy signature,
        // and between them each of the four data files.
        QTest::newRow("elections, gzip'd, prehashed")
            << QStringList{u"elections.tsv"_s} << true << false << "Polling days moved"_ba;
        QTest::newRow("occupiers, plain, legacy signature")
            << QStringList{u"occupiers.tsv"_s} << false << true << QByteArray();
        QTest::newRow("wards and elections, gzip'd, legacy signature")
            << QStringList{u"wards.tsv"_s, u"elections.tsv"_s} << true << true << "Two tables"_ba;
        QTest::newRow("every file, plain, prehashed")
            << QStringList{u"occupiers.tsv"_s, u"lagos_data.json"_s, u"elections.tsv"_s, u"wards.tsv"_s} << false
            << false << "Everything"_ba;
    }

    void a_signed_update_is_read_and_unpacked()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, gzip);
        QFETCH(bool, legacy);
        QFETCH(QByteArray, note);
        Publisher publisher(next_folder());
        for (const QString& name : files)
            publisher.put(name, read_bytes(shipped(name)));
        const QByteArray source = "source\t" + files.last().toUtf8() + "\t2026-02\tThe commission's notice\n";
        publisher.manifest(files, note, source).sign(KEY_DIR + u"/minisign.key"_s, legacy);
        // The data before the MANIFEST: a reader may not count on the MANIFEST coming first.
        const QString path = publisher.pack(files + SIGNED, gzip);
        // Checked before the reader is called, so that a failing tool is reported as such and not
        // as an update wrongly refused.
        QVERIFY2(publisher.error.isEmpty(), qPrintable(publisher.error));
        // Any of several trusted keys will do.
        const QStringList trusted{public_key(m_other_key + u".pub"_s), public_key(KEY_DIR + u"/minisign.pub"_s)};

        // The key that signed is second in the list, so a reader that tried just the first would
        // fail here. key_id below must name the signing key.
        const UpdateCheck check = check_data_update(path, trusted);
        QVERIFY2(check.ok, qPrintable(check.error));
        QVERIFY(check.error.isEmpty());
        QCOMPARE(check.update.path, path);
        QCOMPARE(check.update.publisher, u"Vantrel test publisher"_s);
        QCOMPARE(check.update.as_of, QDate(2026, 6, 1));
        QCOMPARE(check.update.serial, quint64(42));
        QCOMPARE(check.update.key_id, printed_key_id(KEY_DIR + u"/minisign.pub"_s));
        QCOMPARE(check.update.note, QString::fromUtf8(note));
        QCOMPARE(check.update.files, files);
        QCOMPARE(check.manifest.sources.keys(), QStringList{files.last()});
        QCOMPARE(check.manifest.sources[files.last()].text, u"The commission's notice"_s);

        const QString folder = next_folder();
        QVERIFY(QDir().mkpath(folder));
        const UpdateCheck unpacked = unpack_data_update(path, trusted, folder);
        QVERIFY2(unpacked.ok, qPrintable(unpacked.error));
        QCOMPARE(unpacked.update.files, files);
        for (const QString& name : files + SIGNED)
            QVERIFY2(read_bytes(folder + u'/' + name) == read_bytes(publisher.path(name)), qPrintable(name));
        // The loop above shows the listed files arrived unchanged; the count shows nothing else
        // did. For the row with every file that is 4 data files and 2 of SIGNED, so 6.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), files.size() + SIGNED.size());
    }

    void an_update_is_refused_whole_data()
    {
        // Rows carry a function instead of a finished archive. Nothing is built while this table
        // is filled; an_update_is_refused_whole calls the function with a Publisher of its own, so
        // each row gets a fresh folder.
        QTest::addColumn<MakeUpdate>("make");
        QTest::addColumn<QString>("error"); // a phrase the refusal must contain

        const QByteArray elections = read_bytes(shipped(u"elections.tsv"_s));
        const QString other_key = m_other_key + u".key"_s;
        // Captures by value because the rows run after this slot has returned, when its locals are
        // gone. The return type is spelled out since a lambda would otherwise return a copy of the
        // Publisher, and errors recorded on that copy would be lost to the test.
        const auto signed_elections = [elections](Publisher& p) -> Publisher& {
            return p.put(u"elections.tsv"_s, elections).manifest({u"elections.tsv"_s}).sign();
        };
        // A signed update of elections.tsv, refused for a data file that is not the listed one.
        const auto with_file = [signed_elections](const QString& name, const QByteArray& bytes, bool gzip = true) {
            return [=](Publisher& p) {
                // The extra file is staged after signing and never listed, so the MANIFEST and its
                // signature stay valid and the refusal can only concern `name`.
                signed_elections(p).put(name, bytes);
                return p.pack(SIGNED + QStringList{u"elections.tsv"_s, name}, gzip);
            };
        };
        // A signed update of one data file its reader refuses.
        const auto refused_by_reader = [](const QString& name, const QByteArray& bytes) {
            return [=](Publisher& p) {
                // The reverse of with_file: the bad bytes are staged first, then hashed and
                // signed. Signature and hash both hold, so what remains to object is the reader of
                // that file.
                p.put(name, bytes).manifest({name}).sign();
                return p.pack(SIGNED + QStringList{name});
            };
        };

        // The signature.
        QTest::newRow("signed by a key not trusted") << MakeUpdate([elections, other_key](Publisher& p) {
            p.put(u"elections.tsv"_s, elections).manifest({u"elections.tsv"_s}).sign(other_key);
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s});
        }) << u"not signed by a publisher this installation trusts"_s;
        QTest::newRow("no key trusted") << MakeUpdate([](Publisher& p) {
            // Neither string can be read as a key, so the list is as good as empty. That gets its
            // own message, apart from the one for a signer who is not among the trusted keys.
            p.trusted = {u"not a key"_s, u"RWQ="_s};
            return p.elections_update();
        }) << u"trusts no update publisher"_s;
        QTest::newRow("MANIFEST changed after signing") << MakeUpdate([signed_elections](Publisher& p) {
            signed_elections(p).put(u"MANIFEST"_s, replaced(read_bytes(p.path(u"MANIFEST"_s)), "42", "43"));
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s});
        }) << u"changed since it was signed (MANIFEST does not match its signature)"_s;
        QTest::newRow("MANIFEST changed after a legacy signature") << MakeUpdate([elections](Publisher& p) {
            p.put(u"elections.tsv"_s, elections)
                .manifest({u"elections.tsv"_s})
                .sign(KEY_DIR + u"/minisign.key"_s, true);
            p.put(u"MANIFEST"_s, replaced(read_bytes(p.path(u"MANIFEST"_s)), "42", "43"));
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s});
        }) << u"changed since it was signed (MANIFEST does not match its signature)"_s;
        QTest::newRow("data file changed after signing") << MakeUpdate([signed_elections, elections](Publisher& p) {
            // The MANIFEST still matches its signature; it is the SHA-256 listed for elections.tsv
            // that no longer fits. The message therefore names the data file where the two rows
            // above name the MANIFEST.
            signed_elections(p).put(u"elections.tsv"_s, replaced(elections, "2027-01-16", "2027-01-23"));
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s});
        }) << u"changed since it was signed (elections.tsv does not match its signature)"_s;
        QTest::newRow("trusted comment changed") << MakeUpdate([signed_elections](Publisher& p) {
            // minisign covers the trusted comment with a second signature, separate from the one
            // over the MANIFEST. Here the first still holds, so a reader that skipped the second
            // would accept the altered comment.
            signed_elections(p).put(u"MANIFEST.minisig"_s,
                                    replaced(read_bytes(p.path(u"MANIFEST.minisig"_s)),
                                             "trusted comment: ", "trusted comment: serial 99 "));
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s});
        }) << u"changed since it was signed (its trusted comment does not match its signature)"_s;
        QTest::newRow("signature damaged") << MakeUpdate([signed_elections](Publisher& p) {
            // The signature line is too short to hold a signature, which must be told as damage,
            // not as a change made after signing.
            signed_elections(p).put(u"MANIFEST.minisig"_s,
                                    "untrusted comment: x\nRWQ=\ntrusted comment: y\n" + QByteArray(88, 'A') + '\n');
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s});
        }) << u"signature of this update (MANIFEST.minisig) is damaged"_s;
        QTest::newRow("no signature") << MakeUpdate([signed_elections](Publisher& p) {
            signed_elections(p);
            return p.pack({u"MANIFEST"_s, u"elections.tsv"_s});
        }) << u"carries no signature"_s;

        // The archive's members.
        QTest::newRow("member ../x") << MakeUpdate([signed_elections, elections](Publisher& p) {
            signed_elections(p).put(u"../x"_s, elections);
            // -P makes tar store the path as given; by default it would strip the leading "../"
            // and the row would test an ordinary name.
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s, u"../x"_s}, true, {u"-P"_s});
        }) << u"holds the path \"../x\" in place of a file name, which no update holds"_s;
        QTest::newRow("absolute member") << MakeUpdate([signed_elections](Publisher& p) {
            signed_elections(p);
            // The temporary folder's path differs from run to run, so the expected text stops
            // after the opening slash.
            return p.pack(SIGNED + QStringList{p.path(u"elections.tsv"_s)}, true, {u"-P"_s});
        }) << u"holds the path \"/"_s;
        QTest::newRow("symbolic link") << MakeUpdate([signed_elections](Publisher& p) {
            signed_elections(p);
            QFile::link(u"elections.tsv"_s, p.path(u"wards.tsv"_s));
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s, u"wards.tsv"_s});
        }) << u"holds a link named \"wards.tsv\""_s;
        QTest::newRow("hard link") << MakeUpdate([signed_elections](Publisher& p) {
            // tar stores the second name of a file it has already packed as a link entry, so
            // elections.tsv has to come before wards.tsv in the list below. The name itself is one
            // an update may hold, which leaves the entry's type as the reason to refuse.
            signed_elections(p).fail(run(p.path({}), u"ln"_s, {u"elections.tsv"_s, u"wards.tsv"_s}));
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s, u"wards.tsv"_s});
        }) << u"holds a link named \"wards.tsv\""_s;
        QTest::newRow("pipe") << MakeUpdate([signed_elections](Publisher& p) {
            signed_elections(p).fail(run(p.path({}), u"mkfifo"_s, {u"wards.tsv"_s}));
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s, u"wards.tsv"_s});
        }) << u"holds a device or pipe named \"wards.tsv\""_s;
        QTest::newRow("folder") << MakeUpdate([signed_elections](Publisher& p) {
            signed_elections(p);
            // tar writes a folder's name with a slash at its end, hence "wards/" in the message.
            QDir().mkpath(p.path(u"wards"_s));
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s, u"wards"_s});
        }) << u"holds a folder named \"wards/\""_s;
        QTest::newRow("member twice") << MakeUpdate([signed_elections](Publisher& p) {
            signed_elections(p);
            // Left uncompressed because tar's -r, which appends the second copy, does not work on
            // a compressed archive.
            const QString path = p.pack(SIGNED + QStringList{u"elections.tsv"_s}, false);
            p.fail(run(p.path({}), u"tar"_s, {u"--format=ustar"_s, u"-rf"_s, path, u"elections.tsv"_s}));
            return path;
        }) << u"holds \"elections.tsv\" twice"_s;
        QTest::newRow("unknown file name")
            << MakeUpdate(with_file(u"results.tsv"_s, "party\tname\n")) << u"does not know (\"results.tsv\")"_s;
        QTest::newRow("member past its cap") << MakeUpdate([signed_elections](Publisher& p) {
            signed_elections(p).put(u"wards.tsv"_s, {});
            // resize() extends the empty file with zeros to 5 MiB. Packed without gzip, it really
            // takes that size in the archive, so this row tests the limit on a single member and
            // the next one the limit on inflation.
            QFile::resize(p.path(u"wards.tsv"_s), 5 * 1024 * 1024);
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s, u"wards.tsv"_s}, false);
        }) << u"holds a wards.tsv far larger than any real one"_s;
        // 64 MiB of zeros in 64 kB: under the database's cap, but no real update inflates so far.
        QTest::newRow("gzip bomb") << MakeUpdate([signed_elections](Publisher& p) {
            signed_elections(p).put(u"lagos_data.json"_s, {});
            QFile::resize(p.path(u"lagos_data.json"_s), 64 * 1024 * 1024);
            // The large member goes first, so a reader meets it before the MANIFEST and signature
            // and has to stop without knowing who made the update.
            return p.pack(QStringList{u"lagos_data.json"_s} + SIGNED + QStringList{u"elections.tsv"_s});
        }) << u"unpacks to far more than any real update"_s;

        // The archive against its MANIFEST.
        QTest::newRow("no MANIFEST") << MakeUpdate([elections](Publisher& p) {
            p.put(u"elections.tsv"_s, elections);
            return p.pack({u"elections.tsv"_s});
        }) << u"holds no MANIFEST"_s;
        QTest::newRow("file the MANIFEST does not list")
            << MakeUpdate(with_file(u"wards.tsv"_s, read_bytes(shipped(u"wards.tsv"_s))))
            << u"holds wards.tsv, which its MANIFEST does not list"_s;
        QTest::newRow("listed file missing") << MakeUpdate([elections](Publisher& p) {
            p.put(u"elections.tsv"_s, elections).put(u"occupiers.tsv"_s, read_bytes(shipped(u"occupiers.tsv"_s)));
            // Both files must be staged for manifest() to hash them; the second is then left out
            // of the archive.
            p.manifest({u"elections.tsv"_s, u"occupiers.tsv"_s}).sign();
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s});
        }) << u"its MANIFEST lists occupiers.tsv, which the file does not hold"_s;
        QTest::newRow("MANIFEST unreadable") << MakeUpdate([elections](Publisher& p) {
            p.put(u"elections.tsv"_s, elections).manifest({u"elections.tsv"_s});
            p.put(u"MANIFEST"_s, read_bytes(p.path(u"MANIFEST"_s)) + "signature\tnone\n").sign();
            return p.pack(SIGNED + QStringList{u"elections.tsv"_s});
        }) << u"MANIFEST cannot be read (MANIFEST, line 7: unknown line kind"_s;

        // Each file's content, by the reader of the file it replaces.
        QTest::newRow("elections with no such day")
            << MakeUpdate(refused_by_reader(u"elections.tsv"_s, replaced(elections, "2027-01-16", "2027-02-30")))
            << u"The elections.tsv in this update cannot be used (elections.tsv, line 2: date \"2027-02-30\""_s;
        QTest::newRow("wards with another header")
            << MakeUpdate(refused_by_reader(u"wards.tsv"_s,
                                            replaced(read_bytes(shipped(u"wards.tsv"_s)), "ward_code", "code")))
            << u"The wards.tsv in this update cannot be used (wards.tsv, line 1: not the header"_s;
        QTest::newRow("occupiers with an unknown office")
            << MakeUpdate(refused_by_reader(u"occupiers.tsv"_s,
                                            replaced(read_bytes(shipped(u"occupiers.tsv"_s)), "\tAgege\t", "\tAgeg\t")))
            << u"The occupiers.tsv in this update cannot be used (occupiers.tsv, line 7: \"Ageg\""_s;
        QTest::newRow("database not JSON") << MakeUpdate(refused_by_reader(u"lagos_data.json"_s, "lga_name,ward\n"))
                                           << u"The lagos_data.json in this update cannot be used (lagos_data.json: "
                                              u"it is not a JSON list"_s;
        QTest::newRow("database without units") << MakeUpdate(refused_by_reader(u"lagos_data.json"_s, "[]\n"))
                                                << u"The lagos_data.json in this update cannot be used (it lists no "
                                                   u"polling unit)"_s;
        QTest::newRow("ward table of another database") << MakeUpdate([](Publisher& p) {
            // Each file is readable by itself. Three units cannot match a ward table made for the
            // whole database, so this is caught only by checking the two against each other.
            p.put(u"lagos_data.json"_s, first_units(3)).put(u"wards.tsv"_s, read_bytes(shipped(u"wards.tsv"_s)));
            p.manifest({u"lagos_data.json"_s, u"wards.tsv"_s}).sign();
            return p.pack(SIGNED + QStringList{u"lagos_data.json"_s, u"wards.tsv"_s});
        }) << u"The wards.tsv and lagos_data.json in this update do not agree"_s;

        // The file itself.
        QTest::newRow("not a tar") << MakeUpdate([](Publisher& p) {
            p.put(u"update.vantrel"_s, QByteArray(2048, 'x'));
            return p.update_path();
        }) << u"This is not a Vantrel data update"_s;
        QTest::newRow("gzip'd text") << MakeUpdate([](Publisher& p) {
            // gzip replaces `text` with text.gz, hence the other path returned below. The file
            // decompresses without error, but what comes out is no tar archive.
            p.put(u"text"_s, QByteArray(2048, 'x')).fail(run(p.path({}), u"gzip"_s, {u"text"_s}));
            return p.path(u"text.gz"_s);
        }) << u"This is not a Vantrel data update"_s;
        QTest::newRow("cut short") << MakeUpdate([](Publisher& p) {
            const QString path = p.elections_update(false);
            // tar works in blocks of 512 bytes. MANIFEST and its signature each take a header and
            // one data block, 2048 bytes together, and the third header ends at 2560. The cut
            // leaves that header whole and its data absent. Without gzip the offset applies to the
            // tar itself.
            QFile::resize(path, 2560); // in the third member's data
            return path;
        }) << u"This update file is damaged or incomplete"_s;
        QTest::newRow("empty file") << MakeUpdate([](Publisher& p) {
            p.put(u"update.vantrel"_s, {});
            return p.update_path();
        }) << u"This file is empty"_s;
        QTest::newRow("a pipe in place of the file") << MakeUpdate([](Publisher& p) {
            // Opening a pipe that has no writer blocks, so the reader has to look at what the path
            // is before it opens it, or this row would hang.
            p.fail(run(p.path({}), u"mkfifo"_s, {u"update.vantrel"_s}));
            return p.update_path();
        }) << u"not a file but a folder, pipe or device"_s;
        QTest::newRow("a folder in place of the file")
            << MakeUpdate([](Publisher& p) { return p.path({}); }) << u"not a file but a folder, pipe or device"_s;
        QTest::newRow("no such file") << MakeUpdate([](Publisher& p) { return p.update_path(); })
                                      << u"The update file could not be opened"_s;
    }

    void an_update_is_refused_whole()
    {
        QFETCH(MakeUpdate, make);
        QFETCH(QString, error);
        Publisher publisher(next_folder());
        const QString path = make(publisher);
        QVERIFY2(publisher.error.isEmpty(), qPrintable(publisher.error));
        const UpdateCheck check = check_data_update(path, publisher.trusted);
        QVERIFY(!check.ok);
        QVERIFY2(check.error.contains(error), qPrintable(check.error));
        // A refused update must not come with details a caller might show or act on.
        QVERIFY(check.update.files.isEmpty());
        // Unpacking refuses it the same way.
        const QString folder = next_folder();
        QVERIFY(QDir().mkpath(folder));
        const UpdateCheck unpacked = unpack_data_update(path, publisher.trusted, folder);
        QVERIFY(!unpacked.ok);
        // Both entry points have to give the same sentence, so a check followed by an unpacking
        // cannot tell the user two different things.
        QCOMPARE(unpacked.error, check.error);
    }

    // A database the update carries that cannot be read is refused in the voter's language, the loader's reason
    // with it.
    void an_unreadable_database_is_refused_in_the_voters_language_data()
    {
        // The expected text includes the part in brackets, which comes from the database loader,
        // so both the sentence and the reason inside it have to be translated.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("error");
        QTest::newRow("Yoruba") << u"yo"_s
                                << u"A kò lè lo lagos_data.json inú ìmúdójúìwọ̀n yìí (lagos_data.json: kì í ṣe àtòjọ "
                                   u"àwọn ibùdó ìdìbò ní JSON)"_s;
        QTest::newRow("Nigerian Pidgin")
            << u"pcm"_s
            << u"We no fit use the lagos_data.json wey dey this update (lagos_data.json: e "
               u"no be JSON list of polling units)"_s;
    }
    void an_unreadable_database_is_refused_in_the_voters_language()
    {
        QFETCH(QString, language);
        QFETCH(QString, error);
        // The language is shared by the whole program and a failing QVERIFY returns early. Set up
        // before the switch, the guard puts English back on each way out; without it later tests
        // would compare English phrases with another language.
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QVERIFY(use_language(language));
        Publisher publisher(next_folder());
        publisher.put(u"lagos_data.json"_s, "lga_name,ward\n").manifest({u"lagos_data.json"_s}).sign();
        const QString path = publisher.pack(SIGNED + QStringList{u"lagos_data.json"_s});
        QVERIFY2(publisher.error.isEmpty(), qPrintable(publisher.error));
        const UpdateCheck check = check_data_update(path, publisher.trusted);
        QVERIFY(!check.ok);
        QVERIFY2(check.error.contains(error), qPrintable(check.error));
    }
};

// Runs without a GUI application, so no display is needed. The class is declared in a .cpp file,
// which is why its moc file is included right after this line; without it the Q_OBJECT parts would
// have no definitions.
QTEST_GUILESS_MAIN(TestDataUpdate)
#include "tst_data_update.moc"

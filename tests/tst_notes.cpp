#include "app/vantrel_app.h"
#include "data/text_rules.h"
#include "notes/notes_format.h"
#include "notes/recovery.h"
#include "support/app_fixture.h"
#include "support/fake_dialogs.h"
#include "support/windows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeView>

#include <algorithm>
#include <thread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Row texts of the small database below, as the registry shows them.
const QString LGA = u"\U0001F4C2 Ikeja"_s;
const QString WARD = u"\U0001F4CD Alausa/Oregun"_s;
const QString UNIT_A = u"\U0001F5F3\uFE0F Unit A"_s;
const QString UNIT_B = u"\U0001F5F3\uFE0F Unit B"_s;
const QString KEY_A = LGA + u" > "_s + WARD + u" > "_s + UNIT_A;
const QString KEY_B = LGA + u" > "_s + WARD + u" > "_s + UNIT_B;
const QString KEY_WARD = LGA + u" > "_s + WARD;

const QByteArray DATABASE = "[{\"lga_name\": \"Ikeja\", \"ward_name\": \"Alausa/Oregun\", \"pu_name\": \"Unit A\"},"
                            " {\"lga_name\": \"Ikeja\", \"ward_name\": \"Alausa/Oregun\", \"pu_name\": \"Unit B\"}]";

const QString TEST_KEY = u"TEST_KEY_0123456789_ABCDEF"_s; // the fixture's vantrel.ini

const QString MENU_ENTRY = u"\U0001F4DD Add/Edit Note"_s;
const QString SET_PASSWORD_MESSAGE = u"Enter new global password:\n\nRULES:\n- Maximum 6 characters\n"
                                     u"- Only numbers and letters (no symbols or spaces)"_s;
const QString IMPORT_SUCCESS = u"Your notes have been successfully imported and mapped back to the Registry."_s;

// A store written flat as key, note, key, note, ...
NotesStore make_store(const QStringList& flat)
{
    NotesStore store;
    for (qsizetype i = 0; i + 1 < flat.size(); i += 2)
        store[flat[i]] = flat[i + 1];
    return store;
}

QStringList flat(const NotesStore& store)
{
    QStringList out;
    for (const auto& [key, note] : store)
        out << key << note;
    return out;
}

QString box_text(const FakeDialogs::Box& box)
{
    return box.kind + u" | "_s + box.title + u" | "_s + box.message;
}

QStringList boxes(const FakeDialogs& dialogs)
{
    QStringList out;
    for (const auto& box : dialogs.boxes)
        out << box_text(box);
    return out;
}

QStringList prompt_titles(const FakeDialogs& dialogs)
{
    QStringList out;
    for (const auto& prompt : dialogs.prompts)
        out << prompt.title;
    return out;
}

// Exports the notes to `path` through the export window, as a user would.
void export_to_file(AppFixture& fx, const QString& path)
{
    fx.app->export_notes();
    QWidget* window = only_window(u"Exported Notes Collection"_s);
    QVERIFY(window);
    fx.dialogs->file_answers = {path};
    QTest::mouseClick(button_in(window, u"\U0001F4BE Save to .txt File"_s), Qt::LeftButton);
    QCOMPARE(fx.dialogs->boxes.last().title, u"Success"_s);
    window->close();
}

QList<QMenu*> note_menus()
{
    QList<QMenu*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
            found << menu;
    return found;
}

QModelIndex find_row(const QAbstractItemModel* model, const QStringList& texts)
{
    QModelIndex parent;
    for (const QString& text : texts) {
        QModelIndex match;
        for (int r = 0; r < model->rowCount(parent) && !match.isValid(); ++r)
            if (model->index(r, 0, parent).data(Qt::DisplayRole).toString() == text)
                match = model->index(r, 0, parent);
        if (!match.isValid())
            return {};
        parent = match;
    }
    return parent;
}

// The registry tree with every row expanded, so that every row has a place on screen.
QTreeView* registry_tree(AppFixture& fx)
{
    fx.app->tree->expandAll();
    return fx.app->tree;
}

QModelIndex row_of(AppFixture& fx, const QStringList& texts)
{
    return find_row(registry_tree(fx)->model(), texts);
}

QString decode_sequence(const QString& sequence, const QString& key)
{
    const auto bytes = QByteArray::fromBase64Encoding(sequence.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return u"<not Base64>"_s;
    return xor_crypt(QString::fromUtf8(*bytes), key);
}

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool write_all(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList question_texts(const FakeDialogs& dialogs)
{
    QStringList out;
    for (const auto& q : dialogs.questions)
        out << q.title + u" | "_s + q.message + u" | "_s + q.buttons.join(u", "_s);
    return out;
}

const QString SAVE_QUESTION = u"Note Editor | Save changes to this note? | Save, Discard, Cancel"_s;

QString quit_question(int notes)
{
    return u"Notes Not Exported | "_s +
           (notes == 1 ? u"1 note is not exported and will be lost when Vantrel closes."_s
                       : QString::number(notes) + u" notes are not exported and will be lost when Vantrel closes."_s) +
           u" | Export..., Quit Anyway, Cancel"_s;
}

// Types `keys` at the end of a text area; "\n" is the Return key.
void type_at_end(QPlainTextEdit* area, const QString& keys)
{
    area->moveCursor(QTextCursor::End);
    for (const QChar c : keys) {
        if (c == u'\n')
            QTest::keyClick(area, Qt::Key_Return);
        else
            QTest::keyClicks(area, QString(c));
    }
}

QByteArray native_line_ends(QByteArray text)
{
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

} // namespace

class TestNotes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Tests close the main window; the run must go on.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void cleanup()
    {
        // Windows closed during a test are deleted on the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // --- the export text and its import -----------------------------------------------------------------------

    void export_text_data()
    {
        QTest::addColumn<QStringList>("store");
        QTest::addColumn<QString>("text");
        QTest::newRow("no notes") << QStringList{} << QString();
        QTest::newRow("numbered records, multi-line note, empty note")
            << QStringList{KEY_WARD,   u"first line\n\nthird line"_s, u"\U0001F4C2 Epe"_s,
                           u"short"_s, u"\U0001F4C2 Badagry"_s,       QString()}
            << u"1. \U0001F4C2 Ikeja > \U0001F4CD Alausa/Oregun\nfirst line\n\nthird line\n\n"
               u"2. \U0001F4C2 Epe\nshort\n\n"
               u"3. \U0001F4C2 Badagry\n\n\n"_s;
    }
    void export_text()
    {
        QFETCH(QStringList, store);
        QFETCH(QString, text);
        QCOMPARE(format_notes_export(make_store(store)), text);
    }

    void import_parsing_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("after");

        const QString epe = u"\U0001F4C2 Epe"_s;
        const QString ikeja = u"\U0001F4C2 Ikeja"_s;
        const QString badagry = u"\U0001F4C2 Badagry"_s;

        QTest::newRow("exported text with multi-line notes and inner empty lines")
            << QStringList{}
            << u"1. \U0001F4C2 Ikeja > \U0001F4CD Alausa/Oregun\nline one\n\n\nline four\n\n2. \U0001F4C2 Epe\nx\n\n"_s
            << QStringList{KEY_WARD, u"line one\n\n\nline four"_s, epe, u"x"_s};
        QTest::newRow("title after title keeps the existing note")
            << QStringList{epe, u"old"_s} << u"1. \U0001F4C2 Epe\n2. \U0001F4C2 Ikeja\nnew\n"_s
            << QStringList{epe, u"old"_s, ikeja, u"new"_s};
        QTest::newRow("title then only empty lines stores an empty note")
            << QStringList{epe, u"old"_s, ikeja, u"i"_s} << u"1. \U0001F4C2 Epe\n\n\n"_s
            << QStringList{epe, QString(), ikeja, u"i"_s};
        QTest::newRow("title on the last line stores nothing")
            << QStringList{} << u"1. \U0001F4C2 Epe\nx\n2. \U0001F4C2 Ikeja\n"_s << QStringList{epe, u"x"_s};
        QTest::newRow("tab after the period")
            << QStringList{} << u"1.\t\U0001F4C2 Epe\nx\n"_s << QStringList{epe, u"x"_s};
        QTest::newRow("no-break space after the period")
            << QStringList{} << u"1.\u00A0\U0001F4C2 Epe\nx\n"_s << QStringList{epe, u"x"_s};
        QTest::newRow("two spaces after the period make a body line")
            << QStringList{} << u"1. \U0001F4C2 Epe\nfirst\n2.  \U0001F4C2 Ikeja\nsecond\n"_s
            << QStringList{epe, u"first\n2.  \U0001F4C2 Ikeja\nsecond"_s};
        QTest::newRow("a note line shaped like a title splits the note")
            << QStringList{} << u"1. \U0001F4C2 Epe\nsee below\n7. \U0001F4C2 Ikeja is next\nmore\n"_s
            << QStringList{epe, u"see below"_s, u"\U0001F4C2 Ikeja is next"_s, u"more"_s};
        QTest::newRow("numbers out of order, with gaps and repeats")
            << QStringList{} << u"7. \U0001F4C2 Epe\na\n\n3. \U0001F4C2 Ikeja\nb\n\n3. \U0001F4C2 Badagry\nc\n\n"_s
            << QStringList{epe, u"a"_s, ikeja, u"b"_s, badagry, u"c"_s};
        QTest::newRow("a repeated key keeps its first place and its last text")
            << QStringList{ikeja, u"old"_s, epe, u"e"_s}
            << u"1. \U0001F4C2 Badagry\nx\n2. \U0001F4C2 Ikeja\ny\n3. \U0001F4C2 Badagry\nz\n4. \U0001F4C2 Ikeja\nw\n"_s
            << QStringList{ikeja, u"w"_s, epe, u"e"_s, badagry, u"z"_s};
        QTest::newRow("a byte-order mark hides the first title")
            << QStringList{} << u"\uFEFF1. \U0001F4C2 Epe\nx\n2. \U0001F4C2 Ikeja\ny\n"_s << QStringList{ikeja, u"y"_s};
        QTest::newRow("CR LF line breaks")
            << QStringList{} << u"1. \U0001F4C2 Epe\r\nx\r\n\r\ny\r\n\r\n"_s << QStringList{epe, u"x\n\ny"_s};
        QTest::newRow("CR line breaks") << QStringList{} << u"1. \U0001F4C2 Epe\rx\r\ry\r\r2. \U0001F4C2 Ikeja\rz\r"_s
                                        << QStringList{epe, u"x\n\ny"_s, ikeja, u"z"_s};
        QTest::newRow("Arabic-Indic digits")
            << QStringList{} << u"\u0661\u0662. \U0001F4C2 Epe\nx\n"_s << QStringList{epe, u"x"_s};
        QTest::newRow("a digit outside the BMP")
            << QStringList{} << u"\U0001D7CF. \U0001F4C2 Epe\nx\n"_s << QStringList{epe, u"x"_s};
        QTest::newRow("superscript and roman numerals are no decimal digits")
            << QStringList{} << u"1. \U0001F4C2 Epe\nx\n\u00B2. \U0001F4C2 Ikeja\n\u216B. \U0001F4C2 Badagry\n"_s
            << QStringList{epe, u"x\n\u00B2. \U0001F4C2 Ikeja\n\u216B. \U0001F4C2 Badagry"_s};
        QTest::newRow("not a title: no number, indented, two periods, nothing after the folder")
            << QStringList{}
            << u"1. \U0001F4C2 Epe\n. \U0001F4C2 A\n 2. \U0001F4C2 B\n3.. \U0001F4C2 C\n4. \U0001F4C2\n"_s
            << QStringList{epe, u". \U0001F4C2 A\n 2. \U0001F4C2 B\n3.. \U0001F4C2 C\n4. \U0001F4C2"_s};
        QTest::newRow("lines before the first title are ignored")
            << QStringList{} << u"My notes\n\nfrom home\n1. \U0001F4C2 Epe\nx"_s << QStringList{epe, u"x"_s};
        QTest::newRow("key and note trimmed of all white space")
            << QStringList{} << u"1. \U0001F4C2 Epe > \U0001F4CD Ward \u3000\u001F\n\u2003 x \u001C\u0085\n"_s
            << QStringList{u"\U0001F4C2 Epe > \U0001F4CD Ward"_s, u"x"_s};
        QTest::newRow("a bare folder symbol as the key")
            << QStringList{} << u"1. \U0001F4C2   \nx\n"_s << QStringList{u"\U0001F4C2"_s, u"x"_s};
        QTest::newRow("no title line leaves the store as it was")
            << QStringList{epe, u"e"_s} << u"just text\n\nmore\n"_s << QStringList{epe, u"e"_s};
    }
    void import_parsing()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, file);
        QFETCH(QStringList, after);
        NotesStore notes = make_store(before);
        merge_notes_import(notes, file);
        QCOMPARE(flat(notes), after);
    }

    void export_then_import_gives_the_store_back_data()
    {
        QTest::addColumn<QStringList>("store");
        QTest::newRow("one note") << QStringList{KEY_A, u"Queue moved fast."_s};
        QTest::newRow("multi-line notes, inner empty lines, an empty note")
            << QStringList{KEY_A,
                           u"a\n\n\nb\n c"_s,
                           KEY_WARD,
                           QString(),
                           LGA,
                           u"1. not a title\n\nend"_s,
                           u"\U0001F4C2 Epe > \U0001F4CD Ward"_s,
                           u"2.  \U0001F4C2 two spaces"_s};
    }
    void export_then_import_gives_the_store_back()
    {
        QFETCH(QStringList, store);
        NotesStore imported;
        merge_notes_import(imported, format_notes_export(make_store(store)));
        QCOMPARE(flat(imported), store);

        // Merged over other texts for the same keys, in another order: every key keeps its place.
        NotesStore reversed;
        for (qsizetype i = store.size() - 2; i >= 0; i -= 2)
            reversed[store[i]] = u"stale"_s;
        const NotesStore before = reversed;
        merge_notes_import(reversed, format_notes_export(make_store(store)));
        QStringList expected;
        for (const auto& [key, note] : before)
            expected << key << *make_store(store).find(key);
        QCOMPARE(flat(reversed), expected);
    }

    // --- password rule, cipher, sequence ------------------------------------------------------------------------

    void password_rule_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("valid");
        QTest::newRow("one letter") << u"a"_s << true;
        QTest::newRow("one digit") << u"7"_s << true;
        QTest::newRow("six letters and digits") << u"Ab3xY9"_s << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("seven characters") << u"Ab3xY9z"_s << false;
        QTest::newRow("a symbol") << u"ab$1"_s << false;
        QTest::newRow("a space") << u"ab 1"_s << false;
        QTest::newRow("an accented letter") << u"caf\u00E9"_s << false;
        QTest::newRow("a fullwidth digit") << u"ab\uFF11"_s << false;
        QTest::newRow("an Arabic-Indic digit") << u"ab\u0661"_s << false;
    }
    void password_rule()
    {
        QFETCH(QString, answer);
        QFETCH(bool, valid);
        QCOMPARE(is_valid_password(answer), valid);
    }

    void xor_cipher_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one character") << u"A"_s << u"B"_s << QString(QChar(0x03));
        QTest::newRow("key repeats by position") << u"AAAAA"_s << u"\u0001\u0002"_s << u"@C@C@"_s;
        QTest::newRow("code points, not UTF-16 units") << u"\U0001F600A"_s << u"\u0001\u0002"_s << u"\U0001F601C"_s;
        QTest::newRow("empty text") << QString() << TEST_KEY << QString();
        QTest::newRow("ASCII stays ASCII") << u"ab12:::9-host"_s << u"P8GZ"_s << u"1Zvhj\u0002}c}P()$"_s;
    }
    void xor_cipher()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QCOMPARE(xor_crypt(text, key), expected);
        QCOMPARE(xor_crypt(xor_crypt(text, key), key), text);
    }

    void recovery_sequence_decodes_the_publishers_way()
    {
        const QString device = u"123456789012-h\u00F6st"_s;
        const QString sequence = make_recovery_sequence(u"Ab3"_s, device, TEST_KEY);
        QVERIFY(QRegularExpression(u"^[A-Za-z0-9+/]+={0,2}$"_s).match(sequence).hasMatch());
        QCOMPARE(sequence.size() % 4, 0);
        QCOMPARE(decode_sequence(sequence, TEST_KEY), u"Ab3:::123456789012-h\u00F6st"_s);
        QVERIFY(make_recovery_sequence(u"Ab3"_s, u"999-other"_s, TEST_KEY) != sequence);
    }

    void device_id_is_address_and_host_name()
    {
        const QString id = generate_device_id();
        QCOMPARE(generate_device_id(), id); // read once per run
        const QRegularExpressionMatch m = QRegularExpression(u"^(0|[1-9][0-9]*)-(.*)$"_s).match(id);
        QVERIFY2(m.hasMatch(), qPrintable(id));
        QCOMPARE(m.captured(2), QSysInfo::machineHostName());
        bool ok = false;
        const quint64 address = m.captured(1).toULongLong(&ok);
        QVERIFY(ok && address < (1ULL << 48) && address != 0);

#ifdef Q_OS_LINUX
        // Either the address of one of this computer's adapters or a drawn one with the multicast bit set.
        QStringList real;
        const QDir adapters(u"/sys/class/net"_s);
        for (const QString& name : adapters.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            real << trim_white_space(QString::fromLatin1(read_all(adapters.filePath(name + u"/address"_s)))).toUpper();
        QString written;
        for (int shift = 40; shift >= 0; shift -= 8)
            written += (written.isEmpty() ? u""_s : u":"_s) +
                       QString::number((address >> shift) & 0xFF, 16).rightJustified(2, u'0').toUpper();
        QVERIFY2(real.contains(written) || (address & (1ULL << 40)), qPrintable(written));
#endif
    }

    void device_id_address_is_the_one_qtnetwork_reports()
    {
        // QtNetwork's view of the adapters, taken as the identifier always took it: the first by name that is not
        // the loopback and has a 6-octet, non-zero address. The program reads them without QtNetwork on Linux.
        QList<QNetworkInterface> adapters = QNetworkInterface::allInterfaces();
        std::sort(adapters.begin(), adapters.end(),
                  [](const QNetworkInterface& a, const QNetworkInterface& b) { return a.name() < b.name(); });
        quint64 expected = 0;
        for (const QNetworkInterface& adapter : std::as_const(adapters)) {
            const QString written = adapter.hardwareAddress().remove(u':');
            if (adapter.flags().testFlag(QNetworkInterface::IsLoopBack) || written.size() != 12)
                continue;
            expected = written.toULongLong(nullptr, 16);
            if (expected != 0)
                break;
        }
        const QString id = generate_device_id();
        const QString address = id.left(id.indexOf(u'-'));
        if (expected != 0)
            QCOMPARE(address, QString::number(expected));
        else // none: a drawn address, multicast bit set
            QVERIFY2(address.toULongLong() & (1ULL << 40), qPrintable(id));
    }

    // --- the gate -----------------------------------------------------------------------------------------------

    void gate_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QStringList>("shown");
        const QString denied = u"error | Access Denied | Incorrect password."_s;
        QTest::newRow("no password") << QString() << false << QString() << true << QStringList{};
        QTest::newRow("right password") << u"Ab3"_s << false << u"Ab3"_s << true << QStringList{};
        QTest::newRow("wrong password") << u"Ab3"_s << false << u"Ab4"_s << false << QStringList{denied};
        QTest::newRow("other letter case") << u"Ab3"_s << false << u"ab3"_s << false << QStringList{denied};
        QTest::newRow("cancelled") << u"Ab3"_s << true << QString() << false << QStringList{};
    }
    void gate()
    {
        QFETCH(QString, password);
        QFETCH(bool, cancel);
        QFETCH(QString, answer);
        QFETCH(bool, allowed);
        QFETCH(QStringList, shown);
        AppFixture fx(DATABASE);
        fx.app->global_password = password;
        const std::optional<QString> reply = cancel ? std::nullopt : std::optional<QString>(answer);

        fx.dialogs->password_answers = {reply};
        QCOMPARE(fx.app->verify_password(), allowed);
        QCOMPARE(boxes(*fx.dialogs), shown);
        if (password.isEmpty()) {
            QVERIFY(fx.dialogs->prompts.isEmpty());
        } else {
            QCOMPARE(fx.dialogs->prompts.size(), 1);
            QCOMPARE(fx.dialogs->prompts[0].title, u"Password Required"_s);
            QCOMPARE(fx.dialogs->prompts[0].message, u"Enter global notes password:"_s);
        }

        // The editor passes the same gate.
        fx.dialogs->boxes.clear();
        fx.dialogs->password_answers = {reply};
        fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        QCOMPARE(open_windows(u"Note Editor"_s).size(), allowed ? 1 : 0);
        QCOMPARE(boxes(*fx.dialogs), shown);
    }

    // --- the editor ---------------------------------------------------------------------------------------------

    void get_full_hierarchy_path()
    {
        AppFixture fx(DATABASE);
        QCOMPARE(fx.app->get_full_hierarchy_path(row_of(fx, {LGA})), LGA);
        QCOMPARE(fx.app->get_full_hierarchy_path(row_of(fx, {LGA, WARD})), KEY_WARD);
        QCOMPARE(fx.app->get_full_hierarchy_path(row_of(fx, {LGA, WARD, UNIT_A})),
                 u"\U0001F4C2 Ikeja > \U0001F4CD Alausa/Oregun > \U0001F5F3\uFE0F Unit A"_s);
    }

    void note_editor_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a new key goes last") << QStringList{LGA, u"l"_s} << u"Queue moved fast."_s
                                             << QStringList{LGA, u"l"_s, KEY_A, u"Queue moved fast."_s};
        QTest::newRow("a replaced note keeps its place")
            << QStringList{KEY_A, u"old"_s, LGA, u"l"_s} << u"new\n\nlines"_s
            << QStringList{KEY_A, u"new\n\nlines"_s, LGA, u"l"_s};
        QTest::newRow("trimmed with the full white-space set")
            << QStringList{} << u"\u3000\n  text \u001F\n\n"_s << QStringList{KEY_A, u"text"_s};
        QTest::newRow("white space alone deletes the note")
            << QStringList{LGA, u"l"_s, KEY_A, u"old"_s, KEY_WARD, u"w"_s} << u" \n\u00A0\n"_s
            << QStringList{LGA, u"l"_s, KEY_WARD, u"w"_s};
        QTest::newRow("empty text and no note change nothing")
            << QStringList{LGA, u"l"_s} << QString() << QStringList{LGA, u"l"_s};
    }
    void note_editor()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->user_notes = make_store(before);

        fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        QCOMPARE(editor->size(), QSize(500, 400));
        QVERIFY(editor->findChild<QLabel*>());
        QCOMPARE(editor->findChild<QLabel*>()->text(), KEY_A);
        auto* text_area = editor->findChild<QPlainTextEdit*>();
        QVERIFY(text_area);
        const QString* current = fx.app->user_notes.find(KEY_A);
        QCOMPARE(text_area->toPlainText(), current ? *current : QString());

        text_area->selectAll();
        QTest::keyClick(text_area, Qt::Key_Delete);
        text_area->insertPlainText(typed);
        QPushButton* save = button_in(editor, u"\U0001F4BE Save Note"_s);
        QVERIFY(save);
        QTest::mouseClick(save, Qt::LeftButton);

        QCOMPARE(flat(fx.app->user_notes), after);
        QVERIFY(open_windows(u"Note Editor"_s).isEmpty());
        QCOMPARE(boxes(*fx.dialogs), QStringList{u"info | Saved | Note saved successfully."_s});
        QVERIFY(fx.dialogs->prompts.isEmpty());
    }

    void note_editor_keeps_every_character_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("typed"); // at the end of the text; "\n" is Return
        QTest::addColumn<QString>("saved");
        const QString special = u"a\u00A0b\u2028c\u2029d\ne"_s;
        QTest::newRow("no-break space, unedited") << u"a\u00A0b"_s << QString() << u"a\u00A0b"_s;
        QTest::newRow("line separator, unedited") << u"a\u2028b"_s << QString() << u"a\u2028b"_s;
        QTest::newRow("paragraph separator beside a line break, unedited") << special << QString() << special;
        QTest::newRow("text typed after them") << special << u" more"_s << special + u" more"_s;
        QTest::newRow("a typed line break is a line feed") << special << u"\nnext"_s << special + u"\nnext"_s;
    }
    void note_editor_keeps_every_character()
    {
        QFETCH(QString, note);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->user_notes = make_store({KEY_A, note});
        fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        type_at_end(editor->findChild<QPlainTextEdit*>(), typed);
        QTest::mouseClick(button_in(editor, u"\U0001F4BE Save Note"_s), Qt::LeftButton);
        QCOMPARE(flat(fx.app->user_notes), (QStringList{KEY_A, saved}));
    }

    void closing_a_note_editor_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer"); // to the question, when there is one
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("unedited: no question") << QString() << -1 << false << true << u"old"_s;
        QTest::newRow("white space alone changes nothing: no question") << u"  \n"_s << -1 << false << true << u"old"_s;
        QTest::newRow("edited, Save") << u" new"_s << 0 << true << true << u"old new"_s;
        QTest::newRow("edited, Discard") << u" new"_s << 1 << true << true << u"old"_s;
        QTest::newRow("edited, Cancel") << u" new"_s << 2 << true << false << u"old"_s;
        QTest::newRow("edited, the box closed without an answer") << u" new"_s << -1 << true << false << u"old"_s;
    }
    void closing_a_note_editor()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QFETCH(QString, stored);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->user_notes = make_store({KEY_A, u"old"_s});
        fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        type_at_end(editor->findChild<QPlainTextEdit*>(), typed);

        fx.dialogs->choices = {answer};
        QCOMPARE(editor->close(), closed);
        QCOMPARE(question_texts(*fx.dialogs), asked ? QStringList{SAVE_QUESTION} : QStringList{});
        if (asked)
            QCOMPARE(fx.dialogs->questions[0].parent, editor); // in front of the editor
        QCOMPARE(editor->isVisible(), !closed);
        QCOMPARE(flat(fx.app->user_notes), (QStringList{KEY_A, stored}));
        QCOMPARE(boxes(*fx.dialogs),
                 answer == 0 ? QStringList{u"info | Saved | Note saved successfully."_s} : QStringList{});
        if (!closed) {
            fx.dialogs->choices = {1};
            QVERIFY(editor->close());
        }
    }

    void note_editor_typed_text_and_a_later_password()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->open_note_editor(row_of(fx, {LGA, WARD}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        QTest::keyClicks(editor->findChild<QPlainTextEdit*>(), u"  Ward office on the left "_s);

        // Set after the editor opened: the editor still saves without asking.
        fx.app->global_password = u"Ab3"_s;
        QTest::mouseClick(button_in(editor, u"\U0001F4BE Save Note"_s), Qt::LeftButton);
        QCOMPARE(flat(fx.app->user_notes), (QStringList{KEY_WARD, u"Ward office on the left"_s}));
        QVERIFY(fx.dialogs->prompts.isEmpty());
    }

    // --- closing the program with notes not exported ------------------------------------------------------------

    void quit_counts_notes_not_exported_data()
    {
        QTest::addColumn<bool>("exported");
        QTest::addColumn<QStringList>("at_export");
        QTest::addColumn<QStringList>("imported"); // the notes of a file imported after the export; none: no import
        QTest::addColumn<QStringList>("at_quit");
        QTest::addColumn<int>("unexported"); // 0: no question
        const QStringList none;
        QTest::newRow("no notes") << false << none << none << none << 0;
        QTest::newRow("one note, no export") << false << none << none << QStringList{KEY_A, u"a"_s} << 1;
        QTest::newRow("three notes, no export")
            << false << none << none << QStringList{KEY_A, u"a"_s, LGA, u"l"_s, KEY_WARD, u""_s} << 3;
        QTest::newRow("all exported") << true << QStringList{KEY_A, u"a"_s, LGA, u"l"_s} << none
                                      << QStringList{KEY_A, u"a"_s, LGA, u"l"_s} << 0;
        QTest::newRow("since the export: one changed, one deleted, one added")
            << true << QStringList{KEY_A, u"a"_s, LGA, u"l"_s, KEY_WARD, u"w"_s} << none
            << QStringList{KEY_A, u"a2"_s, KEY_WARD, u"w"_s, KEY_B, u"b"_s} << 3;
        QTest::newRow("every exported note deleted")
            << true << QStringList{KEY_A, u"a"_s, LGA, u"l"_s} << none << QStringList{} << 2;
        // What a file holds is safe, whether it was written or read.
        QTest::newRow("imported, nothing changed")
            << false << none << QStringList{KEY_A, u"a"_s, LGA, u"l"_s} << QStringList{KEY_A, u"a"_s, LGA, u"l"_s} << 0;
        QTest::newRow("imported, then one changed and one added")
            << false << none << QStringList{KEY_A, u"a"_s, LGA, u"l"_s}
            << QStringList{KEY_A, u"a2"_s, LGA, u"l"_s, KEY_B, u"b"_s} << 2;
        QTest::newRow("exported, imported another version, back to the exported one")
            << true << QStringList{KEY_A, u"a"_s, LGA, u"l"_s} << QStringList{KEY_A, u"a from the file"_s}
            << QStringList{KEY_A, u"a"_s, LGA, u"l"_s} << 0;
        QTest::newRow("exported, imported, one of each kept")
            << true << QStringList{KEY_A, u"a"_s} << QStringList{LGA, u"l"_s}
            << QStringList{KEY_A, u"a"_s, LGA, u"l"_s, KEY_B, u"new"_s} << 1;
        QTest::newRow("an exported note deleted after an import")
            << true << QStringList{KEY_A, u"a"_s, LGA, u"l"_s} << QStringList{KEY_A, u"a"_s}
            << QStringList{KEY_A, u"a"_s} << 1;
    }
    void quit_counts_notes_not_exported()
    {
        QFETCH(bool, exported);
        QFETCH(QStringList, at_export);
        QFETCH(QStringList, imported);
        QFETCH(QStringList, at_quit);
        QFETCH(int, unexported);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        QTemporaryDir dir;
        if (exported) {
            fx.app->user_notes = make_store(at_export);
            export_to_file(fx, dir.filePath(u"notes.txt"_s));
        }
        if (!imported.isEmpty()) {
            const QString path = dir.filePath(u"imported.txt"_s);
            QVERIFY(write_all(path, format_notes_export(make_store(imported)).toUtf8()));
            fx.dialogs->file_answers = {path};
            fx.app->import_notes();
            QCOMPARE(fx.dialogs->boxes.last().message, IMPORT_SUCCESS);
        }
        fx.app->user_notes = make_store(at_quit);
        fx.dialogs->choices = {1}; // Quit Anyway
        QVERIFY(fx.window.close());
        QCOMPARE(question_texts(*fx.dialogs), unexported ? QStringList{quit_question(unexported)} : QStringList{});
        if (unexported)
            QCOMPARE(fx.dialogs->questions[0].parent, &fx.window);
    }

    void quit_answers_data()
    {
        QTest::addColumn<bool>("by_keys"); // the quit keys rather than the window's close button
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Export...") << false << 0 << false;
        QTest::newRow("Quit Anyway") << false << 1 << true;
        QTest::newRow("Cancel") << false << 2 << false;
        QTest::newRow("box closed without an answer") << false << -1 << false;
        QTest::newRow("quit keys, Quit Anyway") << true << 1 << true;
        QTest::newRow("quit keys, Cancel") << true << 2 << false;
    }
    void quit_answers()
    {
        QFETCH(bool, by_keys);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        // A note saved in the editor since start.
        fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        QTest::keyClicks(editor->findChild<QPlainTextEdit*>(), u"queue"_s);
        QTest::mouseClick(button_in(editor, u"\U0001F4BE Save Note"_s), Qt::LeftButton);

        fx.dialogs->choices = {answer};
        if (by_keys) {
            QShortcut* quit = nullptr;
            for (QShortcut* shortcut : fx.window.findChildren<QShortcut*>(Qt::FindDirectChildrenOnly))
                if (shortcut->key() == QKeySequence(QKeySequence::Quit))
                    quit = shortcut;
            QVERIFY(quit);
            if (quit->key().isEmpty()) { // a platform without quit keys (offscreen) still has the shortcut
                emit quit->activated();
            } else {
                fx.window.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&fx.window));
                QTest::keySequence(QApplication::focusWidget(), quit->key());
            }
        } else {
            fx.window.close();
        }
        QCOMPARE(question_texts(*fx.dialogs), QStringList{quit_question(1)}); // asked once
        QCOMPARE(fx.window.isVisible(), !closed);
        QCOMPARE(open_windows(u"Exported Notes Collection"_s).size(), answer == 0 ? 1 : 0);
        QCOMPARE(flat(fx.app->user_notes), (QStringList{KEY_A, u"queue"_s}));
        for (QWidget* w : open_windows(u"Exported Notes Collection"_s))
            w->close();
    }

    void quit_with_an_edited_note_editor_open_data()
    {
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("Save, then Quit Anyway") << QList<int>{0, 1} << QStringList{SAVE_QUESTION, quit_question(1)}
                                                << true << QStringList{KEY_A, u"typed"_s};
        QTest::newRow("Discard: nothing left to export")
            << QList<int>{1} << QStringList{SAVE_QUESTION} << true << QStringList{};
        QTest::newRow("Cancel keeps the program and the editor open")
            << QList<int>{2} << QStringList{SAVE_QUESTION} << false << QStringList{};
    }
    void quit_with_an_edited_note_editor_open()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, questions);
        QFETCH(bool, closed);
        QFETCH(QStringList, notes);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        QTest::keyClicks(editor->findChild<QPlainTextEdit*>(), u"typed"_s);

        fx.dialogs->choices = {answers.begin(), answers.end()};
        QCOMPARE(fx.window.close(), closed);
        QCOMPARE(question_texts(*fx.dialogs), questions);
        QCOMPARE(flat(fx.app->user_notes), notes);
        QCOMPARE(editor->isVisible(), !closed);
        if (!closed) {
            fx.dialogs->choices = {1};
            editor->close();
        }
    }

    // --- the long press -----------------------------------------------------------------------------------------

    void long_press_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("button 1") << Qt::LeftButton;
        QTest::newRow("button 3") << Qt::RightButton;
    }
    void long_press()
    {
        QFETCH(Qt::MouseButton, button);
        AppFixture fx(DATABASE);
        QTreeView* tree = registry_tree(fx);
        QVERIFY(fx.show());
        QWidget* viewport = tree->viewport();
        const QModelIndex unit_a = row_of(fx, {LGA, WARD, UNIT_A});
        const QModelIndex unit_b = row_of(fx, {LGA, WARD, UNIT_B});
        const QPoint at_a = tree->visualRect(unit_a).center();

        // A short click opens nothing, even well after the release.
        QTest::mousePress(viewport, button, {}, at_a);
        QTest::qWait(100);
        QTest::mouseRelease(viewport, button, {}, at_a);
        QTest::qWait(900);
        QVERIFY(note_menus().isEmpty());

        // A hold opens the menu while the button is still down, at the press position, with the row selected.
        // (The selection is moved away meanwhile, so the menu's own selection shows.)
        QTest::mousePress(viewport, button, {}, at_a);
        QTest::qWait(100);
        tree->selectionModel()->select(unit_b, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QVERIFY(note_menus().isEmpty());
        QTest::qWait(800);
        QTRY_COMPARE_WITH_TIMEOUT(note_menus().size(), 1, 5000); // a busy machine may fire the timer late
        QList<QMenu*> menus = note_menus();
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus[0]->actions().size(), 1);
        QCOMPARE(menus[0]->actions()[0]->text(), MENU_ENTRY);
        QVERIFY(!menus[0]->isTearOffEnabled());
        QCOMPARE(menus[0]->pos(), viewport->mapToGlobal(at_a));
        QCOMPARE(tree->selectionModel()->selectedRows(), QModelIndexList{unit_a});
        QTest::mouseRelease(viewport, button, {}, at_a);

        // Its entry opens the editor for that row, once the menu has closed.
        QMenu* menu = menus[0];
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
        QTRY_VERIFY(only_window(u"Note Editor"_s));
        QWidget* editor = only_window(u"Note Editor"_s);
        QCOMPARE(editor->findChild<QLabel*>()->text(), KEY_A);
        QVERIFY(note_menus().isEmpty());
        editor->close();
    }

    void long_press_overwritten_timer_still_fires()
    {
        AppFixture fx(DATABASE);
        QTreeView* tree = registry_tree(fx);
        QVERIFY(fx.show());
        QWidget* viewport = tree->viewport();
        const QModelIndex unit_a = row_of(fx, {LGA, WARD, UNIT_A});
        const QModelIndex unit_b = row_of(fx, {LGA, WARD, UNIT_B});
        const QPoint at_a = tree->visualRect(unit_a).center();
        const QPoint at_b = tree->visualRect(unit_b).center();

        // Button 1 held on Unit A while button 3 clicks Unit B: the release of button 3 cancels only its own timer.
        QTest::mousePress(viewport, Qt::LeftButton, {}, at_a);
        QTest::mousePress(viewport, Qt::RightButton, {}, at_b);
        QTest::qWait(50);
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at_b);
        QTest::qWait(900);
        QTRY_COMPARE_WITH_TIMEOUT(note_menus().size(), 1, 5000);
        const QList<QMenu*> menus = note_menus();
        QCOMPARE(menus.size(), 1);
        QCOMPARE(tree->selectionModel()->selectedRows(), QModelIndexList{unit_a});
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at_a);
        menus[0]->close();
    }

    void long_press_on_a_double_click_opens_nothing()
    {
        AppFixture fx(DATABASE);
        QTreeView* tree = registry_tree(fx);
        QVERIFY(fx.show());
        QWidget* viewport = tree->viewport();
        const QPoint at_a = tree->visualRect(row_of(fx, {LGA, WARD, UNIT_A})).center();

        // As widgets receive a double click: press, release, then the double click in place of the second press.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at_a);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at_a);
        QTest::qWait(900);
        QVERIFY(note_menus().isEmpty());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at_a);

        // Below the last row there is no row to take a note.
        const QPoint below(at_a.x(), viewport->height() - 2);
        QVERIFY(!tree->indexAt(below).isValid());
        QTest::mousePress(viewport, Qt::LeftButton, {}, below);
        QTest::qWait(900);
        QVERIFY(note_menus().isEmpty());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
    }

    // --- export and import --------------------------------------------------------------------------------------

    void export_window_and_file_then_import()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        const QStringList notes{KEY_A, u"Queue moved fast.\n\nOfficials came at 9."_s, KEY_WARD, u"Ward hall"_s};
        fx.app->user_notes = make_store(notes);

        fx.app->export_notes();
        QWidget* window = only_window(u"Exported Notes Collection"_s);
        QVERIFY(window);
        QCOMPARE(window->size(), QSize(700, 600));
        QVERIFY(window->findChild<QLabel*>());
        QCOMPARE(window->findChild<QLabel*>()->text(), u"Highlight and copy text below, or save to file."_s);
        auto* view = window->findChild<QPlainTextEdit*>();
        QVERIFY(view);
        const QString expected_text = u"1. \U0001F4C2 Ikeja > \U0001F4CD Alausa/Oregun > \U0001F5F3\uFE0F Unit A\n"
                                      u"Queue moved fast.\n\nOfficials came at 9.\n\n"
                                      u"2. \U0001F4C2 Ikeja > \U0001F4CD Alausa/Oregun\nWard hall\n\n"_s;
        QCOMPARE(view->toPlainText(), expected_text);
        // Titles bold, bodies not.
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            if (block.text().isEmpty())
                continue;
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::NextCharacter);
            const bool title = block.text().startsWith(u"1. "_s) || block.text().startsWith(u"2. "_s);
            QVERIFY2(cursor.charFormat().font().bold() == title, qPrintable(block.text()));
        }

        // Later changes to the store or the view do not reach the file.
        fx.app->user_notes[LGA] = u"added later"_s;
        view->setPlainText(u"edited"_s);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        QVERIFY(write_all(path, QByteArray(4096, 'x'))); // an earlier, longer file is replaced entirely
        fx.dialogs->file_answers = {path};
        QTest::mouseClick(button_in(window, u"\U0001F4BE Save to .txt File"_s), Qt::LeftButton);
        QCOMPARE(fx.dialogs->last_suffix, u"txt"_s);
        QCOMPARE(fx.dialogs->last_filters, u"Text Documents (*.txt);;All Files (*.*)"_s);
        QCOMPARE(read_all(path), native_line_ends(expected_text.toUtf8()));
        QCOMPARE(boxes(*fx.dialogs), QStringList{u"info | Success | Notes successfully exported to file."_s});
        QVERIFY(window->isVisible());

        // Cancelling the save dialog writes nothing and shows nothing.
        fx.dialogs->boxes.clear();
        QTest::mouseClick(button_in(window, u"\U0001F4BE Save to .txt File"_s), Qt::LeftButton);
        QVERIFY(fx.dialogs->boxes.isEmpty());

        // Import into notes that hold other keys: the file's notes are merged in after them.
        fx.app->user_notes = make_store({LGA, u"kept"_s, KEY_WARD, u"replaced"_s});
        fx.dialogs->file_answers = {path};
        fx.app->import_notes();
        QCOMPARE(fx.dialogs->last_filters, u"Text Documents (*.txt);;All Files (*.*)"_s);
        QCOMPARE(flat(fx.app->user_notes), (QStringList{LGA, u"kept"_s, KEY_WARD, u"Ward hall"_s, KEY_A,
                                                        u"Queue moved fast.\n\nOfficials came at 9."_s}));
        QCOMPARE(fx.dialogs->boxes.last().title, u"Import Success"_s);
        QCOMPARE(fx.dialogs->boxes.last().message, IMPORT_SUCCESS);
    }

    // A row name with a line break would split its title line, and white space at its end is trimmed when the file
    // is read back: such notes are named in a box before the file is written, and the rest are written as ever.
    void notes_the_format_cannot_carry_are_named_and_left_out_data()
    {
        QTest::addColumn<QStringList>("extra_keys"); // beside KEY_A and KEY_WARD, each with a note
        QTest::addColumn<int>("refused");
        const QString ojodu = LGA + u" > \U0001F4CD Ojodu"_s;
        QTest::newRow("a line feed inside") << QStringList{ojodu + u"\nBerger"_s} << 1;
        QTest::newRow("a carriage return inside") << QStringList{ojodu + u"\rBerger"_s} << 1;
        QTest::newRow("a space at the end") << QStringList{ojodu + u" "_s} << 1;
        QTest::newRow("a no-break space at the end") << QStringList{ojodu + u"\u00A0"_s} << 1;
        QTest::newRow("a unit separator at the end") << QStringList{ojodu + u"\u001F"_s} << 1;
        QTest::newRow("two of them") << QStringList{ojodu + u"\n"_s, ojodu + u"\t"_s} << 2;
        QTest::newRow("a line separator inside is carried") << QStringList{ojodu + u"\u2028Berger"_s} << 0;
        QTest::newRow("spaces inside are carried") << QStringList{ojodu + u" Berger"_s} << 0;
    }
    void notes_the_format_cannot_carry_are_named_and_left_out()
    {
        QFETCH(QStringList, extra_keys);
        QFETCH(int, refused);
        AppFixture fx(DATABASE);
        QStringList flat_notes{KEY_A, u"a"_s};
        for (const QString& key : extra_keys)
            flat_notes << key << u"note of "_s + key;
        flat_notes << KEY_WARD << u"w"_s;
        fx.app->user_notes = make_store(flat_notes);
        fx.app->export_notes();
        QWidget* window = only_window(u"Exported Notes Collection"_s);
        QVERIFY(window);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        fx.dialogs->file_answers = {path};
        QTest::mouseClick(button_in(window, u"\U0001F4BE Save to .txt File"_s), Qt::LeftButton);

        QCOMPARE(fx.dialogs->boxes.size(), refused ? 2 : 1);
        if (refused) {
            const FakeDialogs::Box& box = fx.dialogs->boxes.constFirst();
            QCOMPARE(box.title, u"Export"_s);
            const QString count = refused == 1 ? u"1 note cannot be written in this format"_s
                                               : u"%1 notes cannot be written in this format"_s.arg(refused);
            QVERIFY2(box.message.startsWith(count), qPrintable(box.message));
            QCOMPARE(box.message.count(u"Ojodu"_s), refused);
            QVERIFY2(!box.message.contains(UNIT_A) && !box.message.contains(u"Alausa"_s), qPrintable(box.message));
        }
        QCOMPARE(fx.dialogs->boxes.constLast().title, u"Success"_s);
        const QString written = QString::fromUtf8(read_all(path));
        NotesStore carried = fx.app->user_notes;
        for (const QString& key : extra_keys)
            if (refused)
                carried.remove(key);
        QCOMPARE(flat(read_notes_import(written)), flat(carried));
        // What was left out is still to be exported.
        QCOMPARE(count_unexported_notes(fx.app->user_notes, fx.app->last_exported_notes, {}), qsizetype(refused));
    }

    void control_characters_and_lone_surrogates_survive_a_file()
    {
        AppFixture fx(DATABASE);
        // A lone surrogate cannot be written as UTF-8: the file carries "?" in its place (as Qt encodes it) and
        // stays readable; control characters go through unchanged.
        fx.app->user_notes = make_store({KEY_A, u"bell\u0007 tab\there \xd800 end"_s, LGA, u"\x1b[1m\U0001F600"_s});
        fx.app->export_notes();
        QWidget* window = only_window(u"Exported Notes Collection"_s);
        QVERIFY(window);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        fx.dialogs->file_answers = {path};
        QTest::mouseClick(button_in(window, u"\U0001F4BE Save to .txt File"_s), Qt::LeftButton);
        QCOMPARE(fx.dialogs->boxes.last().title, u"Success"_s);

        fx.app->user_notes = NotesStore();
        fx.dialogs->file_answers = {path};
        fx.app->import_notes();
        QCOMPARE(fx.dialogs->boxes.last().title, u"Import Success"_s);
        QCOMPARE(flat(fx.app->user_notes),
                 (QStringList{KEY_A, u"bell\u0007 tab\there ? end"_s, LGA, u"\x1b[1m\U0001F600"_s}));
    }

    void export_window_opened_before_a_password_saves_without_prompt()
    {
        AppFixture fx(DATABASE);
        fx.app->user_notes = make_store({LGA, u"l"_s});
        fx.app->export_notes();
        QWidget* window = only_window(u"Exported Notes Collection"_s);
        QVERIFY(window);
        fx.app->global_password = u"Ab3"_s;
        QTemporaryDir dir;
        fx.dialogs->file_answers = {dir.filePath(u"n.txt"_s)};
        QTest::mouseClick(button_in(window, u"\U0001F4BE Save to .txt File"_s), Qt::LeftButton);
        QCOMPARE(read_all(dir.filePath(u"n.txt"_s)), native_line_ends("1. \xF0\x9F\x93\x82 Ikeja\nl\n\n"));
        QVERIFY(fx.dialogs->prompts.isEmpty());
    }

    void export_to_an_unwritable_target()
    {
        AppFixture fx(DATABASE);
        fx.app->user_notes = make_store({LGA, u"l"_s});
        fx.app->export_notes();
        QWidget* window = only_window(u"Exported Notes Collection"_s);
        QVERIFY(window);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"missing folder/notes.txt"_s);
        fx.dialogs->file_answers = {path};
        QTest::mouseClick(button_in(window, u"\U0001F4BE Save to .txt File"_s), Qt::LeftButton);
        QCOMPARE(fx.dialogs->boxes.size(), 1);
        QCOMPARE(fx.dialogs->boxes[0].kind, u"error"_s);
        QCOMPARE(fx.dialogs->boxes[0].title, u"Export Error"_s);
        QVERIFY(fx.dialogs->boxes[0].message.startsWith(u"The notes could not be saved to the file:\n"_s));
        QVERIFY(fx.dialogs->boxes[0].message.size() > 45);
        QVERIFY(!QFile::exists(path));
        QVERIFY(window->isVisible());
    }

    // Why an export failed, in words: a full disk plainly, else Qt's reason, else the system's.
    void write_failure_reasons_data()
    {
        QTest::addColumn<int>("error"); // QFileDevice::FileError
        QTest::addColumn<QString>("qt_reason");
        QTest::addColumn<int>("system_error");
        QTest::addColumn<QString>("expected");
        const QString unknown = u"Unknown error"_s;
        QTest::newRow("full disk, Qt's words")
            << int(QFileDevice::WriteError) << qt_error_string(ENOSPC) << ENOSPC << u"The disk is full."_s;
        QTest::newRow("full disk, write cut short")
            << int(QFileDevice::NoError) << unknown << ENOSPC << u"The disk is full."_s;
        QTest::newRow("full disk, at commit")
            << int(QFileDevice::WriteError) << unknown << ENOSPC << u"The disk is full."_s;
        QTest::newRow("quota") << int(QFileDevice::WriteError) << qt_error_string(EDQUOT) << EDQUOT
                               << u"Your share of the disk is used up (disk quota exceeded)."_s;
        QTest::newRow("Qt knows") << int(QFileDevice::OpenError) << u"Permission denied"_s << EACCES
                                  << u"Permission denied"_s;
        QTest::newRow("Qt's reason wins over a stale errno")
            << int(QFileDevice::RenameError) << u"Cannot rename file"_s << EIO << u"Cannot rename file"_s;
        QTest::newRow("cut short, the system says why")
            << int(QFileDevice::NoError) << unknown << EIO << qt_error_string(EIO);
        QTest::newRow("unspecified, the system says why")
            << int(QFileDevice::UnspecifiedError) << u""_s << EFBIG << qt_error_string(EFBIG);
        QTest::newRow("nobody knows") << int(QFileDevice::WriteError) << unknown << 0
                                      << u"The file could not be written completely."_s;
    }
    void write_failure_reasons()
    {
        QFETCH(int, error);
        QFETCH(QString, qt_reason);
        QFETCH(int, system_error);
        QFETCH(QString, expected);
        QCOMPARE(describe_write_failure(QFileDevice::FileError(error), qt_reason, system_error), expected);
    }

    // The export's file grows past what the system allows (here a file size limit, which fails a write as a full
    // disk does, after a part of it): the user is told why, and the earlier file stays as it was.
    void export_cut_short_says_why_and_keeps_the_old_file_data()
    {
        QTest::addColumn<int>("note_size");
        QTest::newRow("larger than the write buffer") << 40000;
        QTest::newRow("within the write buffer") << 6000;
    }
    void export_cut_short_says_why_and_keeps_the_old_file()
    {
        QFETCH(int, note_size);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->user_notes = make_store({KEY_A, QString(note_size, u'n')});
        fx.app->export_notes();
        QWidget* window = only_window(u"Exported Notes Collection"_s);
        QVERIFY(window);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        QVERIFY(write_all(path, "earlier export"));
        fx.dialogs->file_answers = {path};

        constexpr rlim_t LIMIT = 4096; // the file may grow to this, and no further
        rlimit before{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &before) == 0);
        const rlimit limited{LIMIT, before.rlim_max};
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
        QTest::mouseClick(button_in(window, u"\U0001F4BE Save to .txt File"_s), Qt::LeftButton);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, old_handler);

        QCOMPARE(boxes(*fx.dialogs),
                 QStringList{u"error | Export Error | The notes could not be saved to the file:\n"_s +
                             qt_error_string(EFBIG)});
        QCOMPARE(read_all(path), QByteArray("earlier export"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"notes.txt"_s}); // no temporary file left
        QVERIFY(fx.app->last_exported_notes.empty());
    }

    void export_and_import_behind_the_gate_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("right") << false << u"Ab3"_s << true;
        QTest::newRow("wrong") << false << u"x"_s << false;
        QTest::newRow("cancelled") << true << QString() << false;
    }
    void export_and_import_behind_the_gate()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, answer);
        QFETCH(bool, allowed);
        const std::optional<QString> reply = cancel ? std::nullopt : std::optional<QString>(answer);
        AppFixture fx(DATABASE);
        fx.app->global_password = u"Ab3"_s;

        // No notes: the export says so before any prompt.
        fx.app->export_notes();
        QCOMPARE(boxes(*fx.dialogs), QStringList{u"info | Export | You have no notes to export."_s});
        QVERIFY(fx.dialogs->prompts.isEmpty());
        fx.dialogs->boxes.clear();

        fx.app->user_notes = make_store({LGA, u"l"_s});
        fx.dialogs->password_answers = {reply};
        fx.app->export_notes();
        QCOMPARE(open_windows(u"Exported Notes Collection"_s).size(), allowed ? 1 : 0);
        QCOMPARE(prompt_titles(*fx.dialogs), QStringList{u"Password Required"_s});

        QTemporaryDir dir;
        const QString path = dir.filePath(u"in.txt"_s);
        QVERIFY(write_all(path, "1. \xF0\x9F\x93\x82 Ikeja\nfrom file\n"));
        fx.dialogs->password_answers = {reply};
        fx.dialogs->file_answers = {path};
        fx.app->import_notes();
        QCOMPARE(flat(fx.app->user_notes), (QStringList{LGA, allowed ? u"from file"_s : u"l"_s}));
        QCOMPARE(fx.dialogs->file_answers.empty(), allowed); // no file dialog after a refusal
    }

    void import_file_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("failure");
        const QStringList unchanged{LGA, u"kept"_s};
        QTest::newRow("missing file") << false << QByteArray() << unchanged << true;
        QTest::newRow("Latin-1 byte") << true << QByteArray("1. \xF0\x9F\x93\x82 Ikeja\ncaf\xE9\n") << unchanged
                                      << true;
        QTest::newRow("truncated sequence at the end")
            << true << QByteArray("1. \xF0\x9F\x93\x82 Ikeja\nx\xE2\x82") << unchanged << true;
        QTest::newRow("encoded surrogate")
            << true << QByteArray("1. \xF0\x9F\x93\x82 Ikeja\n\xED\xA0\x80\n") << unchanged << true;
        QTest::newRow("overlong encoding")
            << true << QByteArray("1. \xF0\x9F\x93\x82 Ikeja\n\xC0\xAF\n") << unchanged << true;
        // A leading byte-order mark is how some editors begin UTF-8 text; it is no part of the first title.
        QTest::newRow("a byte-order mark before the first title")
            << true
            << QByteArray("\xEF\xBB\xBF"
                          "1. \xF0\x9F\x93\x82 Ikeja\nx\n2. \xF0\x9F\x93\x82 Epe\ny\n")
            << QStringList{LGA, u"x"_s, u"\U0001F4C2 Epe"_s, u"y"_s} << false;
        QTest::newRow("a byte-order mark before the only title") << true
                                                                 << QByteArray("\xEF\xBB\xBF"
                                                                               "1. \xF0\x9F\x93\x82 Ikeja\nx\n")
                                                                 << QStringList{LGA, u"x"_s} << false;
        QTest::newRow("CR LF file") << true << QByteArray("1. \xF0\x9F\x93\x82 Ikeja\r\nnew\r\n\r\n")
                                    << QStringList{LGA, u"new"_s} << false;
    }
    void import_file()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, after);
        QFETCH(bool, failure);
        AppFixture fx(DATABASE);
        fx.app->user_notes = make_store({LGA, u"kept"_s});
        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        if (exists)
            QVERIFY(write_all(path, bytes));
        fx.dialogs->file_answers = {path};
        fx.app->import_notes();
        QCOMPARE(flat(fx.app->user_notes), after);
        QCOMPARE(fx.dialogs->boxes.size(), 1);
        const FakeDialogs::Box& box = fx.dialogs->boxes[0];
        if (failure) {
            QCOMPARE(box.kind, u"error"_s);
            QCOMPARE(box.title, u"Import Error"_s);
            const QString lead = u"An error occurred while importing notes:\n"_s;
            QVERIFY2(box.message.startsWith(lead) && box.message.size() > lead.size(), qPrintable(box.message));
        } else {
            QCOMPARE(box_text(box), u"info | Import Success | "_s + IMPORT_SUCCESS);
        }
    }

    void import_of_a_file_without_notes_is_an_error_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no title line") << QByteArray("hello\n");
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("a title line without lines after it") << QByteArray("1. \xF0\x9F\x93\x82 Epe\n");
    }
    void import_of_a_file_without_notes_is_an_error()
    {
        QFETCH(QByteArray, bytes);
        AppFixture fx(DATABASE);
        fx.app->user_notes = make_store({LGA, u"kept"_s});
        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        QVERIFY(write_all(path, bytes));
        fx.dialogs->file_answers = {path};
        fx.app->import_notes();
        QCOMPARE(flat(fx.app->user_notes), (QStringList{LGA, u"kept"_s}));
        QCOMPARE(boxes(*fx.dialogs), QStringList{u"error | Import Error | No notes were found in this file."_s});
    }

#ifdef Q_OS_UNIX
    void import_reads_only_a_small_regular_file_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << u"folder"_s << u"This is a folder, not a file."_s;
        QTest::newRow("a named pipe with a writer")
            << u"pipe"_s << u"This is not a regular file (it is a device, a pipe or a socket)."_s;
        QTest::newRow("a device") << u"device"_s
                                  << u"This is not a regular file (it is a device, a pipe or a socket)."_s;
        QTest::newRow("one byte over 64 MB") << u"large"_s << u"The file is larger than 64 MB."_s;
    }
    void import_reads_only_a_small_regular_file()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        AppFixture fx(DATABASE);
        fx.app->user_notes = make_store({LGA, u"kept"_s});
        QTemporaryDir dir;
        QString path = dir.filePath(u"notes.txt"_s);
        std::thread writer;
        if (kind == u"folder"_s) {
            QVERIFY(QDir(dir.path()).mkdir(u"notes.txt"_s));
        } else if (kind == u"pipe"_s) {
            // A writer with a note ready: reading the pipe would take it in (and without a writer, wait forever).
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            writer = std::thread([fifo = QFile::encodeName(path)] {
                const int fd = ::open(fifo.constData(), O_WRONLY);
                if (fd < 0)
                    return;
                const QByteArray note = "1. \xF0\x9F\x93\x82 Ikeja\nfrom the pipe\n";
                [[maybe_unused]] const auto written = ::write(fd, note.constData(), size_t(note.size()));
                ::close(fd);
            });
        } else if (kind == u"device"_s) {
            path = u"/dev/null"_s;
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("1. \xF0\x9F\x93\x82 Ikeja\nbig\n") > 0);
            QVERIFY(file.resize(64 * 1024 * 1024 + 1)); // sparse: no disk space taken
        }
        fx.dialogs->file_answers = {path};
        fx.app->import_notes();
        if (writer.joinable()) {
            // Releases the writer if nothing opened the pipe.
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
            writer.join();
            if (fd >= 0)
                ::close(fd);
        }
        QCOMPARE(flat(fx.app->user_notes), (QStringList{LGA, u"kept"_s}));
        QCOMPARE(boxes(*fx.dialogs),
                 QStringList{u"error | Import Error | An error occurred while importing notes:\n"_s + reason});
    }
#endif

    void import_cancelled_does_nothing()
    {
        AppFixture fx(DATABASE);
        fx.app->import_notes();
        QVERIFY(fx.dialogs->boxes.isEmpty());
        QVERIFY(fx.app->user_notes.empty());
    }

    // --- settings, password and recovery ------------------------------------------------------------------------

    void settings_window()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        QPushButton* settings = fx.app->settings_btn;
        QVERIFY(settings);
        QCOMPARE(settings->text(), u"\u2699\uFE0F Settings"_s);
        QVERIFY(fx.app->header->isAncestorOf(settings));
        QVERIFY(settings->font().bold());

        QTest::mouseClick(settings, Qt::LeftButton);
        QTest::mouseClick(settings, Qt::LeftButton);
        const QList<QWidget*> windows = open_windows(u"App Settings & Security"_s);
        QCOMPARE(windows.size(), 2); // a new one per press
        QWidget* window = windows[0];
        QCOMPARE(window->parentWidget(), &fx.window);
        QVERIFY(!window->isModal());
        QCOMPARE(window->size(), QSize(400, 380));
        QCOMPARE(window->findChild<QLabel*>()->text(), u"Notes Security Hub"_s);
        QStringList texts;
        for (const QPushButton* b : window->findChildren<QPushButton*>())
            texts << b->text();
        QCOMPARE(texts, (QStringList{u"\U0001F511 Set/Change Global Notes Password"_s, u"\U0001F4C4 Export All Notes"_s,
                                     u"\U0001F4E5 Import Notes from File"_s,
                                     u"\U0001F513 Disable Forgotten Password (Recovery)"_s}));

        // Export and import start from here.
        QTest::mouseClick(button_in(window, u"\U0001F4C4 Export All Notes"_s), Qt::LeftButton);
        QCOMPARE(boxes(*fx.dialogs), QStringList{u"info | Export | You have no notes to export."_s});
        QTemporaryDir dir;
        QVERIFY(write_all(dir.filePath(u"n.txt"_s), "1. \xF0\x9F\x93\x82 Ikeja\nx\n"));
        fx.dialogs->file_answers = {dir.filePath(u"n.txt"_s)};
        QTest::mouseClick(button_in(window, u"\U0001F4E5 Import Notes from File"_s), Qt::LeftButton);
        QCOMPARE(flat(fx.app->user_notes), (QStringList{LGA, u"x"_s}));
        QTest::mouseClick(button_in(window, u"\U0001F4C4 Export All Notes"_s), Qt::LeftButton);
        QCOMPARE(open_windows(u"Exported Notes Collection"_s).size(), 1);
        for (QWidget* w : windows)
            w->close();
    }

    void settings_actions_ask_in_front_of_the_settings_window_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("password");
        QTest::addColumn<bool>("notes");
        const QString set = u"\U0001F511 Set/Change Global Notes Password"_s;
        const QString export_all = u"\U0001F4C4 Export All Notes"_s;
        const QString import = u"\U0001F4E5 Import Notes from File"_s;
        const QString recover = u"\U0001F513 Disable Forgotten Password (Recovery)"_s;
        QTest::newRow("set a password") << set << false << false;
        QTest::newRow("change the password") << set << true << false;
        QTest::newRow("export without notes") << export_all << false << false;
        QTest::newRow("export behind the password") << export_all << true << true;
        QTest::newRow("import behind the password") << import << true << false;
        QTest::newRow("recovery without a password") << recover << false << false;
    }
    void settings_actions_ask_in_front_of_the_settings_window()
    {
        QFETCH(QString, button);
        QFETCH(bool, password);
        QFETCH(bool, notes);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        if (password) {
            fx.app->global_password = u"Ab3"_s;
            fx.app->locker_encrypted_sequence = make_recovery_sequence(u"Ab3"_s, generate_device_id(), TEST_KEY);
        }
        if (notes)
            fx.app->user_notes = make_store({LGA, u"l"_s});
        QTemporaryDir dir;
        QVERIFY(write_all(dir.filePath(u"n.txt"_s), "1. \xF0\x9F\x93\x82 Epe\nx\n"));
        fx.dialogs->file_answers = {dir.filePath(u"n.txt"_s)};
        fx.dialogs->password_answers = {u"Ab3"_s, u"Qq1"_s};

        fx.app->open_settings();
        QWidget* settings = only_window(u"App Settings & Security"_s);
        QVERIFY(settings);
        QTest::mouseClick(button_in(settings, button), Qt::LeftButton);

        QList<QWidget*> parents;
        for (const auto& prompt : fx.dialogs->prompts)
            parents << prompt.parent;
        for (const auto& box : fx.dialogs->boxes)
            parents << box.parent;
        for (const auto& parent : fx.dialogs->file_dialog_parents)
            parents << parent;
        QVERIFY(!parents.isEmpty());
        QCOMPARE(parents, QList<QWidget*>(parents.size(), settings));
        for (QWidget* w : open_windows(u"Exported Notes Collection"_s))
            w->close();
        settings->close();
    }

    void set_password_answers_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("shown");
        const QString updated =
            u"info | Security | Password successfully updated and securely locked to this device's hardware signature."_s;
        const QString invalid = u"error | Invalid Password | Password MUST be 1 to 6 characters long and contain ONLY "
                                u"letters and numbers."_s;
        QTest::newRow("cancelled") << true << QString() << u"old1"_s << QStringList{};
        QTest::newRow("one character") << false << u"Z"_s << u"Z"_s << QStringList{updated};
        QTest::newRow("six characters") << false << u"Ab3xY9"_s << u"Ab3xY9"_s << QStringList{updated};
        QTest::newRow("seven characters") << false << u"Ab3xY9z"_s << u"old1"_s << QStringList{invalid};
        QTest::newRow("a symbol") << false << u"ab-1"_s << u"old1"_s << QStringList{invalid};
        QTest::newRow("a space") << false << u"ab 1"_s << u"old1"_s << QStringList{invalid};
        QTest::newRow("an accented letter") << false << u"\u00C9t\u00E9"_s << u"old1"_s << QStringList{invalid};
        QTest::newRow("empty removes") << false << QString() << QString()
                                       << QStringList{u"info | Security | Global password removed."_s};
    }
    void set_password_answers()
    {
        QFETCH(bool, cancel);
        QFETCH(QString, answer);
        QFETCH(QString, password);
        QFETCH(QStringList, shown);
        AppFixture fx(DATABASE);
        fx.app->global_password = u"old1"_s;
        fx.app->locker_encrypted_sequence = make_recovery_sequence(u"old1"_s, generate_device_id(), TEST_KEY);
        const QString old_sequence = fx.app->locker_encrypted_sequence;

        fx.dialogs->password_answers = {u"old1"_s, cancel ? std::nullopt : std::optional<QString>(answer)};
        fx.app->set_password();
        QCOMPARE(prompt_titles(*fx.dialogs), (QStringList{u"Password Required"_s, u"Set Password"_s}));
        QCOMPARE(fx.dialogs->prompts[1].message, SET_PASSWORD_MESSAGE);
        QCOMPARE(boxes(*fx.dialogs), shown);
        QCOMPARE(fx.app->global_password, password);
        if (password.isEmpty())
            QVERIFY(fx.app->locker_encrypted_sequence.isEmpty());
        else if (password == u"old1"_s)
            QCOMPARE(fx.app->locker_encrypted_sequence, old_sequence);
        else
            QCOMPARE(decode_sequence(fx.app->locker_encrypted_sequence, TEST_KEY),
                     password + u":::"_s + generate_device_id());
    }

    void password_cycle_through_the_windows()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        QTest::mouseClick(fx.app->settings_btn, Qt::LeftButton);
        QWidget* settings = only_window(u"App Settings & Security"_s);
        QVERIFY(settings);
        QPushButton* set = button_in(settings, u"\U0001F511 Set/Change Global Notes Password"_s);
        QPushButton* recover = button_in(settings, u"\U0001F513 Disable Forgotten Password (Recovery)"_s);

        // Set: no gate while there is no password.
        fx.dialogs->password_answers = {u"ab12"_s};
        QTest::mouseClick(set, Qt::LeftButton);
        QCOMPARE(prompt_titles(*fx.dialogs), QStringList{u"Set Password"_s});
        QCOMPARE(fx.app->global_password, u"ab12"_s);
        QCOMPARE(decode_sequence(fx.app->locker_encrypted_sequence, TEST_KEY), u"ab12:::"_s + generate_device_id());

        // A note saved behind it.
        fx.dialogs->password_answers = {u"ab12"_s};
        fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        QTest::keyClicks(editor->findChild<QPlainTextEdit*>(), u"behind the password"_s);
        QTest::mouseClick(button_in(editor, u"\U0001F4BE Save Note"_s), Qt::LeftButton);
        QCOMPARE(flat(fx.app->user_notes), (QStringList{KEY_A, u"behind the password"_s}));

        // Change: a wrong current password stops before the new one is asked.
        fx.dialogs->prompts.clear();
        fx.dialogs->boxes.clear();
        fx.dialogs->password_answers = {u"AB12"_s, u"never"_s};
        QTest::mouseClick(set, Qt::LeftButton);
        QCOMPARE(prompt_titles(*fx.dialogs), QStringList{u"Password Required"_s});
        QCOMPARE(boxes(*fx.dialogs), QStringList{u"error | Access Denied | Incorrect password."_s});
        QCOMPARE(fx.app->global_password, u"ab12"_s);

        fx.dialogs->password_answers = {u"ab12"_s, u"Q9"_s};
        QTest::mouseClick(set, Qt::LeftButton);
        QCOMPARE(fx.app->global_password, u"Q9"_s);
        QCOMPARE(decode_sequence(fx.app->locker_encrypted_sequence, TEST_KEY), u"Q9:::"_s + generate_device_id());

        // Remove, then recovery has nothing to do.
        fx.dialogs->boxes.clear();
        fx.dialogs->password_answers = {u"Q9"_s, u""_s};
        QTest::mouseClick(set, Qt::LeftButton);
        QVERIFY(fx.app->global_password.isEmpty() && fx.app->locker_encrypted_sequence.isEmpty());
        QTest::mouseClick(recover, Qt::LeftButton);
        QCOMPARE(boxes(*fx.dialogs), (QStringList{u"info | Security | Global password removed."_s,
                                                  u"info | Recovery | There is no password currently active on "
                                                  u"this device."_s}));
        QVERIFY(open_windows(u"Password Recovery Center"_s).isEmpty());
        settings->close();
    }

    void recovery_window_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the code") << u"UNLOCK-Ab3"_s << true;
        QTest::newRow("the code in spaces") << u"   UNLOCK-Ab3  "_s << true;
        QTest::newRow("the code in other white space") << u"\u3000UNLOCK-Ab3\u00A0\u2003"_s << true;
        QTest::newRow("prefix in small letters") << u"unlock-Ab3"_s << false;
        QTest::newRow("password in other case") << u"UNLOCK-ab3"_s << false;
        QTest::newRow("the bare prefix") << u"UNLOCK-"_s << false;
        QTest::newRow("space inside") << u"UNLOCK- Ab3"_s << false;
        QTest::newRow("the sequence itself") << QString() << false;
    }
    void recovery_window()
    {
        QFETCH(QString, code);
        QFETCH(bool, accepted);
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.dialogs->password_answers = {u"Ab3"_s};
        fx.app->set_password();
        const QString sequence = fx.app->locker_encrypted_sequence;
        fx.dialogs->boxes.clear();
        fx.dialogs->prompts.clear();

        fx.app->recover_password();
        QWidget* window = only_window(u"Password Recovery Center"_s);
        QVERIFY(window);
        QVERIFY(fx.dialogs->prompts.isEmpty()); // it serves a forgotten password
        QCOMPARE(window->size(), QSize(500, 350));
        QStringList labels;
        for (const QLabel* label : window->findChildren<QLabel*>())
            labels << label->text();
        QCOMPARE(labels, (QStringList{u"1. Copy and send this Encrypted Sequence to the Publishers:"_s,
                                      u"2. Enter the Decrypted Global Unlock Code received from Publishers:"_s}));
        auto* view = window->findChild<QPlainTextEdit*>();
        QVERIFY(view);
        QCOMPARE(view->toPlainText(), sequence);
        QVERIFY(view->isReadOnly());
        auto* entry = window->findChild<QLineEdit*>();
        QVERIFY(entry);
        QCOMPARE(entry->alignment(), Qt::AlignCenter);

        entry->setText(code.isEmpty() ? sequence : code);
        QTest::keyClick(entry, Qt::Key_Return); // Return alone does nothing
        QVERIFY(fx.dialogs->boxes.isEmpty());
        QCOMPARE(fx.app->global_password, u"Ab3"_s);

        QTest::mouseClick(button_in(window, u"Execute Universal Password Remover"_s), Qt::LeftButton);
        if (accepted) {
            QVERIFY(fx.app->global_password.isEmpty() && fx.app->locker_encrypted_sequence.isEmpty());
            QCOMPARE(boxes(*fx.dialogs), QStringList{u"info | Global Unlock Success | Security Override Accepted. The "
                                                     u"Notes Password has been universally disabled."_s});
            QVERIFY(open_windows(u"Password Recovery Center"_s).isEmpty());
        } else {
            QCOMPARE(fx.app->global_password, u"Ab3"_s);
            QCOMPARE(fx.app->locker_encrypted_sequence, sequence);
            QCOMPARE(boxes(*fx.dialogs), QStringList{u"error | Access Denied | Invalid Global Unlock Code."_s});
            QVERIFY(window->isVisible());
            window->close();
        }
    }

    void recovery_window_follows_the_current_password()
    {
        AppFixture fx(DATABASE);
        fx.dialogs->password_answers = {u"Ab3"_s};
        fx.app->set_password();
        const QString first_sequence = fx.app->locker_encrypted_sequence;
        fx.app->recover_password();
        QWidget* window = only_window(u"Password Recovery Center"_s);
        QVERIFY(window);

        fx.dialogs->password_answers = {u"Ab3"_s, u"Qq1"_s};
        fx.app->set_password();
        QCOMPARE(fx.app->global_password, u"Qq1"_s);
        QCOMPARE(window->findChild<QPlainTextEdit*>()->toPlainText(), first_sequence);

        auto* entry = window->findChild<QLineEdit*>();
        QPushButton* remover = button_in(window, u"Execute Universal Password Remover"_s);
        fx.dialogs->boxes.clear();
        QTest::keyClicks(entry, u"UNLOCK-Ab3"_s);
        QTest::mouseClick(remover, Qt::LeftButton);
        QCOMPARE(fx.dialogs->boxes.last().message, u"Invalid Global Unlock Code."_s);
        QCOMPARE(fx.app->global_password, u"Qq1"_s);

        entry->clear();
        QTest::keyClicks(entry, u"UNLOCK-Qq1"_s);
        QTest::mouseClick(remover, Qt::LeftButton);
        QVERIFY(fx.app->global_password.isEmpty());
        QCOMPARE(fx.dialogs->boxes.last().title, u"Global Unlock Success"_s);
    }

    void recovery_window_after_removal_takes_the_bare_prefix()
    {
        AppFixture fx(DATABASE);
        fx.dialogs->password_answers = {u"Ab3"_s};
        fx.app->set_password();
        fx.app->recover_password();
        QWidget* window = only_window(u"Password Recovery Center"_s);
        QVERIFY(window);
        fx.dialogs->password_answers = {u"Ab3"_s, u""_s};
        fx.app->set_password();
        QTest::keyClicks(window->findChild<QLineEdit*>(), u"UNLOCK-"_s);
        QTest::mouseClick(button_in(window, u"Execute Universal Password Remover"_s), Qt::LeftButton);
        QCOMPARE(fx.dialogs->boxes.last().title, u"Global Unlock Success"_s);
        QVERIFY(open_windows(u"Password Recovery Center"_s).isEmpty());
    }

    void no_key_configured_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("no key") << QByteArray("[recovery]\n");
        QTest::newRow("empty key") << QByteArray("[recovery]\ncipher_key=\n");
        QTest::newRow("key of spaces") << QByteArray("[recovery]\ncipher_key=\"   \"\n");
    }
    void no_key_configured()
    {
        QFETCH(QByteArray, ini);
        AppFixture fx(DATABASE, ini);
        QVERIFY(fx.app->SECRET_CIPHER_KEY.isEmpty());
        fx.dialogs->password_answers = {u"Ab3"_s};
        fx.app->set_password();
        QVERIFY(fx.dialogs->prompts.isEmpty());
        QCOMPARE(boxes(*fx.dialogs), QStringList{u"error | Security | No recovery key is configured for this "
                                                 u"installation, so a notes password cannot be set."_s});
        QVERIFY(fx.app->global_password.isEmpty() && fx.app->locker_encrypted_sequence.isEmpty());
    }

    void key_read_from_the_installation()
    {
        AppFixture fx(DATABASE, "[recovery]\ncipher_key=OTHER_KEY_9\n");
        QCOMPARE(fx.app->SECRET_CIPHER_KEY, u"OTHER_KEY_9"_s);
        fx.dialogs->password_answers = {u"Ab3"_s};
        fx.app->set_password();
        QCOMPARE(decode_sequence(fx.app->locker_encrypted_sequence, u"OTHER_KEY_9"_s),
                 u"Ab3:::"_s + generate_device_id());
    }
};

QTEST_MAIN(TestNotes)
#include "tst_notes.moc"

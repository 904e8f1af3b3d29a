#include "app/vantrel_app.h"
#include "data/text_rules.h"
#include "notes/recovery.h"
#include "support/app_fixture.h"
#include "support/notes_fixture.h"
#include "support/windows.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QNetworkInterface>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

// The notes password and its recovery: the password rule, the cipher and the recovery sequence, the device
// identifier, the gate before every access to notes, the settings window, and the installation's key.

namespace {

const QString TEST_KEY = u"TEST_KEY_0123456789_ABCDEF"_s; // the fixture's vantrel.ini
const QString SET_PASSWORD_MESSAGE = u"Enter new global password:\n\nRULES:\n- Maximum 6 characters\n"
                                     u"- Only numbers and letters (no symbols or spaces)"_s;

QString decode_sequence(const QString& sequence, const QString& key)
{
    const auto bytes = QByteArray::fromBase64Encoding(sequence.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return u"<not Base64>"_s;
    return xor_crypt(QString::fromUtf8(*bytes), key);
}

} // namespace

class TestNotesPassword : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { start_notes_suite(); }
    void cleanup() { delete_closed_windows(); }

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

QTEST_MAIN(TestNotesPassword)
#include "tst_notes_password.moc"

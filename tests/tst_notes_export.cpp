#include "app/vantrel_app.h"
#include "notes/notes_format.h"
#include "support/app_fixture.h"
#include "support/notes_fixture.h"
#include "support/windows.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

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

// The notes export and import: the text format, the export window and its file, importing a file, and the
// question when the program closes with notes not exported.

namespace {

const QString IMPORT_SUCCESS = u"Your notes have been successfully imported and mapped back to the Registry."_s;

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

QString quit_question(int notes)
{
    return u"Notes Not Exported | "_s +
           (notes == 1 ? u"1 note is not exported and will be lost when Vantrel closes."_s
                       : QString::number(notes) + u" notes are not exported and will be lost when Vantrel closes."_s) +
           u" | Export..., Quit Anyway, Cancel"_s;
}

} // namespace

class TestNotesExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { start_notes_suite(); }
    void cleanup() { delete_closed_windows(); }

    // --- the export text and its import -------------------------------------------------------------------------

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

    // --- the export window, its file and importing a file -------------------------------------------------------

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
};

QTEST_MAIN(TestNotesExport)
#include "tst_notes_export.moc"

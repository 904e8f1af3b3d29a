#include "app/vantrel_app.h"
#include "notes/notes_format.h"
#include "support/app_fixture.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"
#include "support/windows.h"
#include "widgets/stepped_work.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

const QByteArray DATABASE = "[{\"lga_name\": \"Epe\", \"ward_name\": \"Ward 1\", \"pu_name\": \"Unit 1\"}]";
const QString TITLE = u"Exported Notes Collection"_s;
const QString SAVE = u"\U0001F4BE Save to .txt File"_s;

// A store as large as an import of a big file leaves it: far more than one turn of the event loop can show.
const NotesStore& large_store()
{
    static const NotesStore notes = [] {
        NotesStore made;
        for (int i = 0; i < 200000; ++i)
            made[u"\U0001F4C2 Epe > \U0001F4CD Ward %1 > \U0001F5F3\uFE0F Unit %2"_s.arg(i % 300).arg(i)] =
                u"Visited on polling day.\nQueue of %1 voters;\n\nresult sheet posted."_s.arg(i % 97);
        return made;
    }();
    return notes;
}

QPlainTextEdit* export_view(QWidget* window)
{
    return window ? window->findChild<QPlainTextEdit*>() : nullptr;
}

// Whether the view holds a text of `size` characters (its document adds one final paragraph separator).
bool holds(QPlainTextEdit* view, qsizetype size)
{
    return view->document()->characterCount() == size + 1;
}

} // namespace

class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // --- the export a note at a time ----------------------------------------------------------------------------

    void export_a_note_at_a_time_data()
    {
        QTest::addColumn<QStringList>("flat");    // key, note, key, note, ...
        QTest::addColumn<QStringList>("refused"); // the keys the format cannot carry
        const QString ikeja = u"\U0001F4C2 Ikeja"_s;
        const QString epe = u"\U0001F4C2 Epe > \U0001F4CD Ward 1"_s;
        QTest::newRow("one note") << QStringList{ikeja, u"hall"_s} << QStringList{};
        QTest::newRow("multi-line notes") << QStringList{ikeja, u"a\n\nb"_s, epe, u"c"_s} << QStringList{};
        QTest::newRow("a line break in a name")
            << QStringList{ikeja, u"a"_s, epe + u"\nBerger"_s, u"b"_s, epe, u"c"_s} << QStringList{epe + u"\nBerger"_s};
        QTest::newRow("white space at a name's end, first and last")
            << QStringList{ikeja + u" "_s, u"a"_s, epe, u"b"_s, epe + u"\t"_s, u"c"_s}
            << QStringList{ikeja + u" "_s, epe + u"\t"_s};
        QTest::newRow("nothing carried") << QStringList{ikeja + u"\r"_s, u"a"_s} << QStringList{ikeja + u"\r"_s};
    }
    // Each note added in turn leaves the text of the carried ones so far, numbered among themselves, as
    // format_notes_export gives it; the rest are named in order.
    void export_a_note_at_a_time()
    {
        QFETCH(QStringList, flat);
        QFETCH(QStringList, refused);
        NotesStore store;
        for (qsizetype i = 0; i + 1 < flat.size(); i += 2)
            store[flat[i]] = flat[i + 1];
        NotesExport exported(store);
        store[u"\U0001F4C2 Later"_s] = u"added after"_s; // the export keeps the notes of its moment

        NotesStore carried_so_far;
        QStringList refused_so_far;
        for (qsizetype i = 0; i < exported.notes().size(); ++i) {
            QVERIFY(!exported.complete());
            exported.add_next();
            const auto& [key, note] = exported.notes().at(i);
            if (refused.contains(key))
                refused_so_far << key;
            else
                carried_so_far[key] = note;
            QCOMPARE(exported.text(), format_notes_export(carried_so_far));
            QCOMPARE(exported.left_out(), refused_so_far);
            QVERIFY(exported.carried() == carried_so_far);
        }
        QVERIFY(exported.complete());
        QCOMPARE(exported.notes().size(), flat.size() / 2);
        exported.add_next(); // nothing is left: no change
        exported.add_all();
        QCOMPARE(exported.text(), format_notes_export(carried_so_far));
        QCOMPARE(exported.left_out(), refused);
    }

    // --- a large export in the window ---------------------------------------------------------------------------

    // The view is filled while the event loop goes on turning, and ends with exactly the export text; saved then, the
    // file holds that text too.
    void large_export_keeps_the_loop_turning()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->user_notes = large_store();
        const QString whole = format_notes_export(large_store());

        fx.app->export_notes();
        QWidget* window = only_window(TITLE);
        QPlainTextEdit* view = export_view(window);
        QVERIFY(view);
        QVERIFY(!holds(view, whole.size()));             // not in one go
        QVERIFY(view->document()->characterCount() > 1); // the first notes show at once

        int turns_while_filling = 0;
        QTimer ticker; // a zero timer fires once in every turn of the loop
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (!holds(view, whole.size()))
                ++turns_while_filling;
        });
        ticker.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(holds(view, whole.size()), 120000);
        ticker.stop();
        QVERIFY2(turns_while_filling > 10, qPrintable(QString::number(turns_while_filling)));

        QCOMPARE(view->toPlainText(), whole);
        QVERIFY(!view->isReadOnly()); // editable once full, as a small export's view is at once
        QVERIFY(!window->findChild<QProgressBar*>());
        QCOMPARE(view->textCursor().position(), 0);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        fx.dialogs->file_answers = {path};
        QTest::mouseClick(button_in(window, SAVE), Qt::LeftButton);
        QCOMPARE(fx.dialogs->boxes.constLast().title, u"Success"_s);
        QCOMPARE(read_all(path), native_line_ends(whole.toUtf8()));
        QCOMPARE(fx.app->last_exported_notes.size(), large_store().size());
    }

    // Saved while the view is still filling, the file gets every note, and the view goes on to the end.
    void saving_before_the_view_is_full_writes_every_note()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->user_notes = large_store();
        fx.app->export_notes();
        QWidget* window = only_window(TITLE);
        QPlainTextEdit* view = export_view(window);
        QVERIFY(view);
        const QString whole = format_notes_export(large_store());
        QVERIFY(!holds(view, whole.size()));

        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        fx.dialogs->file_answers = {path};
        QTest::mouseClick(button_in(window, SAVE), Qt::LeftButton);
        QCOMPARE(fx.dialogs->boxes.constLast().title, u"Success"_s);
        QCOMPARE(read_all(path), native_line_ends(whole.toUtf8()));
        QVERIFY(!holds(view, whole.size()));
        window->close();
    }

    // The window, or the main window with it, closed while the view fills: the filling stops with it and nothing
    // breaks.
    void closing_while_the_view_fills_data()
    {
        QTest::addColumn<bool>("main_window");
        QTest::newRow("the export window") << false;
        QTest::newRow("the main window") << true;
    }
    void closing_while_the_view_fills()
    {
        QFETCH(bool, main_window);
        auto fx = std::make_unique<AppFixture>(DATABASE);
        QVERIFY(fx->show());
        fx->app->user_notes = large_store();
        fx->app->export_notes();
        QPointer<QWidget> window = only_window(TITLE);
        QPointer<QPlainTextEdit> view = export_view(window);
        QVERIFY(view);
        const int first = view->document()->characterCount();
        QTRY_VERIFY(view->document()->characterCount() > first); // filling in later turns
        QVERIFY(!holds(view, format_notes_export(large_store()).size()));

        if (main_window) {
            fx->dialogs->choices = {1}; // Quit Anyway
            QVERIFY(fx->window.close());
            fx.reset(); // as the program's end destroys the main window
        } else {
            QVERIFY(window->close());
        }
        QTRY_VERIFY(!window);
        QVERIFY(!view);
        QTest::qWait(2 * int(SteppedWork::SLICE.count())); // turns in which slices would have run

        if (fx) { // the program goes on: another export opens and fills
            fx->app->user_notes = NotesStore{{u"\U0001F4C2 Epe"_s, u"e"_s}};
            fx->app->export_notes();
            QCOMPARE(export_view(only_window(TITLE))->toPlainText(), u"1. \U0001F4C2 Epe\ne\n\n"_s);
        }
    }

    // A bar shows how far the filling is once it has taken longer than a moment, and not before.
    void progress_shows_only_past_a_delay()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        fx.app->user_notes = large_store();
        QElapsedTimer clock;
        clock.start();
        fx.app->export_notes();
        QWidget* window = only_window(TITLE);
        QVERIFY(window);
        QVERIFY(!window->findChild<QProgressBar*>());
        QTRY_VERIFY(window->findChild<QProgressBar*>() && window->findChild<QProgressBar*>()->isVisible());
        QVERIFY2(clock.elapsed() >= SteppedWork::PROGRESS_DELAY.count(), qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!holds(export_view(window), format_notes_export(large_store()).size()));
        const auto* bar = window->findChild<QProgressBar*>();
        QVERIFY(bar->text().startsWith(u"Adding notes: "_s));
        QVERIFY(!bar->accessibleName().isEmpty());
        const int shown = bar->value();
        QVERIFY(shown < 100);
        QTRY_VERIFY(bar->value() > shown); // it moves
        window->close();
    }

    // An export of ordinary size is whole at once, editable, and shows no bar, then or later.
    void small_export_is_whole_at_once()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        NotesStore notes;
        for (int i = 0; i < 50; ++i)
            notes[u"\U0001F4C2 Epe > \U0001F4CD Ward %1"_s.arg(i)] = u"note %1\nsecond line"_s.arg(i);
        fx.app->user_notes = notes;
        fx.app->export_notes();
        QWidget* window = only_window(TITLE);
        QPlainTextEdit* view = export_view(window);
        QVERIFY(view);
        QCOMPARE(view->toPlainText(), format_notes_export(notes));
        QVERIFY(!view->isReadOnly());
        QVERIFY(view->document()->isUndoRedoEnabled());
        QVERIFY(!view->centerOnScroll());
        QTest::qWait(int(SteppedWork::PROGRESS_DELAY.count()) + 100); // past the moment a bar would show
        QVERIFY(!window->findChild<QProgressBar*>());
        window->close();
    }
};

QTEST_MAIN(TestExport)
#include "tst_export.moc"

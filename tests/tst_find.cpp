#include "access/language.h"
#include "app/vantrel_app.h"
#include "data/unit_index.h"
#include "find/find_bar.h"
#include "find/find_suggestion.h"
#include "find/representatives_panel.h"
#include "find/unit_strip.h"
#include "support/app_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns the database as raw bytes, because the fixture takes JSON bytes and some tests edit or
// replace them first. VANTREL_RESOURCES has to be a string literal set by the build, since it is
// joined to the file name at compile time. A file that can't be opened ends the whole run, so
// nothing is tested against empty data.
QByteArray shipped_database()
{
    QFile file(QStringLiteral(VANTREL_RESOURCES "/lagos_data.json"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no shipped database");
    return file.readAll();
}

// Builds the path by climbing from the selected row to the top level, whose parent is an invalid
// index, and prepending each text, so it reads LGA, ward, unit. With no row or several rows
// selected it returns a text such as "0 rows selected", which then shows up in the failed
// comparison.
QString selected_path(const VantrelApp& app)
{
    const QModelIndexList rows = app.tree->selectionModel()->selectedRows();
    if (rows.size() != 1)
        return u"%1 rows selected"_s.arg(rows.size());
    QStringList parts;
    for (QModelIndex i = rows.first(); i.isValid(); i = i.parent())
        parts.prepend(i.data().toString());
    return parts.join(u" > "_s);
}

// Shows the main window and gives it the keyboard (an X server without a window manager activates nothing).
bool show_active(AppFixture& fx)
{
    if (!fx.show())
        return false;
    fx.window.activateWindow();
    return QTest::qWaitForWindowActive(&fx.window);
}

// Saves a picture of the window when VANTREL_SHOTS names a folder (for looking at, not for checking).
void shot(QWidget* window, const char* name)
{
    // An unset variable and an empty one both give an empty array, so ordinary runs return before
    // the wait below.
    const QByteArray folder = qgetenv("VANTREL_SHOTS");
    if (folder.isEmpty())
        return;
    QTest::qWait(100); // let posted layout requests settle first
    // The folder must already exist: save() doesn't create it, and its result is ignored, so a
    // picture that can't be written fails no test.
    window->grab().save(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(name) + u".png"_s);
}

// A widget's place in the window, to see that it did not move.
QRect place_in_window(const QWidget* widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

} // namespace

class TestFind : public QObject
{
    Q_OBJECT

    QByteArray m_database = shipped_database();

private slots:
    // Runs before every test function and every data row, so clipboard text found later must come
    // from that test's own copy.
    void init() { QApplication::clipboard()->clear(); }

    // Typed keys, as a voter would: the code on the card, Down to the second hit of a name, Enter, Esc.
    void keys_find_and_open_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("path");
        QTest::newRow("card code") << u"24/01/01/001"_s << 0
                                   << u"\U0001F4C2 Agege > \U0001F4CD ISALE/IDIMANGORO > \U0001F5F3\uFE0F ST. JOSEPH "
                                      u"SECONDARY SCHOOL, MANGORO"_s;
        QTest::newRow("name words") << u"st joseph mangoro"_s << 0
                                    << u"\U0001F4C2 Agege > \U0001F4CD ISALE/IDIMANGORO > \U0001F5F3\uFE0F ST. JOSEPH "
                                       u"SECONDARY SCHOOL, MANGORO"_s;
        // Spaces serve as separators here. The ward itself is the first hit, so one Down reaches
        // its first unit and the path gains a third level.
        QTest::newRow("ward prefix, then its first unit")
            << u"24 01 01"_s << 1
            << u"\U0001F4C2 Agege > \U0001F4CD ISALE/IDIMANGORO > \U0001F5F3\uFE0F ST. JOSEPH SECONDARY SCHOOL, "
               u"MANGORO"_s;
        // A lower-case part of a slash-joined ward name is enough, and opening a ward gives a path
        // of two levels.
        QTest::newRow("ward by name") << u"ojodu"_s << 0 << u"\U0001F4C2 Ikeja > \U0001F4CD OJODU/AGIDINGBI/OMOLE"_s;
    }
    void keys_find_and_open()
    {
        QFETCH(QString, typed);
        QFETCH(int, downs);
        QFETCH(QString, path);
        AppFixture fx(m_database);
        QVERIFY(fx.show());
        // Keyboard focus, which hasFocus() reports below, belongs to the active window, so the
        // test waits for activation before sending keys.
        fx.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fx.window));
        fx.app->nb->setCurrentIndex(2);
        QTest::keyClick(fx.app->root, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(fx.app->nb->currentWidget(), fx.app->tab_reg);
        QVERIFY(fx.app->find_edit->hasFocus());
        // Sends one key event per character, so the search also runs on each unfinished prefix of
        // the query.
        QTest::keyClicks(fx.app->find_edit, typed);
        QVERIFY(fx.app->find_bar->results()->isVisible());
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(fx.app->find_edit, Qt::Key_Down);
        shot(&fx.window, "find_typed");
        QTest::keyClick(fx.app->find_edit, Qt::Key_Return);
        QCOMPARE(selected_path(*fx.app), path);
        QVERIFY(fx.app->tree->hasFocus());
        // A row inside a collapsed branch has an empty rectangle, which intersects nothing, so
        // this checks both that the parents are expanded and that the tree has scrolled to the
        // row.
        QVERIFY(fx.app->tree->visualRect(fx.app->tree->currentIndex()).intersects(fx.app->tree->viewport()->rect()));
        shot(&fx.window, "find_opened");

        // Enter moved the focus to the tree, so the field takes it back before Esc is tried.
        fx.app->find_bar->focus_field();
        QTest::keyClick(fx.app->find_edit, Qt::Key_Escape);
        QCOMPARE(fx.app->find_edit->text(), QString());
        QVERIFY(!fx.app->find_bar->results()->isVisible());
    }

    // The list opens over the tree under the field, as a type-ahead list does: the tree, the panel and the strip
    // stay where they were, and what is under the list's middle is the list.
    void results_open_over_the_tree_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a code") << u"24/17/01/001"_s;
        QTest::newRow("a name") << u"st joseph"_s;
        QTest::newRow("no match") << u"zzzq"_s;
    }
    void results_open_over_the_tree()
    {
        QFETCH(QString, typed);
        AppFixture fx(m_database);
        fx.window.resize(1366, 700);
        QVERIFY(show_active(fx));
        const QList<QWidget*> still{fx.app->tree, fx.app->representatives_panel, fx.app->unit_strip};
        QList<QRect> before;
        for (const QWidget* w : still)
            before << place_in_window(w);
        fx.app->find_bar->focus_field();
        QTest::keyClicks(fx.app->find_edit, typed);
        QFrame* popup = fx.app->find_bar->popup();
        QVERIFY(popup->isVisible());
        QVERIFY(fx.app->find_bar->results()->isVisible());
        QCoreApplication::sendPostedEvents(); // any layout the list asked for
        for (qsizetype i = 0; i < still.size(); ++i)
            QCOMPARE(place_in_window(still[i]), before[i]);
        const QRect list = place_in_window(popup);
        const QRect field = place_in_window(fx.app->find_edit);
        QCOMPARE(list.top(), field.bottom() + 1);
        QCOMPARE(list.left(), field.left());
        QCOMPARE(list.width(), field.width());
        QVERIFY(list.intersects(before[0]));
        QVERIFY(list.bottom() < before[0].bottom());
        const QPoint middle = popup->parentWidget()->mapFrom(&fx.window, list.center());
        QWidget* on_top = popup->parentWidget()->childAt(middle);
        QVERIFY2(on_top == popup || popup->isAncestorOf(on_top), on_top ? on_top->metaObject()->className() : "none");
        QVERIFY(fx.app->find_edit->hasFocus());
        shot(&fx.window, "find_over_tree");
    }

    // Opening a place closes the list; the field getting the keyboard back opens it again with the field's text,
    // and the keyboard going elsewhere closes it.
    void results_close_on_opening_and_reopen_on_focus()
    {
        AppFixture fx(m_database);
        QVERIFY(show_active(fx));
        fx.app->find_bar->focus_field();
        QTest::keyClicks(fx.app->find_edit, u"st joseph"_s);
        QListWidget* list = fx.app->find_bar->results();
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        QVERIFY(lines.size() > 1);
        QTest::keyClick(fx.app->find_edit, Qt::Key_Down);
        QTest::keyClick(fx.app->find_edit, Qt::Key_Return);
        QVERIFY(fx.app->tree->hasFocus());
        QVERIFY(!fx.app->find_bar->popup()->isVisible());

        QTest::keyClick(fx.app->tree, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(fx.app->find_edit->hasFocus());
        QCOMPARE(fx.app->find_edit->text(), u"st joseph"_s);
        QVERIFY(fx.app->find_bar->popup()->isVisible());
        QStringList again;
        for (int i = 0; i < list->count(); ++i)
            again << list->item(i)->text();
        QCOMPARE(again, lines);

        QTest::keyClick(fx.app->find_edit, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fx.app->tree);
        QVERIFY(!fx.app->find_bar->popup()->isVisible());
        // A click in the list chooses without taking the keyboard from the field first.
        fx.app->find_bar->focus_field();
        QVERIFY(fx.app->find_bar->popup()->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        QCOMPARE(selected_path(*fx.app).section(u" > "_s, 2).remove(u"\U0001F5F3\uFE0F "_s),
                 lines[2].section(u" \u2014 "_s, 0, 0));
        QVERIFY(!fx.app->find_bar->popup()->isVisible());
    }

    // A screen reader in the field hears how many places match: the field's description says it, as the count line
    // does, and the keyboard stays in the field while the list changes and is moved through. (That typing sends no
    // focus to the list is checked through the desktop's accessibility bus, in tests/access.)
    void typing_tells_the_count_in_the_field()
    {
        AppFixture fx(m_database);
        QVERIFY(show_active(fx));
        fx.app->find_bar->focus_field();
        QCOMPARE(fx.app->find_edit->accessibleDescription(),
                 u"Type the code on your voter card or words of the unit's name; matches are listed below"_s);
        QTest::keyClicks(fx.app->find_edit, u"24/17/01/001"_s);
        QCOMPARE(fx.app->find_bar->results()->count(), 1);
        QCOMPARE(QApplication::focusWidget(), fx.app->find_edit);
        QCOMPARE(fx.app->find_edit->accessibleDescription(), u"1 match"_s);
        fx.app->find_edit->clear();
        QTest::keyClicks(fx.app->find_edit, u"school"_s);
        QTest::keyClick(fx.app->find_edit, Qt::Key_Down);
        QCOMPARE(fx.app->find_bar->results()->currentRow(), 1);
        QCOMPARE(QApplication::focusWidget(), fx.app->find_edit);
        QCOMPARE(fx.app->find_edit->accessibleDescription(), fx.app->find_bar->count_line()->text());
        QTest::keyClicks(fx.app->find_edit, u" zzzq"_s);
        QCOMPARE(fx.app->find_edit->accessibleDescription(),
                 u"No polling unit, ward or LGA matches \u201cschool zzzq\u201d."_s);
    }

    // The field's clear button and the list have names a screen reader says.
    void clear_button_and_list_are_named()
    {
        AppFixture fx(m_database);
        const QList<QToolButton*> buttons = fx.app->find_edit->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->accessibleName(), u"Clear the find field"_s);
        QCOMPARE(fx.app->find_bar->results()->accessibleName(), u"Places found"_s);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(fx.app->find_bar->results());
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Name), u"Places found"_s);
    }

    // The count and the list's lines follow a switch of language at once, as the rest of the window does.
    void count_and_lines_follow_the_language()
    {
        AppFixture fx(m_database);
        QVERIFY(show_active(fx));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        fx.app->find_bar->focus_field();
        QTest::keyClicks(fx.app->find_edit, u"24/01"_s);
        QLabel* count = fx.app->find_bar->count_line();
        QListWidget* list = fx.app->find_bar->results();
        QCOMPARE(list->item(0)->text(), u"LGA Agege \u2014 24/01"_s);
        const QString english = count->text();
        QVERIFY(use_language(u"yo"_s));
        QTRY_COMPARE(list->item(0)->text(), u"Ìjọba Ìbílẹ̀ Agege \u2014 24/01"_s);
        QVERIFY(count->text().startsWith(u"Ibi "_s));
        QCOMPARE(fx.app->find_edit->accessibleDescription(), count->text());
        QVERIFY(fx.app->find_bar->popup()->isVisible());
        QVERIFY(use_language(u"en"_s));
        QTRY_COMPARE(count->text(), english);
    }

    void results_list_shows_hits_and_misses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("miscoded"); // a unit's code the database gives as 24/99/99/999; empty: none
        QTest::newRow("a unit's line") << u"24-01-01-002"_s
                                       << QStringList{u"15, SHOMIDE STREET \u2014 ISALE/IDIMANGORO, Agege \u2014 "
                                                      u"24/01/01/002"_s}
                                       << QByteArray();
        // A code that misses gives two lines: the miss itself, then the longest leading part of
        // the code that does exist.
        QTest::newRow("unknown unit of a known ward")
            << u"24/01/01/999"_s
            << QStringList{u"No polling unit, ward or LGA matches \u201c24/01/01/999\u201d."_s,
                           u"The ward 24/01/01 (ISALE/IDIMANGORO, Agege) exists, but has no unit 24/01/01/999."_s}
            << QByteArray();
        QTest::newRow("unknown ward of a known LGA")
            << u"24/01/77"_s
            << QStringList{u"No polling unit, ward or LGA matches \u201c24/01/77\u201d."_s,
                           u"The LGA 24/01 (Agege) exists, but has no ward 24/01/77."_s}
            << QByteArray();
        // One Agege unit coded wrongly takes neither the LGA's code nor the ward's away.
        QTest::newRow("unknown unit of a known ward, beside a unit coded wrongly")
            << u"24/01/01/999"_s
            << QStringList{u"No polling unit, ward or LGA matches \u201c24/01/01/999\u201d."_s,
                           u"The ward 24/01/01 (ISALE/IDIMANGORO, Agege) exists, but has no unit 24/01/01/999."_s}
            << QByteArray("24/01/01/002");
        // The leading 25 matches no known prefix, so the second line names the state's own prefix
        // instead of a ward or an LGA.
        QTest::newRow("another state")
            << u"25/01/01/001"_s
            << QStringList{u"No polling unit, ward or LGA matches \u201c25/01/01/001\u201d."_s,
                           u"Polling-unit codes of Lagos State begin with 24."_s}
            << QByteArray();
        // A name that misses has no code prefix to explain, so one line is expected.
        QTest::newRow("no such name") << u"zzzq"_s
                                      << QStringList{u"No polling unit, ward or LGA matches \u201czzzq\u201d."_s}
                                      << QByteArray();
    }
    void results_list_shows_hits_and_misses()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, miscoded);
        QByteArray database = m_database;
        // The quotes limit the replacement to whole JSON strings equal to the code. Without the
        // emptiness check, the pattern would be two bare quotes and every empty string in the data
        // would become a code. Only the local copy changes; later rows still see m_database as
        // read.
        if (!miscoded.isEmpty())
            database.replace('"' + miscoded + '"', "\"24/99/99/999\"");
        AppFixture fx(database);
        fx.app->find_edit->setText(typed);
        QStringList shown;
        // Collects every item, so a surplus line fails the comparison as surely as a missing one.
        for (int i = 0; i < fx.app->find_bar->results()->count(); ++i)
            shown << fx.app->find_bar->results()->item(i)->text();
        QCOMPARE(shown, lines);
    }

    void many_hits_end_with_a_count()
    {
        AppFixture fx(m_database);
        fx.app->find_edit->setText(u"school"_s);
        QListWidget* list = fx.app->find_bar->results();
        // Fifty hits fill rows 0 to 49, and row 50 holds the count of the rest.
        QCOMPARE(list->count(), 51);
        QVERIFY(list->item(50)->text().startsWith(u"and "_s));
        QVERIFY(!(list->item(50)->flags() & Qt::ItemIsSelectable));
        // Down stops at the last hit, never on the count line.
        fx.app->find_edit->setFocus();
        // Sixty presses are more than the list has rows, so the selection would run past row 49 if
        // nothing stopped it.
        for (int i = 0; i < 60; ++i)
            QTest::keyClick(fx.app->find_edit, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 49);
    }

    // The line over the list says how many places match, and whether they are near matches of a mistyped word.
    void count_line_says_how_many_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("one code") << u"24/01/01/001"_s << u"1 match"_s;
        // The %1 is filled with the total the test gets from find_units, so these rows don't
        // depend on an exact number in the shipped data. Rows without it are compared as they
        // stand.
        QTest::newRow("a name") << u"ikota"_s << u"%1 matches"_s;
        QTest::newRow("a typo") << u"alimosho primry"_s << u"No exact match: %1 near matches"_s;
        QTest::newRow("one near match") << u"shomide streat"_s << u"No exact match: 1 near match"_s;
        QTest::newRow("few as typed, then near") << u"ikoya"_s << u"%1 matches; near matches follow the exact ones"_s;
    }
    void count_line_says_how_many()
    {
        QFETCH(QString, typed);
        QFETCH(QString, line);
        AppFixture fx(m_database);
        // isVisible() is false for children of a window that isn't shown, so the count line can be
        // checked only after this.
        QVERIFY(fx.show());
        fx.app->find_edit->setText(typed);
        qsizetype total = 0;
        // Asks the index directly, with a limit of 50 like the list's own, and receives the total
        // through the pointer.
        find_units(fx.app->unit_index, typed, 50, &total);
        QVERIFY(total > 0);
        QLabel* count = fx.app->find_bar->count_line();
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(), line.contains(u"%1"_s) ? line.arg(total) : line);
        // The %1 rows use the plural wording, which fits only if the data really gives more than
        // one match.
        if (line.contains(u"%1"_s))
            QVERIFY(total > 1);

        fx.app->find_edit->setText(u"zzzq"_s);
        QVERIFY(!count->isVisible());
    }

    // Made after the first paint, the search tables keep no keystroke waiting: a query typed meanwhile says so and
    // is answered as soon as they are handed over. The database is large enough that they take a while.
    void a_query_typed_while_the_tables_are_made_is_answered()
    {
        QByteArray json = "[";
        // Place numbers are unique but codes repeat: 41 and 1041 both give WARD 1 and 24/18/2/41.
        // Each record ends in a comma, so the array needs the record added after the loop; that
        // one has no pu_code and is the only one the query should find.
        for (int i = 0; i < 300000; ++i)
            json += "{\"lga_name\":\"Epe\",\"ward_name\":\"WARD " + QByteArray::number(i % 40) +
                    "\",\"pu_name\":\"PLACE " + QByteArray::number(i) + "\",\"pu_code\":\"24/18/" +
                    QByteArray::number(i % 40 + 1) + "/" + QByteArray::number(i % 1000) + "\"},";
        json += "{\"lga_name\":\"Epe\",\"ward_name\":\"LAGOON\",\"pu_name\":\"ODO NLA MARKET\"}]";
        AppFixture fx(json);
        // Called before show(), because the work is tied to the first paint.
        fx.app->prepare_search_after_first_paint();
        QVERIFY(fx.show());
        // Runs the event loop until preparation has begun; typing earlier would not test the
        // waiting message.
        QTRY_VERIFY(fx.app->unit_index.preparing());
        fx.app->find_edit->setText(u"odo nla"_s);
        QLabel* count = fx.app->find_bar->count_line();
        QListWidget* list = fx.app->find_bar->results();
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(), u"Getting the list of polling units ready\u2026"_s);
        QVERIFY(!list->isVisible());
        // The query isn't typed again: the list has to appear by itself once the tables arrive.
        // The long limit allows for slow machines.
        QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 60000);
        QVERIFY(!fx.app->unit_index.preparing());
        QCOMPARE(count->text(), u"1 match"_s);
        QCOMPARE(list->item(0)->text(), u"ODO NLA MARKET \u2014 LAGOON, Epe \u2014 no code"_s);
    }

    // Page Up and Page Down move by what the list shows, Home and End to its ends; none goes onto the count line.
    void page_and_end_keys_move_in_the_list()
    {
        AppFixture fx(m_database);
        QVERIFY(fx.show());
        fx.app->find_bar->focus_field();
        QTest::keyClicks(fx.app->find_edit, u"school"_s);
        QListWidget* list = fx.app->find_bar->results();
        QCOMPARE(list->currentRow(), 0);
        QTest::keyClick(fx.app->find_edit, Qt::Key_PageDown);
        // A page is seven rows here, so the steps go 0, 7, 14 and back to 7. These numbers depend
        // on the height of the list and its rows, and change with either.
        QCOMPARE(list->currentRow(), 7);
        QTest::keyClick(fx.app->find_edit, Qt::Key_PageDown);
        QCOMPARE(list->currentRow(), 14);
        QTest::keyClick(fx.app->find_edit, Qt::Key_PageUp);
        QCOMPARE(list->currentRow(), 7);
        QTest::keyClick(fx.app->find_edit, Qt::Key_End);
        QCOMPARE(list->currentRow(), 49);
        QVERIFY(list->visualItemRect(list->item(49)).intersects(list->viewport()->rect()));
        // A full page from row 49 would pass the end, so the move is cut to the last hit.
        QTest::keyClick(fx.app->find_edit, Qt::Key_PageDown);
        QCOMPARE(list->currentRow(), 49);
        QTest::keyClick(fx.app->find_edit, Qt::Key_Home);
        QCOMPARE(list->currentRow(), 0);
        QTest::keyClick(fx.app->find_edit, Qt::Key_PageUp);
        QCOMPARE(list->currentRow(), 0);
        // Shift+Home still selects the field's text.
        QTest::keyClick(fx.app->find_edit, Qt::Key_End);
        // The whole word is selected because the text cursor is at its end; plain End and Home
        // went to the list instead.
        QTest::keyClick(fx.app->find_edit, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(fx.app->find_edit->selectedText(), u"school"_s);
        QCOMPARE(list->currentRow(), 49);
        QTest::keyClick(fx.app->find_edit, Qt::Key_Return);
        // Two separators mean three levels, so the last hit opened is a unit and not a ward.
        QCOMPARE(selected_path(*fx.app).count(u" > "_s), 2);
    }

    // A paste far longer than a query is read is cut to what is read, and still finds.
    void a_huge_paste_is_cut_to_what_is_read()
    {
        AppFixture fx(m_database);
        // The 7 typed characters and 32000 combining accents make 32007, below QLineEdit's default
        // maximum of 32767, so the field's default limit alone would not shorten it.
        const QString paste = u"school "_s + QString(32000, QChar(0x0301));
        fx.app->find_edit->setText(paste);
        QCOMPARE(fx.app->find_edit->text(), paste.left(QUERY_READ_LIMIT));
        // A name that misses gives a single line, so more than one item means real hits.
        QVERIFY(fx.app->find_bar->results()->count() > 1);
    }

    void open_unit_works_before_any_event()
    {
        AppFixture fx(m_database);
        // The window is neither shown nor given time to process events, so open_unit has to have
        // the data it needs by itself. Dots work as separators too.
        QVERIFY(fx.app->open_unit(u"24.04.02.001"_s));
        QCOMPARE(selected_path(*fx.app), u"\U0001F4C2 Amuwo-Odofin > \U0001F4CD FESTAC 1 > \U0001F5F3\uFE0F "
                                         u"PROGRESSIVE PRY. SCH. 7TH AVENUE I"_s);
        // An unknown unit in a known ward returns false; it doesn't fall back to opening the ward.
        QVERIFY(!fx.app->open_unit(u"24/04/02/999"_s));
        QCOMPARE(find_units(fx.app->unit_index, u"24/04/02/001"_s).size(), 1);
    }

    void strip_and_copy_name_the_selected_rows()
    {
        AppFixture fx(m_database);
        QVERIFY(fx.app->open_unit(u"24/01/01/001"_s));
        const QString strip = fx.app->unit_strip->text();
        QVERIFY2(strip.contains(u"24/01/01/001"_s) && strip.contains(u"ISALE/IDIMANGORO"_s), qPrintable(strip));
        // The copied line runs code, two spaces, name, ward, LGA.
        QTest::keyClick(fx.app->tree, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 u"24/01/01/001  ST. JOSEPH SECONDARY SCHOOL, MANGORO, ISALE/IDIMANGORO, Agege"_s);

        // An LGA row: its name and the counts the tooltip shows on hover.
        fx.app->tree->selectionModel()->setCurrentIndex(fx.app->tree->model()->index(0, 0),
                                                        QItemSelectionModel::ClearAndSelect);
        QVERIFY2(fx.app->unit_strip->text().contains(u"Official INEC count: "_s),
                 qPrintable(fx.app->unit_strip->text()));
        QTest::keyClick(fx.app->tree, Qt::Key_C, Qt::ControlModifier);
        // An LGA row copies as its bare name, without the icon shown in the tree or the counts in
        // the strip.
        QCOMPARE(QApplication::clipboard()->text(), u"Agege"_s);
    }

    void search_tab_offers_a_named_ward()
    {
        AppFixture fx(m_database);
        QVERIFY(fx.show());
        // The offer is on a tab page, and a page that isn't current is hidden, so isVisible()
        // needs this tab in front.
        fx.app->nb->setCurrentWidget(fx.app->tab_search);
        fx.app->ent->setEditText(u"Ojodu"_s);
        fx.app->run_query();
        // Kept to show further down that following the offer leaves the report as it was.
        const QString report = fx.app->txt->toPlainText();
        QVERIFY(fx.app->find_suggestion->isVisible());
        QCOMPARE(fx.app->find_suggestion->accessibleName(),
                 u"Looking for the ward OJODU/AGIDINGBI/OMOLE (Ikeja)? Open it in the registry"_s);
        shot(&fx.window, "search_offer");
        // Emits the label's signal directly in place of a mouse click on the link, so the test
        // doesn't depend on where the link is drawn.
        emit fx.app->find_suggestion->linkActivated(u"open"_s);
        QCOMPARE(selected_path(*fx.app), u"\U0001F4C2 Ikeja > \U0001F4CD OJODU/AGIDINGBI/OMOLE"_s);
        QCOMPARE(fx.app->txt->toPlainText(), report);

        // An LGA's own name is the report's business: nothing is offered.
        fx.app->ent->setEditText(u"Ikeja"_s);
        // The offer from the first query is still visible at this point, so the second run must
        // also take it away.
        fx.app->run_query();
        QVERIFY(!fx.app->find_suggestion->isVisible());
    }
};

QTEST_MAIN(TestFind)
#include "tst_find.moc"

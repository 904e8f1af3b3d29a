#include "app/vantrel_app.h"
#include "registry/registry_mouse.h"
#include "support/app_fixture.h"
#include "support/notes_fixture.h"
#include "support/windows.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <chrono>

using namespace Qt::Literals::StringLiterals;

// The long press on a registry row that opens its note menu. The tests hold it a shorter time than a voter does, so
// as to wait on the event loop rather than the clock.

namespace {

const QString MENU_ENTRY = u"\U0001F4DD Add/Edit Note"_s;

constexpr std::chrono::milliseconds SHORT_PRESS{100};

// Runs the event loop until a long press started before now would have opened its menu, with as long again to spare.
void wait_past_a_long_press()
{
    bool passed = false;
    QTimer::singleShot(2 * RegistryMouse::long_press_duration(), Qt::PreciseTimer, [&passed] { passed = true; });
    QTRY_VERIFY_WITH_TIMEOUT(passed, 10000);
}

QList<QMenu*> note_menus()
{
    QList<QMenu*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
            found << menu;
    return found;
}

} // namespace

class TestNotesLongPress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        start_notes_suite();
        RegistryMouse::set_long_press_duration(SHORT_PRESS);
    }
    void cleanup() { delete_closed_windows(); }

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

        // A short click opens nothing, even well after the release: the release stopped its timer.
        QTest::mousePress(viewport, button, {}, at_a);
        QTest::mouseRelease(viewport, button, {}, at_a);
        QVERIFY(!fx.app->_long_press_timer);
        wait_past_a_long_press();
        QVERIFY(note_menus().isEmpty());

        // A hold opens the menu while the button is still down, at the press position, with the row selected.
        // (The selection is moved away meanwhile, so the menu's own selection shows.)
        QTest::mousePress(viewport, button, {}, at_a);
        tree->selectionModel()->select(unit_b, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QVERIFY(note_menus().isEmpty());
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
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at_b);
        QVERIFY(!fx.app->_long_press_timer); // the handle stored was button 3's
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
        QVERIFY(!fx.app->_long_press_timer);
        wait_past_a_long_press();
        QVERIFY(note_menus().isEmpty());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at_a);

        // Below the last row there is no row to take a note.
        const QPoint below(at_a.x(), viewport->height() - 2);
        QVERIFY(!tree->indexAt(below).isValid());
        QTest::mousePress(viewport, Qt::LeftButton, {}, below);
        QVERIFY(!fx.app->_long_press_timer);
        wait_past_a_long_press();
        QVERIFY(note_menus().isEmpty());
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
    }

    // A voter holds the documented 600 ms: the press starts a one-shot timer of that length, kept in
    // _long_press_timer, and the release of the button stops it.
    void long_press_lasts_600_ms_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("button 1") << Qt::LeftButton;
        QTest::newRow("button 3") << Qt::RightButton;
    }
    void long_press_lasts_600_ms()
    {
        QFETCH(Qt::MouseButton, button);
        RegistryMouse::set_long_press_duration(LONG_PRESS_DURATION);
        const auto shorten_again = qScopeGuard([] { RegistryMouse::set_long_press_duration(SHORT_PRESS); });
        AppFixture fx(DATABASE);
        QTreeView* tree = registry_tree(fx);
        QVERIFY(fx.show());
        QWidget* viewport = tree->viewport();
        const QPoint at_a = tree->visualRect(row_of(fx, {LGA, WARD, UNIT_A})).center();

        QTest::mousePress(viewport, button, {}, at_a);
        const QTimer* timer = fx.app->_long_press_timer;
        QVERIFY(timer);
        QVERIFY(timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), 600);
        QTest::mouseRelease(viewport, button, {}, at_a);
        QVERIFY(!fx.app->_long_press_timer);
        QVERIFY(note_menus().isEmpty());
    }
};

QTEST_MAIN(TestNotesLongPress)
#include "tst_notes_long_press.moc"

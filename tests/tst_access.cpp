#include "access/keyboard_paths.h"
#include "app/vantrel_app.h"
#include "support/app_fixture.h"
#include "support/fake_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString LGA = u"\U0001F4C2 Ikeja"_s;
const QString WARD = u"\U0001F4CD Alausa/Oregun"_s;
const QString UNIT_A = u"\U0001F5F3\uFE0F Unit A"_s;
const QString KEY_A = LGA + u" > "_s + WARD + u" > "_s + UNIT_A;
const QByteArray DATABASE = "[{\"lga_name\": \"Ikeja\", \"ward_name\": \"Alausa/Oregun\", \"pu_name\": \"Unit A\"},"
                            " {\"lga_name\": \"Ikeja\", \"ward_name\": \"Alausa/Oregun\", \"pu_name\": \"Unit B\"}]";

QModelIndex row_of(AppFixture& fx, const QStringList& texts)
{
    const QAbstractItemModel* model = fx.app->tree->model();
    QModelIndex parent;
    for (const QString& text : texts) {
        QModelIndex match;
        for (int r = 0; r < model->rowCount(parent) && !match.isValid(); ++r)
            if (model->index(r, 0, parent).data(Qt::DisplayRole).toString() == text)
                match = model->index(r, 0, parent);
        parent = match;
    }
    return parent;
}

QWidget* only_window(const QString& title)
{
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowTitle() != title)
            continue;
        if (found)
            return nullptr;
        found = w;
    }
    return found;
}

QPushButton* button_in(const QWidget* window, const QString& text)
{
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Presses Tab in the window until `target` has the keyboard; false when Tab never reaches it.
bool tab_to(QWidget* window, QWidget* target)
{
    for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// Selects a row as the keyboard would, with the tree holding the keyboard.
void select_row(AppFixture& fx, const QModelIndex& row)
{
    fx.app->tree->expandAll();
    fx.app->tree->setFocus();
    fx.app->tree->selectionModel()->setCurrentIndex(row,
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Types text as key presses carrying it, one character at a time, as an input method delivers letters that have
// no key of their own.
void type_text(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// Shows the main window and gives it the keyboard (an X server without a window manager activates nothing).
bool show_active(AppFixture& fx)
{
    if (!fx.show())
        return false;
    fx.window.activateWindow();
    return QTest::qWaitForWindowActive(&fx.window);
}

// Activation is asynchronous: waits until the window is the application's active one.
bool wait_active(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

QMenu* open_menu()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void cleanup()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->testAttribute(Qt::WA_DeleteOnClose))
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // --- keys -----------------------------------------------------------------------------------------------

    void note_menu_keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("start_tab");
        QTest::newRow("Menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << 0;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+E") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        QTest::newRow("Ctrl+E from the search tab")
            << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ControlModifier) << 2;
    }
    void note_menu_keys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, start_tab);
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        const QModelIndex unit_a = row_of(fx, {LGA, WARD, UNIT_A});
        select_row(fx, unit_a);
        fx.app->nb->setCurrentIndex(start_tab);
        QWidget* receiver = start_tab == 0 ? static_cast<QWidget*>(fx.app->tree) : fx.app->nb->currentWidget();

        QTest::keyClick(receiver, Qt::Key(key), modifiers);
        QMenu* menu = open_menu();
        QVERIFY(menu);
        QCOMPARE(fx.app->nb->currentWidget(), fx.app->tab_reg);
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions()[0]->text(), u"\U0001F4DD Add/Edit Note"_s);
        QCOMPARE(menu->activeAction(), menu->actions()[0]);
        // At the row: its top edge on the row's bottom, within the tree's width.
        const QRect row_box = fx.app->tree->visualRect(unit_a);
        const QPoint row_bottom = fx.app->tree->viewport()->mapToGlobal(row_box.bottomLeft());
        QCOMPARE(menu->pos().y(), row_bottom.y());
        QVERIFY(menu->pos().x() >= row_bottom.x() && menu->pos().x() < row_bottom.x() + row_box.width());
        QCOMPARE(fx.app->tree->selectionModel()->selectedRows(), QModelIndexList{unit_a});

        // Enter takes the entry: the editor of that row.
        QTest::keyClick(menu, Qt::Key_Return);
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        QCOMPARE(editor->findChild<QLabel*>()->text(), KEY_A);
    }

    void note_menu_needs_a_selected_row()
    {
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        fx.app->tree->setFocus();
        fx.app->tree->selectionModel()->clearSelection();
        QTest::keyClick(fx.app->tree, Qt::Key_Menu);
        QVERIFY(!open_menu());
        QVERIFY(!fx.app->keyboard_paths->open_note_menu());
    }

    void tab_keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("tab");
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << 1;
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << 2;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << 0;
    }
    void tab_keys()
    {
        QFETCH(int, key);
        QFETCH(int, tab);
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        fx.app->nb->setCurrentIndex((tab + 1) % 3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(fx.app->nb->currentIndex(), tab);
        QVERIFY(fx.app->nb->tabToolTip(tab).contains(QKeySequence(Qt::CTRL | Qt::Key(key)).toString()));
    }

    void f1_shows_about_and_enter_captures_a_unit()
    {
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        select_row(fx, row_of(fx, {LGA, WARD, UNIT_A}));
        QTest::keyClick(fx.app->tree, Qt::Key_F1);
        QTest::keyClick(fx.app->tree, Qt::Key_Return);
        // Enter on a ward is what a double click on it is: nothing.
        select_row(fx, row_of(fx, {LGA, WARD}));
        QTest::keyClick(fx.app->tree, Qt::Key_Return);
        QCOMPARE(fx.dialogs->boxes.size(), 2);
        QCOMPARE(fx.dialogs->boxes[0].title, u"About"_s);
        QCOMPARE(fx.dialogs->boxes[1].title, u"Camera Module"_s);
    }

    // Every secondary window closes with Esc, wherever its keyboard is.
    void escape_closes_secondary_windows_data()
    {
        QTest::addColumn<QString>("title");
        QTest::newRow("settings") << u"App Settings & Security"_s;
        QTest::newRow("note editor") << u"Note Editor"_s;
        QTest::newRow("export view") << u"Exported Notes Collection"_s;
        QTest::newRow("recovery") << u"Password Recovery Center"_s;
    }
    void escape_closes_secondary_windows()
    {
        QFETCH(QString, title);
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        fx.app->user_notes[KEY_A] = u"n"_s;
        fx.app->locker_encrypted_sequence = u"c2VxdWVuY2U="_s;
        if (title == u"App Settings & Security"_s)
            QTest::keyClick(fx.app->tree, Qt::Key_Comma, Qt::ControlModifier);
        else if (title == u"Note Editor"_s)
            fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        else if (title == u"Exported Notes Collection"_s)
            fx.app->export_notes();
        else
            fx.app->recover_password();
        QWidget* window = only_window(title);
        QVERIFY(window);
        QVERIFY(wait_active(window));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->window() == window,
                 focus ? qPrintable(QString::fromLatin1(focus->metaObject()->className()) + u" in "_s +
                                    focus->window()->windowTitle())
                       : "none");
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!only_window(title));
    }

    // A note added, saved, exported and imported again with the keyboard alone; its Yoruba keeps every mark.
    void note_by_keyboard_alone_through_a_file()
    {
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        select_row(fx, row_of(fx, {LGA, WARD, UNIT_A}));
        QTest::keyClick(fx.app->tree, Qt::Key_Menu);
        QVERIFY(open_menu());
        QTest::keyClick(open_menu(), Qt::Key_Return);
        QWidget* editor = only_window(u"Note Editor"_s);
        QVERIFY(editor);
        QVERIFY(wait_active(editor));
        // Tone marks as precomposed letters and as combining marks, and the under-dots.
        const QString note = u"Ìpàdé àwọn olùdìbò ní ilé-ẹ̀kọ́ \u00E0 \u0301 Ṣàngó"_s;
        type_text(QApplication::focusWidget(), note);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        // A button's key presses it visibly, taking effect a moment later.
        QTRY_VERIFY(!only_window(u"Note Editor"_s));
        QCOMPARE(fx.app->user_notes.find(KEY_A) ? *fx.app->user_notes.find(KEY_A) : QString(), note);

        // Back in the main window, as after the "Saved" box.
        fx.window.activateWindow();
        QVERIFY(wait_active(&fx.window));
        QTest::keyClick(fx.app->tree, Qt::Key_Comma, Qt::ControlModifier);
        QWidget* settings = only_window(u"App Settings & Security"_s);
        QVERIFY(settings);
        QVERIFY(wait_active(settings));
        QVERIFY(tab_to(settings, button_in(settings, u"📄 Export All Notes"_s)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QWidget* exported = only_window(u"Exported Notes Collection"_s);
        QVERIFY(exported);
        QVERIFY(wait_active(exported));
        QTemporaryDir dir;
        const QString path = dir.filePath(u"notes.txt"_s);
        fx.dialogs->file_answers = {path};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(fx.dialogs->boxes.last().title, u"Success"_s);
        QVERIFY(QString::fromUtf8(read_all(path)).contains(note));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        fx.app->user_notes = {};
        settings->activateWindow();
        QVERIFY(wait_active(settings));
        QVERIFY(tab_to(settings, button_in(settings, u"📥 Import Notes from File"_s)));
        fx.dialogs->file_answers = {path};
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(fx.dialogs->boxes.last().title, u"Import Success"_s);
        QVERIFY(fx.app->user_notes.find(KEY_A));
        QCOMPARE(*fx.app->user_notes.find(KEY_A), note);
    }

    // The keyboard's place shows: a focused button looks different from the same button without the keyboard.
    void focus_is_visible_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("green export button") << u"App Settings & Security"_s << u"📄 Export All Notes"_s;
        QTest::newRow("red recovery button")
            << u"App Settings & Security"_s << u"🔓 Disable Forgotten Password (Recovery)"_s;
        QTest::newRow("category button") << QString() << u"3. HOUSE OF REPS"_s;
        QTest::newRow("chosen category button") << QString() << u"1. STATE EXECUTIVE"_s;
        QTest::newRow("settings button") << QString() << u"⚙️ Settings"_s;
        QTest::newRow("run query") << QString() << u"Run Analytical Query"_s;
    }
    void focus_is_visible()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        fx.app->load_office_view(0);
        QWidget* host = &fx.window;
        if (!window.isEmpty()) {
            fx.app->open_settings();
            host = only_window(window);
        }
        QVERIFY(host);
        QVERIFY(wait_active(host));
        QPushButton* target = button_in(host, button);
        QVERIFY2(target, qPrintable(button));
        for (QWidget* tab : {fx.app->tab_reg, fx.app->tab_offices, fx.app->tab_search})
            if (tab->isAncestorOf(target))
                fx.app->nb->setCurrentWidget(tab);
        if (host == &fx.window)
            fx.app->nb->tabBar()->setFocus();
        QVERIFY(!target->hasFocus());
        const QImage without = target->grab().toImage();
        QVERIFY(tab_to(host, target));
        const QImage with = target->grab().toImage();
        QCOMPARE(with.size(), without.size()); // the frame takes no room from the layout
        QVERIFY(with != without);
    }

    void tab_order_follows_the_eye()
    {
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        fx.app->find_edit->setFocus();
        QTest::keyClick(fx.app->find_edit, Qt::Key_Tab);
        // The find results are hidden until something is typed: the tree is next.
        QCOMPARE(QApplication::focusWidget(), fx.app->tree);
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"

#include "access/keyboard_paths.h"
#include "access/language.h"
#include "app/vantrel_app.h"
#include "civic/elections.h"
#include "civic/occupiers_in_use.h"
#include "data/reference_tables.h"
#include "find/find_bar.h"
#include "find/unit_strip.h"
#include "offices/office_words.h"
#include "offices/smart_text.h"
#include "support/app_fixture.h"
#include "support/fake_dialogs.h"
#include "support/file_bytes.h"
#include "support/languages.h"
#include "support/windows.h"
#include "widgets/appearance.h"
#include "widgets/deferred_contents.h"
#include "widgets/dialogs.h"
#include "widgets/font_configuration.h"
#include "widgets/text_shaping.h"
#include "widgets/tool_tip.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRawFont>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QXmlStreamReader>

#ifdef VANTREL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <set>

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

// The secondary windows and the main window with every tab built, as a user meets them.
QList<QWidget*> open_every_window(AppFixture& fx)
{
    fx.app->user_notes[KEY_A] = u"n"_s;
    fx.app->locker_encrypted_sequence = u"c2VxdWVuY2U="_s;
    fx.app->load_office_view(2);
    // A question naming a ward: the search tab offers to open it.
    fx.app->ent->setEditText(u"Alausa Oregun"_s);
    fx.app->run_query(false);
    QList<QWidget*> windows{&fx.window};
    fx.app->open_settings();
    fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
    fx.app->export_notes();
    fx.app->recover_password();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &fx.window && w->isVisible() && w->testAttribute(Qt::WA_DeleteOnClose))
            windows << w;
    return windows;
}

bool interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::PageTabList:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// Every interactive element under `iface` that a screen reader would announce without a name.
void unnamed_elements(QAccessibleInterface* iface, const QString& path, QStringList& out, int depth = 0)
{
    if (!iface || depth > 40)
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible || state.offscreen)
        return;
    const QString name = iface->text(QAccessible::Name).trimmed();
    const QString here =
        path + u"/"_s + QString::number(int(iface->role()), 16) +
        (iface->object() ? u":"_s + QString::fromLatin1(iface->object()->metaObject()->className()) : QString());
    if (interactive(iface->role()) && name.isEmpty())
        out << here;
    // A tree's rows are the model's data: the walk looks at the first few, not at thousands.
    const int children = std::min(iface->childCount(), iface->role() == QAccessible::Tree ? 8 : 400);
    for (int i = 0; i < children; ++i)
        unnamed_elements(iface->child(i), here, out, depth + 1);
}

// The visible texts of a window's chrome: labels, buttons, tabs, menus, headers, placeholders, titles, tooltips and
// the names and descriptions given for screen readers.
QStringList visible_texts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : std::as_const(widgets)) {
        if (!w->isVisibleTo(window) && w != window)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        else if (auto* bar = qobject_cast<QMenuBar*>(w))
            for (QAction* menu : bar->actions()) {
                texts << menu->text();
                if (menu->menu())
                    for (QAction* a : menu->menu()->actions())
                        texts << a->text();
            }
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            texts << line->placeholderText();
        else if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        else if (auto* tree = qobject_cast<QTreeView*>(w))
            texts << tree->model()->headerData(0, Qt::Horizontal).toString();
        else if (auto* linked = qobject_cast<SmartText*>(w))
            texts << linked->toPlainText();
        // And what a screen reader reads instead of, or besides, the text.
        for (const QString& text : {w->toolTip(), w->accessibleName(), w->accessibleDescription()})
            if (!text.isEmpty())
                texts << text;
    }
    return texts;
}

// Every character the catalogues in `folder` give as translations.
std::set<char32_t> catalogue_characters(const QString& folder, const QStringList& files = {u"*.ts"_s})
{
    std::set<char32_t> found;
    for (const QFileInfo& file : QDir(folder).entryInfoList(files, QDir::Files)) {
        QFile catalogue(file.filePath());
        if (!catalogue.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(file.filePath()));
        QXmlStreamReader xml(&catalogue);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"translation"_s)
                continue;
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            for (const char32_t c : text.toUcs4())
                found.insert(c);
        }
        if (xml.hasError())
            qFatal("%s: %s", qPrintable(file.filePath()), qPrintable(xml.errorString()));
    }
    return found;
}

} // namespace

class TestAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // As the program does, before any text is measured.
        m_fonts_configured = configure_fonts();
    }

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
        QCOMPARE(menu->actions().size(), 2); // a unit's menu has its capture box too
        QCOMPARE(menu->actions()[0]->text(), u"\U0001F4DD Add/Edit Note"_s);
        QCOMPARE(menu->activeAction(), menu->actions()[0]);
        // At the row: its top edge on the row's bottom, within the tree's width.
        const QRect row_box = fx.app->tree->visualRect(unit_a);
        const QPoint row_bottom = fx.app->tree->viewport()->mapToGlobal(row_box.bottomLeft());
        QCOMPARE(menu->pos().y(), row_bottom.y());
        QVERIFY(menu->pos().x() >= row_bottom.x() && menu->pos().x() < row_bottom.x() + row_box.width());
        QCOMPARE(fx.app->tree->selectionModel()->selectedRows(), QModelIndexList{unit_a});

        // Enter takes the entry: the editor of that row, once the menu has closed.
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(only_window(u"Note Editor"_s));
        QWidget* editor = only_window(u"Note Editor"_s);
        QCOMPARE(editor->findChild<QLabel*>()->text(), KEY_A);
    }

    // The entry asks for the notes password in a modal prompt, whose nested event loop delivers deferred deletions.
    // The menu must not be deleted in it: its own key or mouse handler is still running under the prompt, and
    // would write into the freed menu (the crash seen under valgrind; Qt's own code is not instrumented by ASan).
    void note_menu_survives_the_password_prompt_data()
    {
        QTest::addColumn<bool>("by_mouse");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<bool>("editor_opens");
        QTest::newRow("Enter, prompt cancelled") << false << std::optional<QString>() << false;
        QTest::newRow("Enter, wrong password") << false << std::optional<QString>(u"nope"_s) << false;
        QTest::newRow("Enter, right password") << false << std::optional<QString>(u"abc"_s) << true;
        QTest::newRow("click, prompt cancelled") << true << std::optional<QString>() << false;
    }
    void note_menu_survives_the_password_prompt()
    {
        QFETCH(bool, by_mouse);
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, editor_opens);
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        fx.app->global_password = u"abc"_s;
        fx.dialogs->password_answers.push_back(answer);
        select_row(fx, row_of(fx, {LGA, WARD, UNIT_A}));
        QTest::keyClick(fx.app->tree, Qt::Key_E, Qt::ControlModifier);
        QPointer<QMenu> menu = open_menu();
        QVERIFY(menu);
        bool handling = false;
        bool deleted_while_handling = false;
        connect(menu, &QObject::destroyed, this, [&] { deleted_while_handling = handling; });
        handling = true;
        if (by_mouse) {
            const QPoint entry = menu->actionGeometry(menu->actions().constFirst()).center();
            QTest::mouseMove(menu, entry);
            QTest::mouseClick(menu, Qt::LeftButton, {}, entry);
        } else {
            QTest::keyClick(menu, Qt::Key_Return);
        }
        handling = false;
        QVERIFY(!deleted_while_handling);
        QTRY_COMPARE(fx.dialogs->prompts.size(), 1);
        QCOMPARE(fx.dialogs->prompts[0].title, u"Password Required"_s);
        QTRY_VERIFY(!menu);
        QCOMPARE(bool(only_window(u"Note Editor"_s)), editor_opens);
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

    void f1_shows_about_and_ctrl_enter_captures_a_unit()
    {
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        select_row(fx, row_of(fx, {LGA, WARD, UNIT_A}));
        QTest::keyClick(fx.app->tree, Qt::Key_F1);
        QTest::keyClick(fx.app->tree, Qt::Key_Return, Qt::ControlModifier);
        // Ctrl+Enter on a ward is what a double click on it is: nothing.
        select_row(fx, row_of(fx, {LGA, WARD}));
        QTest::keyClick(fx.app->tree, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(fx.dialogs->boxes.size(), 2);
        QCOMPARE(fx.dialogs->boxes[0].title, u"About"_s);
        QCOMPARE(fx.dialogs->boxes[1].title, u"Camera Module"_s);
        // The tree tells a screen reader the key that does it.
        const QString description = fx.app->tree->accessibleDescription();
        QVERIFY2(description.contains(u"Ctrl+Enter on a polling unit captures its result sheet"_s) &&
                     !description.contains(u"; Enter"_s),
                 qPrintable(description));
    }

    // A bare Enter on a unit shows no capture box: the find bar's user presses it to land on the unit, and again.
    void only_a_deliberate_key_captures_a_unit_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("captures");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
        QTest::newRow("Ctrl+keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier) << true;
    }
    void only_a_deliberate_key_captures_a_unit()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, captures);
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        select_row(fx, row_of(fx, {LGA, WARD, UNIT_A}));
        QTest::keyClick(fx.app->tree, Qt::Key(key), modifiers);
        QTest::keyClick(fx.app->tree, Qt::Key(key), modifiers);
        QStringList titles;
        for (const FakeDialogs::Box& box : std::as_const(fx.dialogs->boxes))
            titles << box.title;
        const QStringList expected = captures ? QStringList{u"Camera Module"_s, u"Camera Module"_s} : QStringList{};
        QCOMPARE(titles, expected);
    }

    // The note menu of a unit, opened from the keyboard, has the capture box as its second entry; a ward's has not.
    void note_menu_offers_the_capture_box()
    {
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        select_row(fx, row_of(fx, {LGA, WARD}));
        QPointer<QMenu> menu = fx.app->keyboard_paths->open_note_menu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 1);
        menu->close();
        QTRY_VERIFY(!menu);

        select_row(fx, row_of(fx, {LGA, WARD, UNIT_A}));
        QTest::keyClick(fx.app->tree, Qt::Key_Menu);
        menu = open_menu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[1]->text(),
                 u"\U0001F4F8 Capture Result Sheet\t"_s +
                     QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText));
        QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction(), menu->actions()[1]);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(fx.dialogs->boxes.isEmpty()); // not while the menu's own key handler runs
        QTRY_COMPARE(fx.dialogs->boxes.size(), 1);
        QCOMPARE(fx.dialogs->boxes[0].title, u"Camera Module"_s);
        QVERIFY(!only_window(u"Note Editor"_s));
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

    // Enter, from the main keys or the keypad, presses the focused button of every secondary window, as Space does.
    void enter_presses_the_focused_button_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        for (const QString& title : {u"App Settings & Security"_s, u"Note Editor"_s, u"Exported Notes Collection"_s,
                                     u"Password Recovery Center"_s}) {
            QTest::addRow("%s, Return", qPrintable(title)) << title << int(Qt::Key_Return) << Qt::KeyboardModifiers();
            QTest::addRow("%s, keypad Enter", qPrintable(title))
                << title << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
            QTest::addRow("%s, Space", qPrintable(title)) << title << int(Qt::Key_Space) << Qt::KeyboardModifiers();
        }
    }
    void enter_presses_the_focused_button()
    {
        QFETCH(QString, title);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        fx.app->user_notes[KEY_A] = u"n"_s;
        fx.app->locker_encrypted_sequence = u"c2VxdWVuY2U="_s;
        if (title == u"App Settings & Security"_s)
            fx.app->open_settings();
        else if (title == u"Note Editor"_s)
            fx.app->open_note_editor(row_of(fx, {LGA, WARD, UNIT_A}));
        else if (title == u"Exported Notes Collection"_s)
            fx.app->export_notes();
        else
            fx.app->recover_password();
        QWidget* window = only_window(title);
        QVERIFY(window);
        QVERIFY(wait_active(window));
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        QVERIFY(!buttons.isEmpty());
        QPushButton* button = buttons.constFirst();
        button->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), button);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QTest::keyClick(button, Qt::Key(key), modifiers);
        QCOMPARE(clicked.count(), 1);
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
        QTRY_VERIFY(only_window(u"Note Editor"_s)); // once the menu has closed
        QWidget* editor = only_window(u"Note Editor"_s);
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

    // --- screen readers -------------------------------------------------------------------------------------

    void every_interactive_element_has_a_name()
    {
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        const QList<QWidget*> windows = open_every_window(fx);
        QCOMPARE(windows.size(), 5);
        QStringList unnamed;
        for (QWidget* window : windows)
            for (QWidget* tab : {fx.app->tab_reg, fx.app->tab_offices, fx.app->tab_search}) {
                if (window == &fx.window)
                    fx.app->nb->setCurrentWidget(tab);
                unnamed_elements(QAccessible::queryAccessibleInterface(window), window->windowTitle(), unnamed);
                if (window != &fx.window)
                    break;
            }
        unnamed.removeDuplicates();
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u"\n"_s)));
    }

    void tree_rows_describe_kind_and_counts()
    {
        AppFixture fx(DATABASE);
        const QModelIndex lga = row_of(fx, {LGA});
        const QModelIndex ward = row_of(fx, {LGA, WARD});
        const QString lga_text = lga.data(Qt::AccessibleDescriptionRole).toString();
        QVERIFY2(lga_text.startsWith(u"LGA"_s) && lga_text.contains(u"1 wards"_s) &&
                     lga_text.contains(u"2 polling units"_s) &&
                     lga_text.contains(QString::number(*OFFICIAL_LGA_STATS.find(u"Ikeja"_s))),
                 qPrintable(lga_text));
        QCOMPARE(ward.data(Qt::AccessibleDescriptionRole).toString(), u"Ward, 2 polling units in the database"_s);
        // The row texts and kinds stay what notes and tests rely on.
        QCOMPARE(lga.data(Qt::DisplayRole).toString(), LGA);
        QCOMPARE(ward.data(Qt::UserRole).toString(), u"WARD"_s);
        // And a screen reader reaches it through the tree's accessible cells, by its name without the icon.
        QVERIFY(fx.show());
        fx.app->tree->expandAll();
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(fx.app->tree);
        QVERIFY(tree && tree->tableInterface());
        QAccessibleInterface* cell = nullptr;
        for (int r = 0; r < tree->tableInterface()->rowCount() && !cell; ++r)
            if (QAccessibleInterface* c = tree->tableInterface()->cellAt(r, 0);
                c && c->text(QAccessible::Name) == u"Ikeja"_s)
                cell = c;
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Description), lga_text);
    }

    // The strip under the tree is read by what it says, kept up as it changes; what it is for is its description.
    void strip_is_read_by_its_text()
    {
        AppFixture fx(DATABASE);
        QVERIFY(fx.show());
        QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(fx.app->unit_strip);
        QVERIFY(strip);
        QCOMPARE(strip->text(QAccessible::Description), u"Selected row"_s);
        for (const QStringList& row : {QStringList{LGA, WARD, UNIT_A}, QStringList{LGA}}) {
            select_row(fx, row_of(fx, row));
            QVERIFY(!fx.app->unit_strip->text().isEmpty());
            QCOMPARE(strip->text(QAccessible::Name), fx.app->unit_strip->text());
        }
        fx.app->unit_strip->show_message(u"Card of 24/10/02/005 copied as text"_s);
        QCOMPARE(strip->text(QAccessible::Name), u"Card of 24/10/02/005 copied as text"_s);
    }

    // A unit's row is read as its name and code, without the icon the eye sees; the code is the one on the card.
    void tree_rows_are_read_by_name_and_code_data()
    {
        QTest::addColumn<QByteArray>("database");
        QTest::addColumn<QStringList>("names"); // LGA, ward, unit
        QTest::newRow("coded unit")
            << QByteArray("[{\"lga_name\": \"Ikeja\", \"ward_name\": \"Alausa/Oregun\", \"pu_name\": \"Unit A\", "
                          "\"pu_code\": \"24/10/02/005\"}]")
            << QStringList{u"Ikeja"_s, u"Alausa/Oregun"_s, u"Unit A, polling unit 24/10/02/005"_s};
        QTest::newRow("unit without a code")
            << DATABASE
            << QStringList{u"Ikeja"_s, u"Alausa/Oregun"_s, u"Unit A, polling unit with no code in the database"_s};
    }
    void tree_rows_are_read_by_name_and_code()
    {
        QFETCH(QByteArray, database);
        QFETCH(QStringList, names);
        AppFixture fx(database);
        QVERIFY(fx.show());
        fx.app->tree->expandAll();
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(fx.app->tree);
        QVERIFY(tree && tree->tableInterface());
        QStringList read;
        for (int r = 0; r < tree->tableInterface()->rowCount(); ++r)
            if (QAccessibleInterface* cell = tree->tableInterface()->cellAt(r, 0))
                read << cell->text(QAccessible::Name);
        // Every LGA has a row, with units or without: the unit's lie under Ikeja's.
        const qsizetype lga_row = read.indexOf(names.first());
        QVERIFY2(lga_row >= 0, qPrintable(read.join(u", "_s)));
        QCOMPARE(read.mid(lga_row, 3), names);
        // What the eye sees stays as it was.
        QCOMPARE(row_of(fx, {LGA, WARD, UNIT_A}).data(Qt::DisplayRole).toString(), UNIT_A);
    }

    // --- languages ------------------------------------------------------------------------------------------

    void language_follows_the_locale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("Yoruba, Nigeria") << u"yo_NG"_s << u"yo"_s;
        QTest::newRow("Yoruba, Benin") << u"yo_BJ"_s << u"yo"_s;
        QTest::newRow("Nigerian Pidgin") << u"pcm_NG"_s << u"pcm"_s;
        QTest::newRow("English, Nigeria") << u"en_NG"_s << u"en"_s;
        QTest::newRow("Igbo, Nigeria") << u"ig_NG"_s << u"ig"_s;
        QTest::newRow("Igbo, no region") << u"ig"_s << u"ig"_s;
        QTest::newRow("Igbo, United States") << u"ig_US"_s << u"ig"_s;
        QTest::newRow("Hausa, Nigeria") << u"ha_NG"_s << u"ha"_s;
        QTest::newRow("Hausa, Niger") << u"ha_NE"_s << u"ha"_s;
        QTest::newRow("Hausa, no region") << u"ha"_s << u"ha"_s;
        QTest::newRow("Hausa in Ajami") << u"ha_Arab_NG"_s << u"ha"_s;
        QTest::newRow("French: no catalogue") << u"fr_FR"_s << u"en"_s;
    }
    void language_follows_the_locale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QCOMPARE(language_for(QLocale(locale)), language);
    }

    // Switching language from Settings changes the open windows at once and leaves the notes alone.
    void language_switch_from_settings()
    {
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        fx.app->user_notes[KEY_A] = u"Ọjà Ọba"_s;
        // A selected row's strip is in the interface's words, and changes with them at once.
        fx.app->tree->selectionModel()->setCurrentIndex(fx.app->tree->model()->index(0, 0),
                                                        QItemSelectionModel::ClearAndSelect);
        const QString english_strip = fx.app->unit_strip->text();
        QVERIFY(english_strip.contains(u"Official INEC count"_s));
        fx.app->open_settings();
        QWidget* settings = only_window(u"App Settings & Security"_s);
        QVERIFY(settings);
        auto* choice = settings->findChild<QComboBox*>(u"language_choice"_s);
        QVERIFY(choice);
        QCOMPARE(choice->currentData().toString(), u"en"_s);

        // With the keyboard: Down picks the next language, Yoruba.
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(current_language(), u"yo"_s);
        QTRY_COMPARE(fx.app->nb->tabText(0), u" Àkọsílẹ̀ Ibùdó Ìdìbò "_s);
        QTRY_COMPARE(settings->windowTitle(), u"Ètò àti Ààbò"_s);
        QVERIFY(!fx.app->unit_strip->text().contains(u"Official INEC count"_s));
        QCOMPARE(fx.app->settings_btn->text(), u"⚙️ Ètò"_s);
        QCOMPARE(fx.app->tree->model()->headerData(0, Qt::Horizontal).toString(),
                 u"Ìtòlẹ́sẹẹsẹ Èkó (Ìjọba Ìbílẹ̀ > Wọ́ọ̀dù > Ibùdó)"_s);
        QTest::keyClick(choice, Qt::Key_Down);
        QCOMPARE(current_language(), u"pcm"_s);
        QTRY_COMPARE(fx.app->nb->tabText(2), u" Sharp Search "_s);

        // Igbo and Hausa follow, each named in its own words.
        for (const auto& [code, name] : {std::pair{u"ig"_s, u"Asụsụ Igbo"_s}, std::pair{u"ha"_s, u"Harshen Hausa"_s}}) {
            QTest::keyClick(choice, Qt::Key_Down);
            QCOMPARE(current_language(), code);
            QCOMPARE(choice->currentText(), name);
        }

        QTest::keyClick(choice, Qt::Key_Home);
        QCOMPARE(current_language(), u"en"_s);
        QTRY_COMPARE(fx.app->nb->tabText(0), u" Polling Unit Registry "_s);
        QCOMPARE(settings->windowTitle(), u"App Settings & Security"_s);
        QCOMPARE(fx.app->user_notes.size(), 1);
        QCOMPARE(*fx.app->user_notes.find(KEY_A), u"Ọjà Ọba"_s);
    }

    // Every kind of date the program writes (a polling day, one that has passed, an as-of day and month), in each
    // language that has a catalogue: weekday and month in the language's words, never English, with the day's
    // number and the year.
    void dates_are_written_in_the_interface_language_data() { add_language_rows(false); }
    void dates_are_written_in_the_interface_language()
    {
        QFETCH(QString, language);
        QVERIFY(use_language(language));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        const QDate day(2027, 1, 16); // a Saturday
        const QString polling_day = long_date(day);
        QVERIFY2(polling_day.contains(u" 16 "_s) && polling_day.endsWith(u" 2027"_s), qPrintable(polling_day));
        QVERIFY(countdown_text(day, day.addDays(1)).contains(polling_day));
        const QString as_of = as_of_text(day);
        QVERIFY2(as_of.startsWith(u"16 "_s) && as_of.endsWith(u" 2027"_s), qPrintable(as_of));
        const QString month = as_of_text(QDate(2025, 7, 1), true);
        QVERIFY2(month.endsWith(u" 2025"_s) && !month.contains(u'1'), qPrintable(month));
        for (const QString& written : {polling_day, as_of, month})
            for (const QString& english : {u"January"_s, u"July"_s, u"Saturday"_s})
                QVERIFY2(!written.contains(english), qPrintable(written));
    }

    // A language chosen straight from English writes the dates on the screen in its words at once, whatever its
    // catalogue holds yet.
    void dates_follow_a_language_chosen_in_settings_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Igbo") << u"ig"_s;
        QTest::newRow("Hausa") << u"ha"_s;
    }
    void dates_follow_a_language_chosen_in_settings()
    {
        QFETCH(QString, language);
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QMainWindow window; // on the shipped data, whose office holders have a date
        VantrelApp app(&window, std::make_shared<FakeDialogs>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(occupier_facts().as_of.isValid());
        app.load_office_view(4);
        auto* as_of = app.office_frames.at(4)->findChild<QLabel*>(u"occupiers_as_of"_s);
        QVERIFY(as_of);
        const QString english_month = QLocale(QLocale::English).toString(occupier_facts().as_of, u"MMMM yyyy"_s);
        QVERIFY2(as_of->text().contains(english_month), qPrintable(as_of->text()));

        app.open_settings();
        QWidget* settings = only_window(u"App Settings & Security"_s);
        QVERIFY(settings);
        auto* choice = settings->findChild<QComboBox*>(u"language_choice"_s);
        QVERIFY(choice);
        const int index = choice->findData(language);
        QVERIFY(index > 0);
        choice->setFocus();
        QTest::keyClick(choice, choice->itemText(index).front().toLatin1()); // found by its first letter
        QCOMPARE(current_language(), language);
        const QString month = QLocale(language).toString(occupier_facts().as_of, u"MMMM yyyy"_s);
        QTRY_VERIFY2(as_of->text().contains(month), qPrintable(as_of->text() + u" / "_s + month));
        QVERIFY(!as_of->text().contains(english_month));
    }

    // Every character the catalogues translate into, the languages' own names and the letters of Igbo and Hausa
    // (which the catalogues may not hold yet) are drawn by each face that shows translated text: the program's
    // default, the labels' Arial, the tip windows' and the card's. A letter or mark has to be in the face itself: one
    // that fontconfig takes from another face is drawn in other shapes and widths in the middle of a word, and a tone
    // mark from another face than its vowel's is placed by guesswork. Only pictures (the emoji of the tree and the
    // buttons) come from another face, the colour emoji that the set-up script installs.
    void every_translated_character_has_a_face()
    {
        std::set<char32_t> characters = catalogue_characters(QStringLiteral(VANTREL_TRANSLATIONS));
        QVERIFY(characters.size() > 60);
        QStringList own_words;
        for (const InterfaceLanguage& language : interface_languages()) {
            own_words << language.name;
            const QLocale locale(language.code);
            for (int i = 1; i <= 12; ++i)
                own_words << locale.monthName(i);
            for (int i = 1; i <= 7; ++i)
                own_words << locale.dayName(i);
        }
        own_words << u"ị ọ ụ ṅ Ị Ọ Ụ Ṅ ị́ ọ̀ ụ̄ ṅ́ ń ǹ ḿ m̀ á à é è í ì ó ò ú ù ā ē ī ō ū Á À É È Í Ì Ó Ò Ú Ù"_s // Igbo
                  << u"ɓ ɗ ƙ ƴ Ɓ Ɗ Ƙ Ƴ ʼy â ê î ô û à è ì ò ù ā ē ī ō ū"_s;                                 // Hausa
        for (const QString& words : std::as_const(own_words))
            for (const char32_t c : words.toUcs4())
                characters.insert(c);

        QWidget owner;
        ToolTip tip(&owner);
        tip.show(u"tip"_s, 0, 0);
        QVERIFY(tip.label);
        const QList<std::pair<QString, QFont>> faces{
            {u"default"_s, QApplication::font()}, {u"Arial"_s, arial(11)},
            {u"Arial bold"_s, arial(11, true)},   {u"Arial italic"_s, arial(11, false, true)},
            {u"tip window"_s, tip.label->font()}, {u"card"_s, QFont(u"Liberation Sans"_s)}, // find/unit_card_page.cpp
        };
        tip.hide();
        QStringList missing;
        for (const auto& [role, font] : faces) {
            const QRawFont face = QRawFont::fromFont(font);
            const QFontMetrics drawn(font);
            QStringList lacks;
            for (const char32_t c : characters) {
                const QChar::Category category = QChar::category(c);
                if (category == QChar::Other_Control)
                    continue;
                // Pictures, their variation selectors and joiners may come from the emoji face.
                const bool picture =
                    category == QChar::Symbol_Other || category == QChar::Other_Format || (c >= 0xFE00 && c <= 0xFE0F);
                if (picture ? !drawn.inFontUcs4(c) : !face.supportsCharacter(c))
                    lacks << QString::fromUcs4(&c, 1) + u" U+"_s + QString::number(uint(c), 16);
            }
            if (!lacks.isEmpty())
                missing << role + u" ("_s + face.familyName() + u"): "_s + lacks.join(u", "_s);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    // The program starts fontconfig without its Type 1 faces: it offers none then, and Helvetica, which Qt took
    // from a Type 1 copy of Nimbus Sans, is an OpenType or TrueType face (with the tables a Type 1 face lacks).
    void fonts_leave_out_type1_faces()
    {
#ifndef VANTREL_HAVE_FONTCONFIG
        QSKIP("Qt takes its faces from fontconfig only on Linux and the other Unix desktops");
#else
        QVERIFY(m_fonts_configured);
        const auto type1_faces = [](FcConfig* config) {
            FcPattern* pattern = FcPatternBuild(nullptr, FC_FONTFORMAT, FcTypeString, "Type 1", nullptr);
            FcObjectSet* properties = FcObjectSetBuild(FC_FILE, nullptr);
            FcFontSet* faces = FcFontList(config, pattern, properties);
            const int count = faces ? faces->nfont : 0;
            if (faces)
                FcFontSetDestroy(faces);
            FcObjectSetDestroy(properties);
            FcPatternDestroy(pattern);
            return count;
        };
        QCOMPARE(type1_faces(nullptr), 0);
        FcConfig* systems_own = FcInitLoadConfigAndFonts();
        const int system_type1 = type1_faces(systems_own);
        FcConfigDestroy(systems_own);
        if (system_type1 == 0)
            QSKIP("this system has no Type 1 faces to leave out");
        QVERIFY(!QRawFont::fromFont(QFont(u"Helvetica"_s, 22, QFont::Bold)).fontTable("head").isEmpty());
#endif
    }

    // Only shaping places a combining mark over its letter. A language's interface is shown unshaped (faster) exactly
    // when neither of its catalogues writes one; what people type in the editors and the search box is always shaped,
    // and the find field while it holds a mark.
    void text_is_shaped_where_marks_need_it_data()
    {
        add_language_rows();
    }
    void text_is_shaped_where_marks_need_it()
    {
        QFETCH(QString, language);
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        const auto& languages = interface_languages();
        const auto entry = std::find_if(languages.begin(), languages.end(),
                                        [&language](const InterfaceLanguage& known) { return known.code == language; });
        QVERIFY(entry != languages.end());
        const std::set<char32_t> characters = catalogue_characters(
            QStringLiteral(VANTREL_TRANSLATIONS), {u"vantrel_%1.ts"_s.arg(language), u"qtbase_%1.ts"_s.arg(language)});
        QVERIFY(language == u"en"_s || !characters.empty());
        // The emoji's variation selectors are marks too, but they combine with no letter.
        const bool catalogues_mark = std::any_of(characters.begin(), characters.end(), [](char32_t c) {
            return QChar::isMark(c) && !(c >= 0xFE00 && c <= 0xFE0F);
        });
        QCOMPARE(entry->combining_marks, catalogues_mark);

        QVERIFY(use_language(language));
        const auto shaped = [](const QWidget& widget) {
            widget.ensurePolished();
            return !(widget.font().styleStrategy() & QFont::PreferNoShaping);
        };
        QCOMPARE(shaped(QLabel()), entry->combining_marks);
        QLabel in_arial; // the faces the program names take the interface's choice too
        in_arial.setFont(arial(11, true));
        QCOMPARE(shaped(in_arial), entry->combining_marks);
        AppFixture fx;
        QVERIFY(fx.show());
        DeferredContents::build_now(fx.app->tab_search);
        QCOMPARE(shaped(*fx.app->settings_btn), entry->combining_marks);
        QVERIFY(shaped(*fx.app->ent));
        QVERIFY(shaped(*fx.app->ent->lineEdit()));
        QVERIFY(shaped(*fx.app->txt));
        QLineEdit field;
        field.setFont(arial(12)); // a family of its own; the field's shaping still follows what it holds
        shape_when_marked(&field);
        const auto field_shaped = [&field] { return !(field.font().styleStrategy() & QFont::PreferNoShaping); };
        field.setText(u"Ọ̀yọ́"_s);
        QVERIFY(field_shaped());
        QCOMPARE(field.font().family(), arial(12).family());
        field.setText(u"Oyo"_s);
        QCOMPARE(field_shaped(), entry->combining_marks);
        QCOMPARE(field.font().family(), arial(12).family());
    }

    // Qt's own texts (the standard buttons, the file and print dialogs) come in the chosen language and go with it.
    // Pidgin's "Cancel" is the English word, so its row asks for "Save".
    void qt_texts_follow_the_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button"); // a standard button's source text
        QTest::addColumn<QString>("button_text");
        QTest::addColumn<QString>("look_in"); // the file dialog's "Look in:"
        QTest::addColumn<QString>("print");   // the print dialog's "&Print"
        QTest::newRow("Yoruba") << u"yo"_s << u"Cancel"_s << u"Fagilé"_s << u"Wo inú:"_s << u"&Tẹ̀ ẹ́ jáde"_s;
        QTest::newRow("Nigerian Pidgin") << u"pcm"_s << u"Save"_s << u"Save am"_s << u"Look inside:"_s
                                         << u"&Print am"_s;
        QTest::newRow("Igbo") << u"ig"_s << u"Cancel"_s << u"Kagbuo"_s << u"Lee n'ime:"_s << u"&Bipụta"_s;
        QTest::newRow("Hausa") << u"ha"_s << u"Cancel"_s << u"Soke"_s << u"Duba cikin:"_s << u"&Buga"_s;
    }
    void qt_texts_follow_the_language()
    {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(QString, button_text);
        QFETCH(QString, look_in);
        QFETCH(QString, print);
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        const auto text = [](const char* context, const QString& source) {
            return QCoreApplication::translate(context, source.toUtf8().constData());
        };
        QVERIFY(use_language(language));
        QCOMPARE(text("QPlatformTheme", button), button_text);
        QCOMPARE(text("QFileDialog", u"Look in:"_s), look_in);
        QCOMPARE(text("QPrintDialog", u"&Print"_s), print);
        QCOMPARE_NE(text("EditMenu", u"Copy"_s), u"Copy"_s); // the program's own catalogue is still there

        QVERIFY(use_language(u"en"_s));
        QCOMPARE(text("QPlatformTheme", button), button);
        QCOMPARE(text("QFileDialog", u"Look in:"_s), u"Look in:"_s);
        QCOMPARE(text("QPrintDialog", u"&Print"_s), u"&Print"_s);
    }

    // Qt's own file dialog (the one a desktop without a dialog of its own shows) and a message box, built in
    // Yoruba, show Yoruba; the dialog, still open, turns English with the interface.
    void qt_dialogs_show_the_language()
    {
        QVERIFY(use_language(u"yo"_s));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        const auto box = make_message_box(nullptr, BoxKind::Info, u"Vantrel"_s, u"Vantrel"_s);
        QVERIFY(box->button(QMessageBox::Ok));
        QCOMPARE(box->button(QMessageBox::Ok)->text(), u"Ó dáa"_s);

        const auto dialog = make_file_dialog(nullptr, true, u"pdf"_s, u"PDF files (*.pdf)"_s);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(u"buttonBox"_s);
        auto* files = dialog->findChild<QTreeView*>(u"treeView"_s);
        QVERIFY(buttons && buttons->button(QDialogButtonBox::Save) && buttons->button(QDialogButtonBox::Cancel));
        QVERIFY(files);
        const auto texts = [&] {
            QStringList shown{dialog->windowTitle()};
            for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
                auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
                shown << (label ? label->text() : QString());
            }
            return shown << buttons->button(QDialogButtonBox::Cancel)->text()
                         << files->model()->headerData(0, Qt::Horizontal).toString();
        };
        QCOMPARE(texts(), (QStringList{u"Fi pamọ́ bí"_s, u"Wo inú:"_s, u"&Orúkọ fáìlì:"_s, u"Irú fáìlì:"_s, u"Fagilé"_s,
                                       u"Orúkọ"_s}));
        QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), u"&Fi pamọ́"_s);

        // The save button is left out here: after a switch it shows the button box's own "Save", which the box
        // puts back after the dialog has set its "&Save".
        QVERIFY(use_language(u"en"_s));
        QTRY_COMPARE(texts(), (QStringList{u"Save As"_s, u"Look in:"_s, u"File &name:"_s, u"Files of type:"_s,
                                           u"Cancel"_s, u"Name"_s}));
        dialog->close();
    }

    // Under a language that wraps every text it translates, any chrome text left unwrapped never went through
    // the catalogue. Data (places, offices, occupiers, the note's path) is not translated and is left out. The walk
    // runs over each language's own words and dates too; and with the language switched while every window is open,
    // a row chosen and a query typed, each text shown follows at once, not on the next change.
    void every_chrome_text_is_translated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("switch_while_open");
        for (const InterfaceLanguage& language : interface_languages())
            QTest::newRow(language_row_name(language.code).constData()) << language.code << false;
        for (const QString& language : {u"en"_s, u"yo"_s})
            QTest::newRow((language_row_name(language) + " switched while open").constData()) << language << true;
    }
    void every_chrome_text_is_translated()
    {
        QFETCH(QString, language);
        QFETCH(bool, switch_while_open);
        PseudoTranslator pseudo(language);
        if (!switch_while_open)
            use_translator(&pseudo, language);
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        AppFixture fx(DATABASE);
        QVERIFY(show_active(fx));
        const QList<QWidget*> windows = open_every_window(fx);
        select_row(fx, row_of(fx, {LGA, WARD, UNIT_A}));
        fx.app->find_bar->focus_field();
        QTest::keyClicks(fx.app->find_edit, u"unit"_s);
        QVERIFY(fx.app->find_bar->count_line()->isVisible());
        if (switch_while_open) {
            use_translator(&pseudo, language);
            QCoreApplication::sendPostedEvents(); // the language change reaches every window
        }

        // Data: the offices and the occupiers' names, and a constituency that is nothing but a place's name. The
        // categories' buttons and titles, "To be confirmed" and the prefixes before the places are chrome.
        QSet<QString> places;
        for (const auto& [lga, wards] : OFFICIAL_WARDS)
            places.unite(QSet<QString>(wards.begin(), wards.end())) << lga << lga + u" LGA"_s;
        QSet<QString> data{QString(), u"Vantrel"_s, u"✖"_s, KEY_A};
        for (const OfficeCategory& category : ELECTIVE_HIERARCHY)
            for (const OfficeRole& role : category.roles) {
                data << role.Office;
                if (!occupier_is_unconfirmed(role.Occupier))
                    data << role.Occupier;
                const QStringList parts = role.Delimitation.split(u", "_s);
                if (std::all_of(parts.begin(), parts.end(), [&](const QString& part) { return places.contains(part); }))
                    data << role.Delimitation;
            }
        QStringList untranslated;
        const auto walk = [&](QWidget* window) {
            for (const QString& text : visible_texts(window))
                if (!data.contains(text) && !text.contains(u"[!! "_s))
                    untranslated << window->windowTitle() + u": "_s + text;
        };
        for (QWidget* window : windows)
            for (QWidget* tab : {fx.app->tab_reg, fx.app->tab_offices, fx.app->tab_search}) {
                fx.app->nb->setCurrentWidget(tab);
                walk(window);
            }
        // Every category of the offices tab, each table as it is shown.
        fx.app->nb->setCurrentWidget(fx.app->tab_offices);
        for (int category = 0; category < ELECTIVE_HIERARCHY.size(); ++category) {
            fx.app->load_office_view(category);
            walk(&fx.window);
        }

        // The boxes and prompts say their words through the catalogue too.
        fx.app->show_about();
        fx.app->on_double_click();
        fx.app->global_password = u"abc"_s;
        fx.app->verify_password();
        for (const FakeDialogs::Box& box : std::as_const(fx.dialogs->boxes))
            if (!box.title.contains(u"[!! "_s) || !box.message.contains(u"[!! "_s) ||
                box.message.contains(u"(Verified)"_s))
                untranslated << box.title + u": "_s + box.message;
        for (const FakeDialogs::Prompt& prompt : std::as_const(fx.dialogs->prompts))
            if (!prompt.title.contains(u"[!! "_s) || !prompt.message.contains(u"[!! "_s))
                untranslated << prompt.title + u": "_s + prompt.message;

        // The note menu and the edit menu are made when asked for.
        select_row(fx, row_of(fx, {LGA, WARD, UNIT_A}));
        QMenu* menu = fx.app->keyboard_paths->open_note_menu();
        QVERIFY(menu);
        for (QAction* action : menu->actions())
            if (!action->text().contains(u"[!! "_s))
                untranslated << u"note menu: "_s + action->text();
        menu->close();
        untranslated.removeDuplicates();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u"\n"_s)));
    }

    // Text twice its size on a small screen: whatever does not fit can be scrolled into view, whole.
    void large_text_can_be_scrolled_to()
    {
        const QFont normal = QApplication::font();
        QFont large = normal;
        large.setPointSizeF(normal.pointSizeF() * 2);
        QApplication::setFont(large);
        const auto restore = qScopeGuard([normal] { QApplication::setFont(normal); });
        AppFixture fx(DATABASE);
        fx.window.resize(683, 384); // 1366 x 768 at 200%
        QVERIFY(fx.show());
        auto* scroller = fx.window.findChild<QScrollArea*>(u"window_scroller"_s);
        QVERIFY(scroller);
        QList<QWidget*> controls{fx.app->settings_btn, fx.app->find_edit, fx.app->ent, fx.app->txt};
        for (QWidget* tab : {fx.app->tab_reg, fx.app->tab_offices, fx.app->tab_search}) {
            fx.app->nb->setCurrentWidget(tab);
            for (QWidget* control : std::as_const(controls)) {
                if (!tab->isAncestorOf(control) && control != fx.app->settings_btn)
                    continue;
                // Inside what scrolls, and its start brought into the window on request.
                QWidget* content = scroller->widget();
                QVERIFY(content->rect().contains(QRect(control->mapTo(content, QPoint(0, 0)), control->size())));
                const QPoint start = control->mapTo(content, QPoint(0, 0));
                scroller->ensureVisible(start.x(), start.y(), 10, 10);
                QVERIFY2(scroller->viewport()->rect().contains(control->mapTo(scroller->viewport(), QPoint(0, 0))),
                         qPrintable(control->objectName()));
            }
        }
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

private:
    bool m_fonts_configured = false;
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"

#include "access/language.h"
#include "app/startup_style.h"
#include "app/vantrel_app.h"
#include "support/app_fixture.h"
#include "support/fake_dialogs.h"
#include "support/languages.h"
#include "updates/data_updates.h"
#include "widgets/context_menu.h"
#include "widgets/dialogs.h"
#include "widgets/mouse_scroll.h"
#include "widgets/scrollable_frame.h"
#include "widgets/tool_tip.h"
#include "widgets/window_placement.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QWheelEvent>

#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

// The files the application starts with that a test may name, which the shipped resource folder holds.
const QStringList FILES_NAMED{u"lagos_data.json"_s, u"wards.tsv"_s, u"elections.tsv"_s, u"MANIFEST"_s,
                              u"vantrel.ini"_s};

QStringList action_texts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << (a->isSeparator() ? u"--"_s : a->text());
    return texts;
}

// What the user sees and a screen reader reads: the accessible names of an object's children.
QStringList accessible_names(QObject* object)
{
    QStringList names;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    for (int i = 0; face && i < face->childCount(); ++i)
        if (const QAccessible::Role role = face->child(i)->role();
            role == QAccessible::PageTab || role == QAccessible::MenuItem)
            names << face->child(i)->text(QAccessible::Name);
    return names;
}

// A notch of the wheel over `widget` delivered as Qt delivers one from the mouse: to the widget, then up its parents
// while it is left unaccepted (Qt does not pass on an event a test sends). The widget that took it, or null.
QWidget* wheel_notch(QWidget* widget, const QPoint& at, int delta)
{
    const QPointF global = widget->mapToGlobal(QPointF(at));
    for (QWidget* target = widget; target; target = target->isWindow() ? nullptr : target->parentWidget()) {
        QWheelEvent notch(target->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &notch);
        if (notch.isAccepted())
            return target;
    }
    return nullptr;
}

// The main window at 1366 x 768 with text at 200% (683 x 384 of its own pixels), where its contents scroll as one
// page, on the offices tab, between the other two.
struct CrampedWindow
{
    QFont normal = QApplication::font();
    QMainWindow window;
    VantrelApp* app;
    QScrollArea* page = nullptr;

    CrampedWindow()
    {
        QFont large = normal;
        large.setPointSizeF(normal.pointSizeF() * 2);
        QApplication::setFont(large);
        app = new VantrelApp(&window, std::make_shared<FakeDialogs>());
        window.resize(683, 384);
    }
    ~CrampedWindow() { QApplication::setFont(normal); }

    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        app->nb->setCurrentWidget(app->tab_offices);
        page = window.findChild<QScrollArea*>(u"window_scroller"_s);
        return page && page->verticalScrollBar()->maximum() > 0;
    }
};

int tip_windows()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && !w->testAttribute(Qt::WA_DeleteOnClose))
            ++n;
    return n;
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The style the program starts with draws the pictures it makes late exactly as its base style draws them, in
    // either direction.
    void late_standard_pictures_draw_as_the_style_s_own_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<bool>("right_to_left");
        QTest::newRow("menu bar overflow") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false;
        QTest::newRow("menu bar overflow, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << true;
        QTest::newRow("tool bar overflow") << int(QStyle::SP_ToolBarVerticalExtensionButton) << false;
        QTest::newRow("clear button") << int(QStyle::SP_LineEditClearButton) << false;
        QTest::newRow("a picture made at once") << int(QStyle::SP_MessageBoxWarning) << false;
    }
    void late_standard_pictures_draw_as_the_style_s_own()
    {
        QFETCH(int, which);
        QFETCH(bool, right_to_left);
        const auto picture = QStyle::StandardPixmap(which);
        StartupStyle style;
        QStyleOption option;
        option.direction = right_to_left ? Qt::RightToLeft : Qt::LeftToRight;
        const QIcon expected = style.baseStyle()->standardIcon(picture, &option);
        const QIcon icon = style.standardIcon(picture, &option);
        QVERIFY(!expected.isNull());
        QVERIFY(!icon.isNull());
        for (const int size : {16, 32}) {
            const QImage shown = icon.pixmap(QSize(size, size)).toImage();
            QVERIFY(!shown.isNull());
            QCOMPARE(shown, expected.pixmap(QSize(size, size)).toImage());
        }
    }

    void main_window_is_built_in_order()
    {
        QMainWindow window;
        auto dialogs = std::make_shared<FakeDialogs>();
        VantrelApp app(&window, dialogs);
        QCOMPARE(window.windowTitle(), u"Vantrel"_s);
        QCOMPARE(window.size(), QSize(1100, 850));
        QCOMPARE(app.nb->count(), 3);
        QCOMPARE(accessible_names(app.nb->tabBar()),
                 (QStringList{u" Polling Unit Registry "_s, u" Elective Offices & Constituencies "_s,
                              u" Smart Search Engine "_s}));
        QCOMPARE(app.nb->currentWidget(), app.tab_reg);
        QCOMPARE(app.raw_data.size(), 20); // the shipped database, all 20 official LGAs
        QVERIFY(app.tooltip && !app.tooltip->tipwindow);
        QVERIFY(app.search_history.isEmpty() && app.user_notes.empty() && app.global_password.isEmpty());

        const auto menus = window.menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), u"Data"_s);
        QCOMPARE(accessible_names(menus[0]->menu()), (QStringList{u"Open data update..."_s, u"Data in use..."_s}));
        QCOMPARE(menus[1]->text(), u"Help"_s);
        QCOMPARE(accessible_names(menus[1]->menu()), (QStringList{u"About"_s, u"Credits & Copyright"_s}));

        menus[1]->menu()->actions()[0]->trigger();
        menus[1]->menu()->actions()[1]->trigger();
        QCOMPARE(dialogs->boxes.size(), 2);
        QCOMPARE(dialogs->boxes[0].title, u"About"_s);
        QCOMPARE(dialogs->boxes[0].message,
                 u"Vantrel\n\nA comprehensive digital-age registry and companion for voters in Lagos State and all "
                 "state residents.\n\nVersion " VANTREL_VERSION "\nPolling units: 2021 list; office holders as of "
                 "July 2025"_s);
        QVERIFY(QRegularExpression(u"^\\d+\\.\\d+"_s).match(QStringLiteral(VANTREL_VERSION)).hasMatch());
        QCOMPARE(dialogs->boxes[1].title, u"Copyright & Credits"_s);
        QVERIFY(dialogs->boxes[1].message.contains(u"MIT"_s));

        auto* title = window.findChild<QLabel*>(u"header_title"_s);
        QVERIFY(title);
        QCOMPARE(title->text(), u"Vantrel"_s);
        QVERIFY(title->font().bold());
    }

    // The version and the data's date are in the voter's language too; the version's digits stay as they are.
    void about_box_names_version_and_data_date_in_the_voters_language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Yoruba") << u"yo"_s;
        QTest::newRow("Pidgin") << u"pcm"_s;
    }
    void about_box_names_version_and_data_date_in_the_voters_language()
    {
        QFETCH(QString, language);
        QVERIFY(use_language(language));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QMainWindow window;
        auto dialogs = std::make_shared<FakeDialogs>();
        VantrelApp app(&window, dialogs);
        app.show_about();
        QCOMPARE(dialogs->boxes.size(), 1);
        const QString message = dialogs->boxes[0].message;
        QVERIFY2(message.contains(QStringLiteral(VANTREL_VERSION)) && message.contains(u"2021"_s) &&
                     message.contains(u"2025"_s),
                 qPrintable(message));
        const QString english_version = u"Version "_s + QStringLiteral(VANTREL_VERSION);
        for (const QString& english : {english_version, u"Polling units: 2021 list; office holders as of July 2025"_s})
            QVERIFY2(!message.contains(english), qPrintable(message));
    }

    void the_window_outlives_the_application_object()
    {
        QMainWindow window;
        auto* app = new VantrelApp(&window, std::make_shared<FakeDialogs>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        app->tree->expandAll();
        delete app;
        // Nothing left in the window may read what the application object owned: the tree repaints from its model.
        window.repaint();
        QCoreApplication::processEvents();
        QVERIFY(!window.findChild<QTreeView*>());
        QVERIFY(!window.findChild<QTabWidget*>());
    }

    void message_boxes_show_their_whole_title_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("error") << u"error"_s << u"Access Denied"_s << u"Incorrect password."_s;
        QTest::newRow("information") << u"info"_s << u"Global Unlock Success"_s << u"Done."_s;
        QTest::newRow("question") << u"question"_s << u"Notes Not Exported"_s << u"1 note is not exported."_s;
        QTest::newRow("password prompt") << u"prompt"_s << u"Password Required"_s << u"Enter global notes password:"_s;
    }
    void message_boxes_show_their_whole_title()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, message);
        std::unique_ptr<QDialog> box;
        if (kind == u"prompt"_s)
            box = make_password_prompt(nullptr, title, message);
        else if (kind == u"question"_s)
            box = make_message_box(nullptr, BoxKind::Question, title, message, {u"Yes"_s, u"No"_s});
        else
            box = make_message_box(nullptr, kind == u"error"_s ? BoxKind::Error : BoxKind::Info, title, message);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCOMPARE(box->windowTitle(), title);
        // The title bar holds the title, in a bold face a little larger than the program's, beside the window's
        // icon and three buttons of about 32 pixels each.
        QFont title_font = QApplication::font();
        title_font.setBold(true);
        title_font.setPointSizeF(title_font.pointSizeF() + 1);
        const int needed = QFontMetrics(title_font).horizontalAdvance(title) + 4 * 32;
        QVERIFY2(box->width() >= needed, qPrintable(u"%1 < %2"_s.arg(box->width()).arg(needed)));
        box->close();
    }

    void question_box_answers_with_the_button_index_data()
    {
        QTest::addColumn<int>("press"); // -1: close the box; -2: the Escape key
        QTest::addColumn<int>("answer");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("second") << 1 << 1;
        QTest::newRow("third, named Cancel") << 2 << 2;
        QTest::newRow("closed") << -1 << -1;
        QTest::newRow("Escape") << -2 << -1;
    }
    void question_box_answers_with_the_button_index()
    {
        QFETCH(int, press);
        QFETCH(int, answer);
        const QStringList buttons{u"Export..."_s, u"Quit Anyway"_s, u"Cancel"_s};
        const auto box = make_message_box(nullptr, BoxKind::Question, u"Notes Not Exported"_s, u"2 notes"_s, buttons);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QStringList shown;
        QList<QPushButton*> visible;
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->isVisible())
                visible << b;
        std::sort(visible.begin(), visible.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        for (const QPushButton* b : visible)
            shown << b->text();
        QCOMPARE(shown, buttons); // in order, and nothing else to press
        if (press >= 0)
            QTest::mouseClick(visible[press], Qt::LeftButton);
        else if (press == -1)
            box->close();
        else
            QTest::keyClick(box.get(), Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QCOMPARE(chosen_button(*box), answer);
    }

    void file_dialogs_start_in_the_documents_folder_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("documents_exist");
        QTest::newRow("save") << true << true;
        QTest::newRow("open") << false << true;
        QTest::newRow("no documents folder: home") << false << false;
    }
    void file_dialogs_start_in_the_documents_folder()
    {
        QFETCH(bool, save);
        QFETCH(bool, documents_exist);
        QTemporaryDir home;
        const QByteArray old_home = qgetenv("HOME");
        const QByteArray old_config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(u".config"_s)));
        if (documents_exist)
            QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));
        const auto dialog = make_file_dialog(nullptr, save, u"txt"_s, u"Text Documents (*.txt);;All Files (*.*)"_s);
        qputenv("HOME", old_home);
        qputenv("XDG_CONFIG_HOME", old_config);
        QCOMPARE(QDir(dialog->directory()).canonicalPath(),
                 QDir(documents_exist ? home.filePath(u"Documents"_s) : home.path()).canonicalPath());
        QCOMPARE(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    }

    // The real save dialog says which of several file types of one suffix was picked (the card's paper sizes).
    void the_save_dialog_says_which_file_type_was_picked_data()
    {
        QTest::addColumn<int>("type"); // the one picked; -1 cancels
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
        QTest::newRow("third") << 2;
        QTest::newRow("cancelled") << -1;
    }
    void the_save_dialog_says_which_file_type_was_picked()
    {
        QFETCH(int, type);
        QTemporaryDir folder;
        const QStringList types{u"PDF, A4 (*.pdf)"_s, u"PDF, A5 (*.pdf)"_s, u"PDF, A6 (*.pdf)"_s};
        const QString chosen = folder.filePath(u"card.pdf"_s);
        // As a user does it: the type first, then the name, each in a tick of its own as the dialog takes them.
        int step = 0;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (type < 0) {
                dialog->reject();
            } else if (step == 0) {
                dialog->selectNameFilter(types[type]);
            } else if (step == 1) {
                auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
                QVERIFY(name);
                name->setText(QFileInfo(chosen).fileName());
                static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, which takes the name typed
            }
            ++step;
        });
        answer.start(10);
        const Dialogs::SaveTarget target =
            QtDialogs().save_file_of_type(nullptr, u"pdf"_s, types, folder.filePath(u"offered.pdf"_s));
        QVERIFY(step > 0);
        QCOMPARE(target.path, type < 0 ? QString() : chosen);
        QCOMPARE(target.type, type);
    }

    // An "&" in a menu entry or a tab is a character: shown, read out and matched as one, and no keyboard shortcut.
    void ampersands_are_characters_not_shortcuts()
    {
        QMainWindow window;
        VantrelApp app(&window, std::make_shared<FakeDialogs>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMenu* help = window.menuBar()->actions().last()->menu();
        QAction* credits = help->actions()[1];
        QCOMPARE(accessible_names(help).value(1), u"Credits & Copyright"_s);
        QVERIFY(QKeySequence::mnemonic(credits->text()).isEmpty());
        QCOMPARE(accessible_names(app.nb->tabBar()).value(1), u" Elective Offices & Constituencies "_s);
        QVERIFY(QKeySequence::mnemonic(app.nb->tabText(1)).isEmpty());
        // The character after a mnemonic "&" is a space: Alt+Space would bring the offices tab forward.
        QTest::keyClick(&window, Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(app.nb->currentWidget(), app.tab_reg);
    }

    void main_window_geometry_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("geometry");
        const QMargins none;
        const QMargins title_bar(1, 30, 1, 1);
        QTest::newRow("large screen") << QRect(0, 0, 1600, 1200) << none << QRect(250, 175, 1100, 850);
        QTest::newRow("large screen, framed") << QRect(0, 0, 1600, 1200) << title_bar << QRect(250, 189, 1100, 850);
        QTest::newRow("exactly the size") << QRect(0, 0, 1100, 850) << none << QRect(0, 0, 1100, 850);
        QTest::newRow("1366 x 768 laptop") << QRect(0, 0, 1366, 768) << none << QRect(133, 0, 1100, 768);
        QTest::newRow("1366 x 768 laptop, framed") << QRect(0, 0, 1366, 768) << title_bar << QRect(133, 30, 1100, 737);
        QTest::newRow("laptop under a top panel") << QRect(0, 27, 1366, 741) << none << QRect(133, 27, 1100, 741);
        QTest::newRow("second screen on the right") << QRect(1920, 0, 1280, 1024) << none << QRect(2010, 87, 1100, 850);
        QTest::newRow("small and narrow") << QRect(0, 0, 1024, 600) << none << QRect(0, 0, 1024, 600);
    }
    void main_window_geometry()
    {
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, geometry);
        QCOMPARE(initial_main_geometry(available, frame), geometry);
    }

    // Run on a large screen and on a 1366 x 768 one, in every language: the window opens whole, centred in the
    // available area.
    void main_window_fits_the_screen_data() { add_language_rows(); }
    void main_window_fits_the_screen()
    {
        QFETCH(QString, language);
        QVERIFY(use_language(language));
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QMainWindow window;
        VantrelApp app(&window, std::make_shared<FakeDialogs>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        const QRect framed = window.frameGeometry();
        const QString where =
            u"%1 x %2 at %3, %4"_s.arg(framed.width()).arg(framed.height()).arg(framed.x()).arg(framed.y());
        QVERIFY2(available.contains(framed), qPrintable(where));
        const QSize frame = framed.size() - window.size();
        QCOMPARE(window.width(), std::min(1100, available.width() - frame.width()));
        QCOMPARE(window.height(), std::min(850, available.height() - frame.height()));
        QVERIFY2(std::abs(framed.center().x() - available.center().x()) <= 1, qPrintable(where));
        QVERIFY2(std::abs(framed.center().y() - available.center().y()) <= 1, qPrintable(where));
    }

    // With a window manager the frame is known only once the window is shown: the title bar must not end up above
    // the screen. Run on a 1366 x 768 display of its own with openbox (the shell_window_manager test).
    void main_window_frame_fits_under_a_window_manager()
    {
        if (qEnvironmentVariableIsEmpty("VANTREL_WINDOW_MANAGER"))
            QSKIP("needs a window manager: run by the shell_window_manager test");
        QMainWindow window;
        VantrelApp app(&window, std::make_shared<FakeDialogs>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = window.screen()->availableGeometry();
        QCOMPARE(available.size(), QSize(1366, 768));
        // The window manager framed it: a title bar above the contents.
        QTRY_VERIFY(window.windowHandle()->frameMargins().top() > 0);
        const auto where = [&window] {
            const QRect framed = window.frameGeometry();
            return u"frame %1 x %2 at %3, %4"_s.arg(framed.width())
                .arg(framed.height())
                .arg(framed.x())
                .arg(framed.y());
        };
        QTRY_VERIFY2(available.contains(window.frameGeometry()), qPrintable(where()));
        // And it stays there, the contents as large as the screen leaves room for.
        QTest::qWait(500);
        QVERIFY2(available.contains(window.frameGeometry()), qPrintable(where()));
        const QSize frame = window.frameGeometry().size() - window.size();
        QCOMPARE(window.height(), std::min(850, available.height() - frame.height()));
        QVERIFY2(std::abs(window.frameGeometry().center().x() - available.center().x()) <= 1, qPrintable(where()));
    }

    void secondary_windows_open_centred_on_the_main_window()
    {
        QMainWindow window;
        VantrelApp app(&window, std::make_shared<FakeDialogs>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(window.pos() + QPoint(-40, 30)); // not where a window would open by chance
        app.open_settings();
        QWidget* settings = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == u"App Settings & Security"_s)
                settings = w;
        QVERIFY(settings);
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        QVERIFY(std::abs(settings->geometry().center().x() - window.geometry().center().x()) <= 1);
        QVERIFY(std::abs(settings->geometry().center().y() - window.geometry().center().y()) <= 1);
        settings->close();
    }

    void starts_without_a_database()
    {
        QTemporaryDir empty;
        ResourcePaths nothing;
        nothing.folder = empty.path();
        QMainWindow window;
        VantrelApp app(&window, std::make_shared<FakeDialogs>(), nothing);
        QCOMPARE(app.raw_data.size(), 20);
        for (const auto& entry : app.raw_data)
            QVERIFY(entry.second.empty());
        QCOMPARE(app.nb->count(), 3);
        QVERIFY(app.SECRET_CIPHER_KEY.isEmpty());
    }

    // Each file the application starts with is read where it is named, though the resource folder lacks it.
    void reads_each_file_where_it_is_named_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : FILES_NAMED)
            QTest::newRow(qPrintable(name)) << name;
    }
    void reads_each_file_where_it_is_named()
    {
        QFETCH(QString, name);
        ResourcePaths paths;
        const std::map<QString, QString*> field{{u"lagos_data.json"_s, &paths.database},
                                                {u"wards.tsv"_s, &paths.wards},
                                                {u"elections.tsv"_s, &paths.elections},
                                                {u"MANIFEST"_s, &paths.manifest},
                                                {u"vantrel.ini"_s, &paths.ini}};
        *field.at(name) = shipped_path(name);
        const AppFixture fx({}, {}, paths); // an empty resource folder
        const VantrelApp& app = *fx.app;
        const std::map<QString, bool> read{{u"lagos_data.json"_s, app.database_error.isEmpty()},
                                           {u"wards.tsv"_s, app.ward_seats.ok()},
                                           {u"elections.tsv"_s, app.elections.ok()},
                                           {u"MANIFEST"_s, app.data_updates->in_use().shipped.has_value()},
                                           {u"vantrel.ini"_s, !app.SECRET_CIPHER_KEY.isEmpty()}};
        for (const QString& file : FILES_NAMED)
            QVERIFY2(read.at(file) == (file == name), qPrintable(file));
        if (name == u"lagos_data.json"_s)
            QVERIFY(!app.unit_card_text(u"24/17/01/001"_s, false).isEmpty());
    }

    void one_tip_window_at_a_time()
    {
        QWidget owner;
        ToolTip tip(&owner);
        tip.hide(); // nothing shown: nothing happens
        QVERIFY(!tip.tipwindow);
        tip.show(u"first"_s, 100, 100);
        tip.show(u"line one\nline two"_s, 300, 200);
        QCOMPARE(tip_windows(), 1);
        QCOMPARE(tip.tipwindow->pos(), QPoint(315, 215));
        QCOMPARE(tip.label->text(), u"line one\nline two"_s);
        QCOMPARE(tip.text, u"line one\nline two"_s);
        tip.hide();
        QVERIFY(!tip.tipwindow && !tip.label);
        QCOMPARE(tip_windows(), 0);
    }

    void edit_menu_offers_what_the_field_allows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read_only");
        QTest::addColumn<QStringList>("entries");
        const QStringList all{u"Cut"_s, u"Copy"_s, u"Paste"_s, u"--"_s, u"Select All"_s};
        const QStringList read_only{u"Copy"_s, u"--"_s, u"Select All"_s};
        QTest::newRow("text view") << u"text"_s << false << all;
        QTest::newRow("read-only text view") << u"text"_s << true << read_only;
        QTest::newRow("plain text view, read-only") << u"plain"_s << true << read_only;
        QTest::newRow("entry") << u"line"_s << false << all;
        QTest::newRow("combo box") << u"combo"_s << false << all;
    }
    void edit_menu_offers_what_the_field_allows()
    {
        QFETCH(QString, kind);
        QFETCH(bool, read_only);
        QFETCH(QStringList, entries);

        QMainWindow window; // the application object installs the menu application-wide
        VantrelApp app(&window, std::make_shared<FakeDialogs>());
        QWidget host;
        QWidget* field = nullptr;
        QWidget* click_target = nullptr;
        if (kind == u"text"_s) {
            auto* view = new QTextEdit(u"some text"_s, &host);
            view->setReadOnly(read_only);
            field = view;
            click_target = view->viewport();
        } else if (kind == u"plain"_s) {
            auto* view = new QPlainTextEdit(u"some text"_s, &host);
            view->setReadOnly(read_only);
            field = view;
            click_target = view->viewport();
        } else if (kind == u"line"_s) {
            field = click_target = new QLineEdit(u"some text"_s, &host);
        } else {
            auto* combo = new QComboBox(&host);
            combo->setEditable(true);
            field = combo;
            click_target = combo->lineEdit();
        }
        host.resize(300, 200);
        field->resize(250, 150);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mousePress(click_target, button, {}, QPoint(5, 5));
            auto* menu =
                click_target->findChild<QMenu*>() ? click_target->findChild<QMenu*>() : field->findChild<QMenu*>();
            QVERIFY(menu);
            QCOMPARE(action_texts(menu), entries);
            QVERIFY(menu->isVisible());
            menu->close();
            QTest::mouseRelease(click_target, button, {}, QPoint(5, 5));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void select_all_in_a_text_view_puts_the_cursor_at_the_start()
    {
        QTextEdit view;
        view.setPlainText(u"one\ntwo\nthree"_s);
        view.setReadOnly(true);
        QMenu* menu = make_context_menu(&view, QPoint(0, 0));
        QVERIFY(menu);
        menu->actions().last()->trigger();
        QCOMPARE(view.textCursor().selectedText(), u"one\u2029two\u2029three"_s);
        QCOMPARE(view.textCursor().position(), 0);
        menu->close();

        QLineEdit entry(u"abc"_s);
        menu = make_context_menu(&entry, QPoint(0, 0));
        menu->actions().last()->trigger();
        QCOMPARE(entry.selectedText(), u"abc"_s);
        QCOMPARE(entry.cursorPosition(), 3);
        menu->close();

        QLabel label(u"x"_s);
        QVERIFY(!make_context_menu(&label, QPoint(0, 0)));
    }

    void wheel_delta_to_units_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("units");
        QTest::newRow("two notches away") << 240 << -2;
        QTest::newRow("one notch away") << 120 << -1;
        QTest::newRow("one notch toward") << -120 << 1;
        QTest::newRow("half notch") << -60 << 0;
        QTest::newRow("one and a half notches") << 180 << -1;
    }
    void wheel_delta_to_units()
    {
        QFETCH(int, delta);
        QFETCH(int, units);
        QCOMPARE(wheel_scroll_units(delta), units);
    }

    void wheel_scrolls_a_bound_view_one_line_per_notch()
    {
        QPlainTextEdit view;
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << QString::number(i);
        view.setPlainText(lines.join(u'\n'));
        view.resize(200, 100);
        bind_mouse_scroll(&view);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto wheel = [&](int delta) {
            QWheelEvent event(QPointF(10, 10), view.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                              QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view.viewport(), &event);
        };
        wheel(-120);
        QCOMPARE(view.verticalScrollBar()->value(), 1);
        wheel(-240);
        QCOMPARE(view.verticalScrollBar()->value(), 3);
        wheel(60);
        QCOMPARE(view.verticalScrollBar()->value(), 3);
        wheel(60); // two halves make a notch
        QCOMPARE(view.verticalScrollBar()->value(), 2);
    }

    void scrollable_frame_scrolls_a_tenth_per_notch_from_anywhere()
    {
        QWidget window;
        auto* frame = new ScrollableFrame(&window);
        auto* content = new QWidget;
        content->setFixedSize(300, 2000);
        frame->scrollable_frame->layout()->addWidget(content);
        frame->resize(320, 400);
        auto* elsewhere = new QLineEdit(&window);
        elsewhere->move(0, 410);
        window.resize(340, 450);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(frame->scrollable_frame->size(), QSize(300, 2000)); // natural size, not stretched
        QScrollBar* bar = frame->canvas->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        QWheelEvent event(QPointF(5, 5), elsewhere->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(elsewhere, &event);
        QCOMPARE(bar->value(), frame->canvas->viewport()->height() / 10);
    }

    // Two notches with the same time stamp and delta are two notches, wherever they land; a notch that one widget
    // passes to its parent, or a view to its scroll bar, is still one.
    void scrollable_frame_counts_every_notch_once_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("entry, passed up to the window") << u"entry"_s;
        QTest::newRow("label in a frame, passed up twice") << u"label"_s;
        QTest::newRow("text view, handed to its scroll bar") << u"text view"_s;
        QTest::newRow("the canvas itself") << u"canvas"_s;
    }
    void scrollable_frame_counts_every_notch_once()
    {
        QFETCH(QString, target);
        QWidget window;
        auto* frame = new ScrollableFrame(&window);
        auto* content = new QWidget;
        content->setFixedSize(300, 4000);
        frame->scrollable_frame->layout()->addWidget(content);
        frame->resize(320, 400);
        auto* entry = new QLineEdit(&window);
        entry->move(0, 410);
        auto* box = new QFrame(&window);
        box->setGeometry(0, 440, 100, 40);
        auto* label = new QLabel(u"label"_s, box);
        auto* view = new QPlainTextEdit(&window);
        view->setGeometry(0, 490, 300, 80);
        view->setPlainText(QString(u"line\n"_s).repeated(100));
        window.resize(340, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* receiver = target == u"entry"_s       ? static_cast<QWidget*>(entry)
                            : target == u"label"_s     ? static_cast<QWidget*>(label)
                            : target == u"text view"_s ? view->viewport()
                                                       : frame->canvas->viewport();
        QScrollBar* bar = frame->canvas->verticalScrollBar();
        for (int notch = 0; notch < 2; ++notch) {
            QWheelEvent event(QPointF(5, 5), receiver->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            event.setTimestamp(1000);
            QApplication::sendEvent(receiver, &event);
        }
        QCOMPARE(bar->value(), 2 * (frame->canvas->viewport()->height() / 10));
    }

    // The wheel over the tab bar switches no tab, either way: the notch goes on to the page, which scrolls as it
    // does under any other part of the window.
    void the_wheel_over_the_tabs_scrolls_the_page_data()
    {
        QTest::addColumn<int>("delta");
        QTest::newRow("toward the user") << -120;
        QTest::newRow("away from the user") << 120;
    }
    void the_wheel_over_the_tabs_scrolls_the_page()
    {
        QFETCH(int, delta);
        CrampedWindow w;
        QVERIFY(w.show());
        QScrollBar* page = w.page->verticalScrollBar();
        page->setValue(delta < 0 ? 0 : page->maximum());
        QTabBar* tabs = w.app->nb->tabBar();
        const int before = page->value();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QWidget* took = wheel_notch(tabs, tabs->tabRect(tab).center(), delta);
            QCOMPARE(w.app->nb->currentWidget(), w.app->tab_offices);
            QCOMPARE(took, w.page->viewport());
        }
        QVERIFY(delta < 0 ? page->value() > before : page->value() < before);
    }

    // With a real wheel under X: whenever the page brings the tab bar under the resting pointer, the next notch
    // scrolls the page on; the tab stays.
    void a_page_scrolling_under_a_resting_pointer_keeps_its_tab()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("a real wheel needs an X server");
        const QString xdotool = QStandardPaths::findExecutable(u"xdotool"_s);
        if (xdotool.isEmpty())
            QSKIP("xdotool is not installed (scripts/setup installs it)");
        CrampedWindow w;
        QVERIFY(w.show());
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QScrollBar* page = w.page->verticalScrollBar();
        QTabBar* tabs = w.app->nb->tabBar();
        const QPoint rest = tabs->mapToGlobal(tabs->tabRect(0).center());
        QVERIFY(QProcess::execute(xdotool, {u"mousemove"_s, QString::number(rest.x()), QString::number(rest.y())}) ==
                0);
        // Twice: the page comes back to where the bar is under the pointer, as while it is scrolled to and fro.
        for (int round = 0; round < 2; ++round) {
            page->setValue(0);
            QTRY_VERIFY(tabs->underMouse());
            QVERIFY(QProcess::execute(xdotool, {u"click"_s, u"5"_s}) == 0);
            QTRY_VERIFY(page->value() > 0);
            QCOMPARE(w.app->nb->currentWidget(), w.app->tab_offices);
        }
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"

// The main window and the secondary windows on the screen they open on. The suite runs on a large screen, and once
// more (layout_small_screen) on a 683 x 384 one: a 1366 x 768 laptop screen with text at 200%. The windows' checks
// run a third time on a real 1366 x 768 display at a scale of 200% under a window manager (layout_window_manager),
// which gives every window a title bar. The checks that depend on the words' lengths run in every interface
// language, the program started in it as from the system's locale.
#include "access/language.h"
#include "app/vantrel_app.h"
#include "find/representatives_panel.h"
#include "find/unit_strip.h"
#include "registry/registry_tree_model.h"
#include "support/fake_dialogs.h"
#include "support/languages.h"
#include "widgets/dialogs.h"
#include "widgets/window_placement.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString UNIT_CODE = u"24/01/01/001"_s;

// Whether `widget` can be seen whole, or as much of it as the window's view holds, once the window's contents are
// scrolled to it (when they scroll at all).
bool reachable(QMainWindow& window, QWidget* widget)
{
    auto* scroller = window.findChild<QScrollArea*>(u"window_scroller"_s);
    QWidget* view = scroller ? scroller->viewport() : window.centralWidget();
    if (scroller) {
        QWidget* contents = scroller->widget();
        const QRect place(widget->mapTo(contents, QPoint(0, 0)), widget->size());
        if (!contents->rect().contains(place))
            return false;
        const QSize seen = place.size().boundedTo(scroller->viewport()->size());
        scroller->ensureVisible(place.x() + seen.width() / 2, place.y() + seen.height() / 2, (seen.width() + 1) / 2,
                                (seen.height() + 1) / 2);
    }
    const QRect shown(widget->mapTo(view, QPoint(0, 0)), widget->size().boundedTo(view->size()));
    return view->rect().contains(shown);
}

// Shows `window` and waits until it is on the screen and, under a window manager, framed: the windows it owns take
// its frame for theirs until they have their own.
bool show_framed(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    // Without a window manager (layout_window_manager runs under one) there is no frame to wait for.
    if (qEnvironmentVariableIsSet("VANTREL_WINDOW_MANAGER"))
        (void)QTest::qWaitFor([window] { return !window->windowHandle()->frameMargins().isNull(); }, 1000);
    return true;
}

// The interface in `code` until the guard goes, English again after.
auto speaking(const QString& code)
{
    if (!use_language(code))
        qFatal("no catalogue for %s", qPrintable(code));
    return qScopeGuard([] { use_language(u"en"_s); });
}

QString where(const QWidget* window)
{
    const QRect framed = window->frameGeometry();
    const QRect available = window->screen()->availableGeometry();
    return u"%1: %2 x %3 at %4, %5 on %6 x %7"_s.arg(window->windowTitle())
        .arg(framed.width())
        .arg(framed.height())
        .arg(framed.x())
        .arg(framed.y())
        .arg(available.width())
        .arg(available.height());
}

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void fit_within_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("fitted");
        const QRect laptop_at_200(0, 0, 683, 384);
        const QMargins title_bar(1, 15, 1, 1);
        QTest::newRow("fits: unchanged") << QRect(100, 50, 400, 300) << laptop_at_200 << QMargins()
                                         << QRect(100, 50, 400, 300);
        QTest::newRow("too tall: as tall as the area")
            << QRect(141, 2, 400, 380) << laptop_at_200 << title_bar << QRect(141, 15, 400, 368);
        QTest::newRow("title bar above the screen: moved down")
            << QRect(100, 5, 300, 200) << laptop_at_200 << title_bar << QRect(100, 15, 300, 200);
        QTest::newRow("too wide and high: the whole area")
            << QRect(-9, -108, 700, 600) << laptop_at_200 << title_bar << QRect(1, 15, 681, 368);
        QTest::newRow("off the right edge: moved left")
            << QRect(600, 100, 200, 100) << laptop_at_200 << QMargins() << QRect(483, 100, 200, 100);
        QTest::newRow("second screen, under a top panel")
            << QRect(1900, 0, 500, 500) << QRect(1920, 27, 1280, 997) << title_bar << QRect(1921, 42, 500, 500);
    }
    void fit_within()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, available);
        QFETCH(QMargins, frame);
        QFETCH(QRect, fitted);
        QCOMPARE(::fit_within(wanted, available, frame), fitted);
    }

    // Whatever the screen and the language: the window opens within it, its header shows the whole title, and every
    // control of every tab can be brought into view; it scrolls at most up and down, never sideways as well.
    void main_window_reaches_everything_on_its_screen_data() { add_language_rows(); }
    void main_window_reaches_everything_on_its_screen()
    {
        QFETCH(QString, language);
        const auto english_after = speaking(language);
        QMainWindow window;
        VantrelApp app(&window, std::make_shared<FakeDialogs>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(app.open_unit(UNIT_CODE));
        QTRY_VERIFY2(window.screen()->availableGeometry().contains(window.frameGeometry()), qPrintable(where(&window)));

        auto* title = window.findChild<QLabel*>(u"header_title"_s);
        QVERIFY(title);
        QVERIFY(title->height() >= title->sizeHint().height());
        QVERIFY(title->width() >= title->sizeHint().width());
        QVERIFY(app.header->height() >= title->sizeHint().height());

        QList<QWidget*> registry{app.settings_btn, app.find_edit, app.tree, app.unit_strip, app.representatives_panel};
        for (QPushButton* button : app.representatives_panel->findChildren<QPushButton*>())
            registry << button;
        const QList<std::pair<QWidget*, QList<QWidget*>>> tabs{
            {app.tab_reg, registry},
            {app.tab_offices, QList<QWidget*>(app.office_btns.begin(), app.office_btns.end())},
            {app.tab_search, QList<QWidget*>{app.ent, app.txt}},
        };
        for (const auto& [tab, controls] : tabs) {
            app.nb->setCurrentWidget(tab);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (QWidget* control : controls)
                QVERIFY2(reachable(window, control),
                         qPrintable(u"%1 %2"_s.arg(QString::fromLatin1(control->metaObject()->className()),
                                                   control->objectName() + control->accessibleName())));
        }
        if (auto* scroller = window.findChild<QScrollArea*>(u"window_scroller"_s))
            QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
    }

    // However short the window, the seats and the search results show a few lines at once, not two or three.
    void lists_keep_a_few_lines_data() { add_language_rows(); }
    void lists_keep_a_few_lines()
    {
        QFETCH(QString, language);
        const auto english_after = speaking(language);
        QMainWindow window;
        VantrelApp app(&window, std::make_shared<FakeDialogs>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(app.open_unit(UNIT_CODE));
        auto* seats = app.representatives_panel->findChild<QScrollArea*>();
        QVERIFY(seats);
        QVERIFY(seats->viewport()->height() >= 6 * app.representatives_panel->fontMetrics().lineSpacing());
        app.nb->setCurrentWidget(app.tab_search);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(app.txt->viewport()->height() >= 8 * app.txt->fontMetrics().lineSpacing());
    }

    // The panel sits beside the tree where the window is wide enough for both; on a 1366 x 768 screen with text at
    // 200% it goes under the tree, at the tree's width, and comes back beside it when the window widens again.
    void panel_goes_under_the_tree_when_narrow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("beside");
        const QList<std::tuple<const char*, QSize, bool>> sizes{
            {"1366 x 768 at 200%", QSize(683, 360), false},
            {"the first size", QSize(1100, 850), true},
            {"1366 x 768 under a window manager", QSize(1100, 737), true},
            {"1024 x 600", QSize(1024, 570), true},
            {"half a 1366 x 768 screen", QSize(683, 738), false},
        };
        for (const InterfaceLanguage& language : interface_languages())
            for (const auto& [name, size, beside] : sizes)
                QTest::addRow("%s, %s", name, language_row_name(language.code).constData())
                    << language.code << size << beside;
    }
    void panel_goes_under_the_tree_when_narrow()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, beside);
        const auto english_after = speaking(language);
        QMainWindow window;
        VantrelApp app(&window, std::make_shared<FakeDialogs>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(app.open_unit(UNIT_CODE));
        const auto check = [&app](bool expect_beside) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const QRect tree = app.tree->geometry();
            const QRect panel = app.representatives_panel->geometry();
            if (expect_beside)
                return panel.left() > tree.right() && panel.top() == tree.top();
            return panel.top() > tree.bottom() && panel.width() == tree.width();
        };
        window.resize(size);
        QVERIFY(check(beside));
        // The card's buttons: in one row where the panel is wide enough for them (under the tree, always), else two
        // by two.
        const QList<QPushButton*> buttons = app.representatives_panel->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 5);
        for (qsizetype i = 0; i < buttons.size(); ++i)
            for (qsizetype j = i + 1; j < buttons.size(); ++j)
                QVERIFY(!buttons[i]->geometry().intersects(buttons[j]->geometry()));
        if (!beside)
            QCOMPARE(buttons[4]->y(), buttons[0]->y());
        for (QPushButton* button : buttons)
            QVERIFY(button->width() >= button->sizeHint().width());

        window.resize(beside ? QSize(683, 360) : QSize(1100, 850));
        QVERIFY(check(!beside));
        window.resize(size);
        QVERIFY(check(beside));
    }

    // The category buttons take as many rows as the window's width needs, each whole and inside the bar: in English
    // one row at the first width, in every language more where the window is narrow.
    void office_buttons_wrap_when_narrow_data() { add_language_rows(); }
    void office_buttons_wrap_when_narrow()
    {
        QFETCH(QString, language);
        const auto english_after = speaking(language);
        QMainWindow window;
        VantrelApp app(&window, std::make_shared<FakeDialogs>());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        app.nb->setCurrentWidget(app.tab_offices);
        QList<qsizetype> row_counts;
        for (const int width : {1100, 400, 1100}) {
            window.resize(width, 600);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QWidget* bar = app.office_btns.first()->parentWidget();
            QSet<int> rows;
            for (QPushButton* button : app.office_btns) {
                QVERIFY(bar->rect().contains(button->geometry()));
                QVERIFY(button->size() == button->sizeHint());
                rows.insert(button->y());
            }
            row_counts << rows.size();
        }
        QVERIFY2(row_counts[1] > row_counts[0] && row_counts[2] == row_counts[0],
                 qPrintable(u"%1, %2, %3 rows"_s.arg(row_counts[0]).arg(row_counts[1]).arg(row_counts[2])));
        if (language == u"en"_s)
            QCOMPARE(row_counts[0], 1);
    }

    // Settings, the recovery centre, the note editor and the export view open whole within the screen's available
    // area; what they hold can be scrolled to.
    void secondary_windows_fit_the_screen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const InterfaceLanguage& language : interface_languages())
            for (const char* window : {"settings", "recovery", "note editor", "export"})
                QTest::addRow("%s, %s", window, language_row_name(language.code).constData())
                    << language.code << QString::fromLatin1(window);
    }
    void secondary_windows_fit_the_screen()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        const auto english_after = speaking(language);
        QMainWindow main_window;
        VantrelApp app(&main_window, std::make_shared<FakeDialogs>());
        QVERIFY(show_framed(&main_window));
        app.user_notes[u"Agege"_s] = u"A note"_s;
        app.locker_encrypted_sequence = QString(120, u'A');
        const QWidgetList before = QApplication::topLevelWidgets();
        if (window == u"settings"_s)
            app.open_settings();
        else if (window == u"recovery"_s)
            app.recover_password();
        else if (window == u"note editor"_s)
            app.open_note_editor(app.tree_model->index(0, 0));
        else
            app.export_notes();
        // The one window that opened, whatever its title says in this language.
        QWidgetList opened_now;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w))
                opened_now << w;
        QCOMPARE(opened_now.size(), 1);
        QWidget* opened = opened_now.first();
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        const QRect available = opened->screen()->availableGeometry();
        QTRY_VERIFY2(available.contains(opened->frameGeometry()), qPrintable(where(opened)));
        for (QWidget* control : opened->findChildren<QWidget*>()) {
            if (!qobject_cast<QPushButton*>(control) && !qobject_cast<QLineEdit*>(control) &&
                !qobject_cast<QComboBox*>(control))
                continue;
            if (!control->isVisibleTo(opened) || qobject_cast<QComboBox*>(control->parentWidget()))
                continue;
            auto* scroller = opened->findChild<QScrollArea*>(u"window_scroller"_s);
            if (!scroller) {
                QVERIFY2(opened->rect().contains(QRect(control->mapTo(opened, QPoint(0, 0)), control->size())),
                         qPrintable(control->objectName()));
                continue;
            }
            const QPoint at = control->mapTo(scroller->widget(), QPoint(0, 0));
            scroller->ensureVisible(at.x(), at.y(), 0, 0);
            QVERIFY(
                scroller->viewport()->rect().contains(QRect(control->mapTo(scroller->viewport(), QPoint(0, 0)),
                                                            control->size().boundedTo(scroller->viewport()->size()))));
        }
        opened->close();
    }

    // A message longer than the screen is tall scrolls inside its box, which stays within the screen.
    void a_long_message_scrolls_inside_its_box()
    {
        QWidget owner;
        QVERIFY(show_framed(&owner));
        QStringList lines;
        for (int i = 1; i <= 120; ++i)
            lines << u"Line %1 of a long message, as long as the credits' longest lines are: something to read"_s.arg(
                i);
        const auto box = make_message_box(&owner, BoxKind::Info, u"Copyright & Credits"_s, lines.join(u'\n'));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QTRY_VERIFY2(box->screen()->availableGeometry().contains(box->frameGeometry()), qPrintable(where(box.get())));
        auto* text = box->findChild<QLabel*>(u"qt_msgbox_label"_s);
        QVERIFY(text);
        auto* scroller = qobject_cast<QScrollArea*>(text->parentWidget()->parentWidget());
        QVERIFY(scroller);
        QVERIFY(scroller->verticalScrollBar()->maximum() > 0);
        QTRY_COMPARE(scroller->horizontalScrollBar()->maximum(), 0);
        // Laid out again (as on a change of language), the text still wraps.
        QCoreApplication::postEvent(box.get(), new QEvent(QEvent::LayoutRequest));
        QCoreApplication::sendPostedEvents(box.get(), QEvent::LayoutRequest);
        QCOMPARE(scroller->horizontalScrollBar()->maximum(), 0);
        QVERIFY(box->screen()->availableGeometry().contains(box->frameGeometry()));
        box->close();
    }

    // The prompts and file dialogs of the toolkit open no larger than the screen.
    void dialogs_fit_the_screen()
    {
        QWidget owner;
        QVERIFY(show_framed(&owner));
        const auto prompt = make_password_prompt(&owner, u"Set Password"_s,
                                                 u"Enter new global password:\n\nRULES:\n- Maximum 6 characters\n"
                                                 "- Only numbers and letters (no symbols or spaces)"_s);
        const auto files = make_file_dialog(&owner, true, u"txt"_s, u"Text Files (*.txt)"_s);
        files->setOption(QFileDialog::DontUseNativeDialog);
        files->resize(5000, 5000);
        for (QDialog* dialog : std::initializer_list<QDialog*>{prompt.get(), files.get()}) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QVERIFY2(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()),
                     qPrintable(where(dialog)));
            dialog->close();
        }
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"

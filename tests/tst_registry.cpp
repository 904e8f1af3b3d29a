#include "access/language.h"
#include "app/vantrel_app.h"
#include "find/find_bar.h"
#include "find/representatives_panel.h"
#include "registry/registry_row_delegate.h"
#include "registry/row_pictures.h"
#include "support/app_fixture.h"
#include "widgets/plain_header.h"
#include "widgets/tool_tip.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

using namespace Qt::Literals::StringLiterals;

namespace {

// A small database: LGA names that the loader maps (and one it cannot, which becomes "Other LGAs"), wards whose
// names differ only in case or lie on either side of U+FFFF, units out of alphabetical order, and one ward large
// enough to push the later LGAs below the fold.
QByteArray fixture_json()
{
    QJsonArray records;
    const auto add = [&records](const QString& lga, const QString& ward, const QString& unit) {
        records.append(QJsonObject{{u"lga_name"_s, lga}, {u"ward_name"_s, ward}, {u"pu_name"_s, unit}});
    };
    add(u"EPE"_s, u"Epetedo"_s, u"Zed School"_s);
    add(u"EPE"_s, u"Epetedo"_s, u"Alpha School"_s);
    add(u"EPE"_s, u"abomiti"_s, u"Small Unit"_s);
    add(u"EPE"_s, u"Abomiti"_s, u"Capital Unit"_s);
    add(u"Lagos Island"_s, u"Epetedo"_s, u"Island Unit"_s);
    add(u"Apapa"_s, u"Sari"_s, u"Sari Unit"_s);
    add(u"Apapa"_s, u"Apapa III"_s, u"Unit Three"_s);
    add(u"Apapa"_s, u"Apapa I"_s, u"Unit One"_s);
    add(u"Apapa"_s, u"Apapa II"_s, u"Unit Two"_s);
    add(u"Nowhere Town"_s, u"\U0001D400 Ward"_s, u"Far Unit 1"_s);
    add(u"Nowhere Town"_s, u"\uFF21 Ward"_s, u"Far Unit 2"_s);
    add(u"Nowhere Town"_s, u"Far Ward"_s, u"Far Unit 3"_s);
    for (int i = 1; i <= 100; ++i)
        add(u"Agege"_s, u"Keke"_s, u"Keke Unit %1"_s.arg(i));
    return QJsonDocument(records).toJson();
}

QString text_of(const QModelIndex& index)
{
    return index.data(Qt::DisplayRole).toString();
}

QString path_of(QModelIndex index)
{
    QStringList parts;
    for (; index.isValid(); index = index.parent())
        parts.prepend(text_of(index));
    return parts.join(u" > "_s);
}

QStringList child_texts(const QAbstractItemModel* model, const QModelIndex& parent)
{
    QStringList texts;
    for (int i = 0; i < model->rowCount(parent); ++i)
        texts << text_of(model->index(i, 0, parent));
    return texts;
}

// The row reached by following display texts from the top.
QModelIndex find_row(const QAbstractItemModel* model, const QStringList& texts)
{
    QModelIndex parent;
    for (const QString& text : texts) {
        QModelIndex found;
        for (int i = 0; i < model->rowCount(parent) && !found.isValid(); ++i)
            if (text_of(model->index(i, 0, parent)) == text)
                found = model->index(i, 0, parent);
        if (!found.isValid())
            return {};
        parent = found;
    }
    return parent;
}

// Opens the rows above `index` so that it is drawn, and returns its centre in viewport coordinates.
QPoint reveal(QTreeView* tree, const QModelIndex& index)
{
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
        tree->expand(up);
    tree->scrollTo(index);
    return tree->visualRect(index).center();
}

// Paths of the LGA and ward rows of the tree, in tree order, that satisfy `keep`.
template <class Keep> QStringList tree_rows(const QTreeView* tree, Keep keep)
{
    QStringList rows;
    const QAbstractItemModel* model = tree->model();
    const auto visit = [&](const auto& self, const QModelIndex& parent) -> void {
        for (int i = 0; i < model->rowCount(parent); ++i) {
            const QModelIndex row = model->index(i, 0, parent);
            if (keep(row))
                rows << path_of(row);
            self(self, row);
        }
    };
    visit(visit, {});
    return rows;
}

QList<QMenu*> visible_menus()
{
    QList<QMenu*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
            found << menu;
    return found;
}

const QString EPE = u"\U0001F4C2 Epe"_s;
const QString EPETEDO = u"\U0001F4CD Epetedo"_s;
const QString AGEGE = u"\U0001F4C2 Agege"_s;
const QString KEKE = u"\U0001F4CD Keke"_s;
const QString APAPA = u"\U0001F4C2 Apapa"_s;
const QString LAGOS_ISLAND = u"\U0001F4C2 Lagos Island"_s;
const QString OTHER = u"\U0001F4C2 Other LGAs"_s;
const QString BALLOT = u"\U0001F5F3\uFE0F "_s;

} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void fills_in_code_point_order_all_closed()
    {
        AppFixture fx(fixture_json());
        const QAbstractItemModel* model = fx.app->tree->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), u"Lagos Hierarchy (LGA > Ward > PU)"_s);

        QStringList lgas;
        for (const char* name :
             {"Agege",      "Ajeromi/Ifelodun", "Alimosho",       "Amuwo-Odofin", "Apapa", "Badagry",
              "Epe",        "Eti-Osa",          "Ibeju/Lekki",    "Ifako-Ijaye",  "Ikeja", "Ikorodu",
              "Kosofe",     "Lagos Island",     "Lagos Mainland", "Mushin",       "Ojo",   "Oshodi/Isolo",
              "Other LGAs", "Somolu",           "Surulere"})
            lgas << u"\U0001F4C2 "_s + QString::fromUtf8(name);
        QCOMPARE(child_texts(model, {}), lgas);

        const QModelIndex epe = find_row(model, {EPE});
        QCOMPARE(child_texts(model, epe), (QStringList{u"\U0001F4CD Abomiti"_s, EPETEDO, u"\U0001F4CD abomiti"_s}));
        // U+FF21 comes before U+1D400 by code point, though not by UTF-16 unit.
        QCOMPARE(child_texts(model, find_row(model, {OTHER})),
                 (QStringList{u"\U0001F4CD Far Ward"_s, u"\U0001F4CD \uFF21 Ward"_s, u"\U0001F4CD \U0001D400 Ward"_s}));
        const QModelIndex epetedo = find_row(model, {EPE, EPETEDO});
        QCOMPARE(child_texts(model, epetedo), (QStringList{BALLOT + u"Zed School"_s, BALLOT + u"Alpha School"_s}));

        QCOMPARE(epe.data(Qt::UserRole).toString(), u"LGA"_s);
        QCOMPARE(epetedo.data(Qt::UserRole).toString(), u"WARD"_s);
        QCOMPARE(model->index(0, 0, epetedo).data(Qt::UserRole).toString(), u"PU"_s);
        QCOMPARE(tree_rows(fx.app->tree, [&](const QModelIndex& i) { return fx.app->tree->isExpanded(i); }),
                 QStringList());
    }

    // A database that cannot be read leaves twenty empty LGAs: the tab says so once, first, and why, in the
    // interface's language; a whole database says nothing.
    void a_database_that_cannot_be_read_is_said_first_data()
    {
        QTest::addColumn<QByteArray>("database");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << QByteArray() << u"No such file or directory"_s;
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + fixture_json() << u"byte-order mark"_s;
        QTest::newRow("cut short") << fixture_json().left(300) << u"cut short"_s;
        QTest::newRow("whole") << fixture_json() << QString();
    }
    void a_database_that_cannot_be_read_is_said_first()
    {
        QFETCH(QByteArray, database);
        QFETCH(QString, why);
        AppFixture fx(database);
        QVERIFY(fx.show());
        auto* problem = fx.app->tab_reg->findChild<QLabel*>(u"database_problem"_s);
        if (why.isEmpty()) {
            QVERIFY(!problem);
            QVERIFY(fx.app->database_error.isEmpty());
            return;
        }
        QVERIFY(problem && problem->isVisible());
        QVERIFY2(problem->text().startsWith(u"The polling-unit database could not be read"_s) &&
                     problem->text().contains(u"lagos_data.json: "_s) && problem->text().contains(why),
                 qPrintable(problem->text()));
        // Above the find bar and the tree.
        const auto top = [&fx](QWidget* widget) { return widget->mapTo(fx.app->tab_reg, QPoint(0, 0)).y(); };
        QVERIFY(top(problem) < top(fx.app->find_bar));
        QVERIFY(top(fx.app->find_bar) < top(fx.app->tree));
        // The panel blames the database, not the ward table.
        fx.app->tree->setCurrentIndex(fx.app->tree->model()->index(0, 0));
        const QString panel = fx.app->representatives_panel->shown_text();
        QVERIFY2(panel.contains(u"the polling-unit database could not be read"_s), qPrintable(panel));

        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QVERIFY(use_language(u"yo"_s));
        QTRY_VERIFY2(problem->text().startsWith(u"A kò lè ka"_s), qPrintable(problem->text()));
        QVERIFY(problem->text().contains(why));
    }

    // Started in Yoruba, the tab gives the loader's reason in Yoruba too, not English inside a Yoruba sentence.
    void a_database_that_cannot_be_read_says_why_in_the_voters_language_data()
    {
        QTest::addColumn<QByteArray>("database");
        QTest::addColumn<QString>("why");     // in Yoruba
        QTest::addColumn<QString>("english"); // the same in English, which must not show
        QTest::newRow("missing") << QByteArray() << u"lagos_data.json: a kò lè kà á ("_s << u"cannot be read"_s;
        QTest::newRow("empty") << QByteArray("") << u"lagos_data.json: fáìlì náà ṣófo"_s << u"is empty"_s;
        QTest::newRow("cut short") << fixture_json().left(300) << u"a ti gé e kúrú"_s << u"cut short"_s;
        QTest::newRow("not a list") << QByteArray("{}") << u"kì í ṣe àtòjọ àwọn ibùdó ìdìbò ní JSON"_s
                                    << u"not a JSON list"_s;
    }
    void a_database_that_cannot_be_read_says_why_in_the_voters_language()
    {
        QFETCH(QByteArray, database);
        QFETCH(QString, why);
        QFETCH(QString, english);
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QVERIFY(use_language(u"yo"_s));
        AppFixture fx(database);
        QVERIFY(fx.show());
        auto* problem = fx.app->tab_reg->findChild<QLabel*>(u"database_problem"_s);
        QVERIFY(problem);
        const QString text = problem->text();
        QVERIFY2(text.startsWith(u"A kò lè ka"_s) && text.contains(why) && !text.contains(english), qPrintable(text));
    }

    // The rows' pictures drawn on the loading thread are the ones shown, asked for once, and only when they are of
    // the view's font; otherwise the delegate draws its own.
    void rows_show_the_pictures_drawn_before_the_view_data()
    {
        QTest::addColumn<bool>("same_font");
        QTest::newRow("the view's font") << true;
        QTest::newRow("another font") << false;
    }
    void rows_show_the_pictures_drawn_before_the_view()
    {
        QFETCH(bool, same_font);
        struct Rows : RegistryRowDelegate
        {
            using RegistryRowDelegate::initStyleOption;
            using RegistryRowDelegate::RegistryRowDelegate;
        };
        QTreeView view;
        QStandardItemModel model;
        model.appendRow(new QStandardItem(APAPA));
        view.setModel(&model);
        Rows rows;
        QFont drawn_for = view.font();
        if (!same_font)
            drawn_for.setPointSize(drawn_for.pointSize() + 7);
        RowPicture marked{QImage(7, 9, QImage::Format_ARGB32_Premultiplied), QSize(7, 9)};
        marked.image.fill(Qt::red);
        int asked = 0;
        rows.take_first_pictures([&] {
            ++asked;
            return RowPictures{drawn_for.key(), view.devicePixelRatioF(), {{u"\U0001F4C2"_s, marked}}};
        });
        for (int i = 0; i < 2; ++i) {
            QStyleOptionViewItem option;
            option.initFrom(view.viewport());
            option.widget = view.viewport();
            option.font = view.font();
            rows.initStyleOption(&option, model.index(0, 0));
            QCOMPARE(option.text, u"Apapa"_s);
            const QColor centre = option.icon.pixmap(option.decorationSize).toImage().pixelColor(3, 4);
            QCOMPARE(option.decorationSize == QSize(7, 9) && centre == Qt::red, same_font);
        }
        QCOMPARE(asked, 1);
    }

    // The tree's header is set up as QTreeView's own and measures its section in the face it draws it with, not in
    // the bold one a highlighted section would need (which is then not loaded at start); with highlighting on it
    // measures as Qt does.
    void header_measures_in_its_own_face()
    {
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({u"Lagos Hierarchy (LGA > Ward > PU)"_s});
        QTreeView with_qt_header;
        QTreeView with_plain_header;
        auto* plain = new PlainHeader(&with_plain_header);
        with_plain_header.setHeader(plain);
        for (QTreeView* view : {&with_qt_header, &with_plain_header})
            view->setModel(&model);
        QHeaderView* qt_header = with_qt_header.header();
        QCOMPARE(plain->defaultAlignment(), qt_header->defaultAlignment());
        QCOMPARE(plain->sectionsMovable(), qt_header->sectionsMovable());
        QCOMPARE(plain->stretchLastSection(), qt_header->stretchLastSection());
        QFont bold = plain->font();
        bold.setBold(true);
        const QString label = model.headerData(0, Qt::Horizontal).toString();
        QVERIFY(QFontMetrics(bold).horizontalAdvance(label) > plain->fontMetrics().horizontalAdvance(label));
        QCOMPARE(plain->sectionSizeHint(0) + QFontMetrics(bold).horizontalAdvance(label) -
                     plain->fontMetrics().horizontalAdvance(label),
                 qt_header->sectionSizeHint(0));
        QCOMPARE(plain->sizeHint().height(), qt_header->sizeHint().height());
        plain->setHighlightSections(true);
        QCOMPARE(plain->sectionSizeHint(0), qt_header->sectionSizeHint(0));
    }

    void hover_shows_row_summary_data()
    {
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("tip");
        QTest::newRow("LGA") << QStringList{EPE}
                             << u"Official INEC Count: 374 PUs\nDatabase Count: 4 PUs\nContains 3 Wards\n"
                                "(Long-hold to add Note)"_s;
        QTest::newRow("LGA without data, count without grouping")
            << QStringList{u"\U0001F4C2 Alimosho"_s}
            << u"Official INEC Count: 1545 PUs\nDatabase Count: 0 PUs\nContains 0 Wards\n(Long-hold to add Note)"_s;
        QTest::newRow("Other LGAs")
            << QStringList{OTHER}
            << u"Official INEC Count: N/A PUs\nDatabase Count: 3 PUs\nContains 3 Wards\n(Long-hold to add Note)"_s;
        QTest::newRow("ward") << QStringList{AGEGE, KEKE}
                              << u"Database Count: 100 Polling Units\n(Long-hold to add Note)"_s;
        QTest::newRow("unit") << QStringList{EPE, EPETEDO, BALLOT + u"Alpha School"_s}
                              << u"Double-click to capture Official Result Sheet\n(Long-hold to add Note)"_s;
    }
    void hover_shows_row_summary()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, tip);
        AppFixture fx(fixture_json());
        QVERIFY(fx.show());
        QTreeView* tree = fx.app->tree;
        const QModelIndex index = find_row(tree->model(), row);
        QVERIFY(index.isValid());
        const QPoint pos = reveal(tree, index);

        QTest::mouseMove(tree->viewport(), pos);
        QTRY_VERIFY(fx.app->tooltip->tipwindow);
        QCOMPARE(fx.app->tooltip->text, tip);
        QCOMPARE(fx.app->tooltip->tipwindow->pos(), tree->viewport()->mapToGlobal(pos) + QPoint(15, 15));

        // Every motion rebuilds the tip at the new place.
        QTest::mouseMove(tree->viewport(), pos + QPoint(7, 1));
        QTRY_COMPARE(fx.app->tooltip->tipwindow->pos(), tree->viewport()->mapToGlobal(pos) + QPoint(22, 16));
        QCOMPARE(fx.app->tooltip->text, tip);
    }

    void tip_hides_off_the_rows()
    {
        AppFixture fx(fixture_json());
        QVERIFY(fx.show());
        QTreeView* tree = fx.app->tree;
        const QModelIndex surulere = tree->model()->index(tree->model()->rowCount() - 1, 0);
        const QRect last = tree->visualRect(surulere);
        QVERIFY(last.bottom() + 10 < tree->viewport()->height());

        QTest::mouseMove(tree->viewport(), last.center());
        QTRY_VERIFY(fx.app->tooltip->tipwindow);
        QTest::mouseMove(tree->viewport(), QPoint(last.center().x(), last.bottom() + 10));
        QTRY_VERIFY(!fx.app->tooltip->tipwindow);

        QTest::mouseMove(tree->viewport(), last.center());
        QTRY_VERIFY(fx.app->tooltip->tipwindow);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(tree->viewport(), &leave);
        QVERIFY(!fx.app->tooltip->tipwindow);
    }

    void double_click_captures_only_a_first_selected_unit_data()
    {
        QTest::addColumn<QStringList>("selected_before");
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<bool>("captured");
        const QStringList unit{EPE, EPETEDO, BALLOT + u"Zed School"_s};
        const QStringList ward{EPE, EPETEDO};
        QTest::newRow("unit") << QStringList() << unit << true;
        QTest::newRow("ward") << QStringList() << ward << false;
        QTest::newRow("ward added below a selected unit") << unit << QStringList{LAGOS_ISLAND, EPETEDO} << true;
        QTest::newRow("unit added above a selected ward") << QStringList{LAGOS_ISLAND, EPETEDO} << unit << true;
        QTest::newRow("ward added above a selected unit")
            << QStringList{LAGOS_ISLAND, EPETEDO, BALLOT + u"Island Unit"_s} << ward << false;
    }
    void double_click_captures_only_a_first_selected_unit()
    {
        QFETCH(QStringList, selected_before);
        QFETCH(QStringList, clicked);
        QFETCH(bool, captured);
        AppFixture fx(fixture_json());
        QVERIFY(fx.show());
        QTreeView* tree = fx.app->tree;
        Qt::KeyboardModifiers modifiers;
        if (!selected_before.isEmpty()) {
            const QModelIndex before = find_row(tree->model(), selected_before);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, reveal(tree, before));
            QVERIFY(tree->selectionModel()->isSelected(before));
            modifiers = Qt::ControlModifier; // the double click adds its row to the selection
        }
        const QPoint pos = reveal(tree, find_row(tree->model(), clicked));

        const QDateTime earliest = QDateTime::currentDateTime().addSecs(-1);
        // Through the window, as the system delivers it: press, release, press with double click, release.
        QTest::mouseDClick(fx.window.windowHandle(), Qt::LeftButton, modifiers,
                           tree->viewport()->mapTo(&fx.window, pos));
        const QDateTime latest = QDateTime::currentDateTime().addSecs(1);

        if (!captured) {
            QCOMPARE(fx.dialogs->boxes.size(), 0);
            return;
        }
        QCOMPARE(fx.dialogs->boxes.size(), 1);
        const FakeDialogs::Box& box = fx.dialogs->boxes.first();
        QCOMPARE(box.kind, u"info"_s);
        QCOMPARE(box.title, u"Camera Module"_s);
        const QStringList lines = box.message.split(u'\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], u"\U0001F4F8 Result Captured!"_s);
        QCOMPARE(lines[1], QString());
        QVERIFY2(QRegularExpression(u"^Time: [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}$"_s)
                     .match(lines[2])
                     .hasMatch(),
                 qPrintable(lines[2]));
        const QDateTime when = QDateTime::fromString(lines[2].mid(6), u"yyyy-MM-dd HH:mm:ss"_s);
        QVERIFY2(when >= earliest.addMSecs(-earliest.time().msec()) && when <= latest, qPrintable(lines[2]));
        QCOMPARE(lines[3], u"Geo-Tag: LAT: 6.5244\u00B0 N, LONG: 3.3792\u00B0 E (Verified)"_s);
    }

    // The box depends on the selection only: a double click on the heading, with a unit selected, shows it too.
    void double_click_on_the_heading_captures_a_selected_unit_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<int>("boxes");
        QTest::newRow("unit") << QStringList{EPE, EPETEDO, BALLOT + u"Zed School"_s} << 1;
        QTest::newRow("ward") << QStringList{EPE, EPETEDO} << 0;
        QTest::newRow("nothing") << QStringList() << 0;
    }
    void double_click_on_the_heading_captures_a_selected_unit()
    {
        QFETCH(QStringList, selected);
        QFETCH(int, boxes);
        AppFixture fx(fixture_json());
        QVERIFY(fx.show());
        QTreeView* tree = fx.app->tree;
        if (!selected.isEmpty()) {
            const QModelIndex row = find_row(tree->model(), selected);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, reveal(tree, row));
            QCOMPARE(tree->selectionModel()->selectedRows(), QModelIndexList{row});
        }
        QWidget* heading = tree->header()->viewport();
        QVERIFY(heading->isVisible());
        QTest::mouseDClick(fx.window.windowHandle(), Qt::LeftButton, {},
                           heading->mapTo(&fx.window, heading->rect().center()));
        QCOMPARE(fx.dialogs->boxes.size(), boxes);
        if (boxes)
            QCOMPARE(fx.dialogs->boxes[0].title, u"Camera Module"_s);
    }

    // Only button 1 has a double click of its own: the second press of a right double click, held, is a long press.
    void held_right_double_click_opens_the_note_menu()
    {
        AppFixture fx(fixture_json());
        QVERIFY(fx.show());
        QTreeView* tree = fx.app->tree;
        const QPoint at = reveal(tree, find_row(tree->model(), {EPE, EPETEDO}));
        QWidget* viewport = tree->viewport();
        // As widgets receive a double click: press, release, then the double click in place of the second press.
        QTest::mouseClick(viewport, Qt::RightButton, {}, at);
        QTest::mouseDClick(viewport, Qt::RightButton, {}, at);
        QTRY_COMPARE_WITH_TIMEOUT(visible_menus().size(), 1, 5000); // a busy machine may fire the timer late
        QCOMPARE(visible_menus()[0]->actions().value(0)->text(), u"\U0001F4DD Add/Edit Note"_s);
        QCOMPARE(visible_menus()[0]->pos(), viewport->mapToGlobal(at));
        QTest::mouseRelease(viewport, Qt::RightButton, {}, at);
        visible_menus()[0]->close();
    }

    void jump_selects_and_opens_matches_data()
    {
        QTest::addColumn<QStringList>("targets");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("open");
        const QStringList user_opened{AGEGE, AGEGE + u" > "_s + KEKE};
        const QStringList epe_open{EPE, EPE + u" > "_s + EPETEDO, LAGOS_ISLAND, LAGOS_ISLAND + u" > "_s + EPETEDO};
        const QStringList epe_selected{EPE, EPE + u" > "_s + EPETEDO, LAGOS_ISLAND + u" > "_s + EPETEDO};
        const QString apapa_ward = APAPA + u" > \U0001F4CD Apapa "_s;

        QTest::newRow("capitals within white space")
            << QStringList{u"\u001C EPE \t"_s} << epe_selected << user_opened + epe_open;
        QTest::newRow("no match") << QStringList{u"Atlantis"_s} << QStringList() << user_opened;
        QTest::newRow("two jumps keep both open")
            << QStringList{u"Apapa"_s, u"Epe"_s} << epe_selected
            << user_opened + QStringList{APAPA, apapa_ward + u"I"_s, apapa_ward + u"II"_s, apapa_ward + u"III"_s} +
                   epe_open;
        QTest::newRow("containment reaches a longer ward name")
            << QStringList{u"Apapa II"_s} << QStringList{apapa_ward + u"II"_s, apapa_ward + u"III"_s}
            << user_opened + QStringList{APAPA, apapa_ward + u"II"_s, apapa_ward + u"III"_s};
    }
    void jump_selects_and_opens_matches()
    {
        QFETCH(QStringList, targets);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, open);
        AppFixture fx(fixture_json());
        QVERIFY(fx.show());
        VantrelApp* app = fx.app;
        QTreeView* tree = app->tree;

        // The user has opened a large ward and selected it, then moved to another tab.
        const QModelIndex keke = find_row(tree->model(), {AGEGE, KEKE});
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, reveal(tree, keke));
        tree->expand(keke);
        QVERIFY(tree->selectionModel()->isSelected(keke));
        QVERIFY(!tree->viewport()->rect().intersects(tree->visualRect(find_row(tree->model(), {EPE}))));
        app->nb->setCurrentWidget(app->tab_search);

        for (const QString& target : targets)
            app->jump_to_registry(target);

        QCOMPARE(app->nb->currentWidget(), app->tab_reg);
        QCOMPARE(tree_rows(tree, [&](const QModelIndex& i) { return tree->selectionModel()->isSelected(i); }),
                 selected);
        QCOMPARE(tree_rows(tree, [&](const QModelIndex& i) { return tree->isExpanded(i); }), open);
        if (!selected.isEmpty()) {
            const QStringList first = selected.first().split(u" > "_s);
            const QRect shown = tree->visualRect(find_row(tree->model(), first));
            QVERIFY(tree->viewport()->rect().contains(shown));
        }
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"

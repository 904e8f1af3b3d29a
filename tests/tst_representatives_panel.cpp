#include "access/keyboard_paths.h"
#include "access/language.h"
#include "app/vantrel_app.h"
#include "civic/clock.h"
#include "civic/elections.h"
#include "civic/representatives.h"
#include "civic/unit_card.h"
#include "data/reference_tables.h"
#include "data/text_rules.h"
#include "data/unit_index.h"
#include "find/ballot_section.h"
#include "find/representatives_panel.h"
#include "find/unit_strip.h"
#include "offices/office_rows.h"
#include "print/print_loader.h"
#include "registry/registry_tree_model.h"
#include "support/fake_dialogs.h"
#include "support/jump_rule.h"
#include "support/languages.h"
#include "support/pdf_pages.h"
#include "widgets/dialogs.h"
#include "widgets/link_line.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QLocale>
#include <QMainWindow>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <map>
#include <memory>

#include <csignal>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray shipped(const QString& name)
{
    QFile file(QString::fromUtf8(VANTREL_RESOURCES) + u'/' + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no shipped %s", qPrintable(name));
    return file.readAll();
}

// The window with the resource folder's files of the test's choosing: wards.tsv, elections.tsv and the database as
// shipped unless given (a null array leaves it out), and the shipped MANIFEST, named where it is.
struct Window
{
    QTemporaryDir dir;
    QMainWindow window;
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    VantrelApp* app = nullptr;

    explicit Window(const QByteArray& wards = shipped(u"wards.tsv"_s),
                    const QByteArray& elections = shipped(u"elections.tsv"_s),
                    const QByteArray& database = shipped(u"lagos_data.json"_s))
    {
        write(u"elections.tsv"_s, elections);
        write(u"lagos_data.json"_s, database);
        write(u"vantrel.ini"_s, "[recovery]\ncipher_key=TEST_KEY_0123456789_ABCDEF\n");
        write(u"wards.tsv"_s, wards);
        ResourcePaths paths;
        paths.folder = dir.path();
        // What the shipped data set says of its files: when the office holders were known.
        paths.manifest = QString::fromUtf8(VANTREL_RESOURCES) + u"/MANIFEST"_s;
        app = new VantrelApp(&window, dialogs, paths);
        window.resize(1366, 768);
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    RepresentativesPanel* panel() const { return app->representatives_panel; }

    // Selects a row as a click would: current and selected.
    void select(const QModelIndex& row) const
    {
        app->tree->selectionModel()->setCurrentIndex(row,
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    void select_unit(const QString& code) const { QVERIFY(app->open_unit(code)); }
    void select_place(const QString& lga, const QString& ward = {}) const
    {
        const QModelIndex row = app->tree_model->index_of(lga, ward);
        QVERIFY(row.isValid());
        select(row);
    }

    // A unit by its code, or else an LGA or ward row.
    void select_row(const QString& code, const QString& lga, const QString& ward) const
    {
        if (!code.isEmpty())
            select_unit(code);
        else
            select_place(lga, ward);
    }

    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : panel()->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        qFatal("no button %s", qPrintable(text));
    }

private:
    void write(const QString& name, const QByteArray& bytes)
    {
        if (bytes.isNull())
            return;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
    }
};

// The first of `lines` that no line of `shown` starts with; empty when each is there.
QString first_line_missing(const QString& shown, const QStringList& lines)
{
    const QStringList shown_lines = shown.split(u'\n');
    for (const QString& line : lines)
        if (std::none_of(shown_lines.begin(), shown_lines.end(),
                         [&line](const QString& s) { return s.startsWith(line); }))
            return line;
    return {};
}

QString selected_wards(const VantrelApp& app)
{
    QStringList out;
    for (const QModelIndex& row : app.tree->selectionModel()->selectedRows())
        out << app.tree_model->display_text(row);
    return out.join(u" | "_s);
}

// The text of a PDF, its words separated by single spaces.
QString pdf_words(const QString& path)
{
    const QString tool = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (tool.isEmpty())
        qFatal("pdftotext (poppler-utils, installed by scripts/setup) is needed");
    QProcess run;
    run.start(tool, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    if (!run.waitForFinished(30000) || run.exitCode() != 0)
        return {};
    return QString::fromUtf8(run.readAllStandardOutput()).simplified();
}

int pdf_pages(const QString& path)
{
    QProcess run;
    run.start(QStandardPaths::findExecutable(u"pdfinfo"_s), {path});
    run.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(u"Pages:"_s))
            return line.mid(6).trimmed().toInt();
    return -1;
}

void shot(QWidget* window, const char* name)
{
    const QByteArray folder = qgetenv("VANTREL_SHOTS");
    if (!folder.isEmpty())
        window->grab().save(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(name) + u".png"_s);
}

} // namespace

class TestRepresentativesPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<Window> m_window; // shared by the tests that only read and select
    RegistryModel m_raw_data;

    Window& shared()
    {
        if (!m_window) {
            m_window = std::make_unique<Window>();
            m_window->show();
        }
        return *m_window;
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_raw_data = shared().app->raw_data;
    }
    void cleanupTestCase() { m_window.reset(); }

    void the_window_loads_the_ward_table_at_once()
    {
        const Window window;
        QVERIFY2(window.app->ward_seats.ok(), qPrintable(window.app->ward_seats.error()));
        QCOMPARE(window.app->ward_seats.rows().size(), 245);
        QVERIFY(!window.app->unit_card_text(u"24/01/01/001"_s, false).isEmpty());
        QVERIFY(window.app->unit_card_text(u"24/01/01/999"_s, false).isEmpty());
        QVERIFY(window.app->unit_card_text(u"Agege"_s, true).isEmpty());
    }

    void the_panel_shows_the_seats_of_the_selected_row_data()
    {
        QTest::addColumn<QString>("code"); // a unit's code, or empty
        QTest::addColumn<QString>("lga");  // otherwise the row's LGA
        QTest::addColumn<QString>("ward"); // and ward, for a ward row
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("absent");

        QTest::newRow("unit of a split federal LGA, inferred")
            << u"24/16/08/004"_s << QString() << QString()
            << QStringList{u"24/16/08/004"_s,
                           u"Mushin \u203a MUSHIN/ATEWOLARA \u203a 54, ODUDUWA ST."_s,
                           u"Governor of Lagos State - Mr. Babajide Sanwo-Olu (APC)"_s,
                           u"Lagos West Senatorial District - Sen. Idiat Oluranti Adebule (APC)"_s,
                           u"Mushin II - Hon. Toyin Fayinka (APC) (uncertain)"_s,
                           u"House of Representatives: Mushin I or Mushin II. The commission's records place "
                           "Mushin/Atewolara in Mushin II; the offices table does not confirm it."_s,
                           u"Mushin II - To be confirmed (uncertain)"_s,
                           u"Mushin LGA - Hon. Haruna Olatunbosun Aruwe"_s,
                           u"Odi-Olowo/Ojuwoye LCDA - "_s}
            << QStringList{u"Lagos West Senatorial District - Sen. Idiat Oluranti Adebule (APC) (inferred)"_s,
                           u"Mushin LGA - Hon. Haruna Olatunbosun Aruwe (inferred)"_s};
        QTest::newRow("ward with a state seat the offices tables lack")
            << QString() << u"Ajeromi/Ifelodun"_s << u"AWODI-ORA"_s
            << QStringList{u"24/02/02"_s, u"Ajeromi/Ifelodun \u203a AWODI-ORA"_s,
                           u"Ajeromi/Ifelodun - Hon. Kalejaiye Adeboye (APC)"_s,
                           u"Ajeromi/Ifelodun I - Not in the offices table (uncertain)"_s, u"Ifelodun LCDA - "_s}
            << QStringList{u"Ajeromi/Ifelodun - Hon. Kalejaiye Adeboye (APC) (inferred)"_s};
        QTest::newRow("LGA: executive, chairman, LCDAs, district and every constituency over it")
            << QString() << u"Surulere"_s << QString()
            << QStringList{u"24/20"_s,
                           u"Lagos Central Senatorial District - Sen. Wasiu Eshinlokun-Sanni (APC)"_s,
                           u"Surulere I - Hon. Fuad Kayode Laguda (APC)"_s,
                           u"Surulere II - Hon. Lanre Okunlola (APC)"_s,
                           u"Surulere I - Hon. Olusola Elliot"_s,
                           u"Surulere II - Hon. Mosunmola Sangodara"_s,
                           u"Surulere LGA - Hon. Sulaimon Yusuf"_s,
                           u"Coker-Aguda LCDA - "_s,
                           u"Itire-Ikate LCDA - "_s,
                           u"Governor of Lagos State - Mr. Babajide Sanwo-Olu (APC)"_s}
            << QStringList{};
    }

    void the_panel_shows_the_seats_of_the_selected_row()
    {
        QFETCH(QString, code);
        QFETCH(QString, lga);
        QFETCH(QString, ward);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);

        Window& w = shared();
        w.select_row(code, lga, ward);
        const QString shown = w.panel()->shown_text();
        const QStringList shown_lines = shown.split(u'\n');
        const QString missing = first_line_missing(shown, lines);
        QVERIFY2(missing.isEmpty(), qPrintable(missing + u"\n--- shown:\n"_s + shown));
        for (const QString& line : std::as_const(absent))
            QVERIFY2(!shown_lines.contains(line) && !shown.contains(line + u'\n'), qPrintable(line));
        // The card's buttons serve a unit only.
        QCOMPARE(w.button(u"Save as PDF..."_s)->isEnabled(), !code.isEmpty());
        QCOMPARE(w.panel()->card_code(), code);
    }

    // The panel gets the width its lines need and half of any more; a drag of the divider is the user's and stays.
    void the_panel_takes_a_fair_share_of_the_width()
    {
        Window& w = shared();
        w.window.resize(1366, 768);
        QTest::qWait(50);
        QApplication::processEvents();
        const int tree_before = w.app->tree->width(), panel_before = w.panel()->width();
        const int wanted = QFontMetrics(w.panel()->font()).horizontalAdvance(u'0') * 60;
        QVERIFY2(panel_before >= wanted, qPrintable(u"%1 %2"_s.arg(panel_before).arg(wanted)));
        QVERIFY(w.panel()->isVisible());
        w.select_unit(u"24/09/11/009"_s); // the longest names of the database
        QApplication::processEvents();
        shot(&w.window, "representatives_1366");
        w.window.resize(1766, 900);
        QTest::qWait(50);
        QApplication::processEvents();
        const int panel_grew = w.panel()->width() - panel_before, tree_grew = w.app->tree->width() - tree_before;
        QVERIFY2(std::abs(panel_grew - tree_grew) <= 2 && panel_grew > 150,
                 qPrintable(u"%1 %2"_s.arg(panel_grew).arg(tree_grew)));

        auto* splitter = w.window.findChild<QSplitter*>(u"registry_splitter"_s);
        QVERIFY(splitter);
        QVERIFY(splitter->handleWidth() >= 6);
        // A drag moves the divider through the handle, as the pointer does.
        QSplitterHandle* handle = splitter->handle(1);
        const QPoint grip(handle->width() / 2, handle->height() / 2);
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + QPoint(-120, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(-120, 0));
        const int dragged = w.panel()->width();
        QVERIFY2(dragged > panel_before + panel_grew + 60, qPrintable(QString::number(dragged)));
        w.window.resize(1800, 900);
        QApplication::processEvents();
        QVERIFY(std::abs(w.panel()->width() - (dragged + 17)) <= 2);
        w.window.resize(1366, 768);
        QApplication::processEvents();
    }

    void a_seat_link_lands_on_its_office_row_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("office");
        QTest::newRow("governor") << u"24/16/08/004"_s << 0 << u"Governor of Lagos State"_s;
        QTest::newRow("senate") << u"24/16/08/004"_s << 1 << u"Lagos West Senatorial District"_s;
        QTest::newRow("federal, low in the table") << u"24/20/12/001"_s << 2 << u"Surulere II"_s;
        QTest::newRow("state assembly, far down") << u"24/20/12/001"_s << 3 << u"Surulere II"_s;
        QTest::newRow("LGA chairman") << u"24/20/12/001"_s << 4 << u"Surulere LGA"_s;
        QTest::newRow("LCDA") << u"24/20/12/001"_s << 5 << u"Itire-Ikate LCDA"_s;
    }

    void a_seat_link_lands_on_its_office_row()
    {
        QFETCH(QString, code);
        QFETCH(int, category);
        QFETCH(QString, office);

        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(code);
        QLabel* link = nullptr;
        for (QLabel* label : w.panel()->seat_links())
            if (label->text().contains(u'>' + office.toHtmlEscaped() + u" - "_s) && !link)
                link = label;
        // Federal and state seats of one LGA share their names: the first is the federal one.
        if (category == 3)
            link = w.panel()->seat_links()[w.panel()->seat_links().indexOf(link) + 1];
        QVERIFY(link);
        QVERIFY(link->isVisible());
        // A click on the link's first letters, as a user's.
        const QPoint at(link->contentsRect().left() + 4, link->contentsRect().top() + link->fontMetrics().height() / 2);
        QTest::mouseClick(link, Qt::LeftButton, {}, at);

        QCOMPARE(w.app->nb->currentWidget(), w.app->tab_offices);
        QWidget* row = office_row(*w.app, category, office);
        QVERIFY(row);
        QCOMPARE(highlighted_office_row(*w.app), row);
        QVERIFY(w.app->office_frames.at(category)->isVisible());
        QApplication::processEvents();
        // On screen inside the scrolled area.
        QWidget* viewport = w.app->container_canvas->viewport();
        const QRect on_viewport(row->mapTo(viewport, QPoint(0, 0)), row->size());
        QVERIFY2(viewport->rect().intersects(on_viewport),
                 qPrintable(u"row at %1 of %2"_s.arg(on_viewport.top()).arg(viewport->height())));
        shot(&w.window, "seat_landed");
    }

    void the_ballot_of_the_chosen_place_data()
    {
        QTest::addColumn<QString>("code"); // a unit's code, or empty
        QTest::addColumn<QString>("lga");  // otherwise the row's LGA
        QTest::addColumn<QString>("ward"); // and ward, for a ward row
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("absent");
        const QStringList both_days{
            u"2027 ballot"_s,
            u"Saturday 16 January 2027 \u2013 in 31 days"_s,
            u"Presidential and National Assembly elections"_s,
            u"  President: President of the Federal Republic of Nigeria, with the Vice "
            "President (one joint ticket)"_s,
            u"Saturday 6 February 2027 \u2013 in 52 days"_s,
            u"Governorship and State House of Assembly elections"_s,
            u"  Governor: Governor of Lagos State, with the Deputy Governor (one joint ticket)"_s,
            u"\u2022 Bring your Permanent Voter Card (PVC)."_s,
            u"LGA and LCDA chairmen and councillors are on neither ballot"_s,
            u"Dates as announced by INEC on Thursday 26 February 2026; check INEC's "
            "announcements for changes."_s};
        QTest::newRow("unit: its seats, and it is the place to vote")
            << u"24/17/01/001"_s << QString() << QString()
            << both_days + QStringList{u"  Senate: Lagos West Senatorial District"_s,
                                       u"  House of Representatives: Ojo"_s,
                                       u"  House of Assembly: Ojo I or Ojo II. The commission's records place Ojo Town "
                                       "in Ojo I; the offices table lists it under Ojo II."_s,
                                       u"\u2022 You can vote only at the polling unit where you registered; for "
                                       "voters registered here, that is 24/17/01/001."_s}
            << QStringList{u"choose a ward or unit"_s};
        QTest::newRow("ward of a split federal LGA")
            << QString() << u"Surulere"_s << u"ORILE"_s
            << both_days + QStringList{u"  House of Representatives: Surulere I or Surulere II. The commission's "
                                       "records place Orile in Surulere II; the offices table does not confirm it."_s,
                                       u"\u2022 You can vote only at the polling unit where you registered."_s}
            << QStringList{u"for voters registered here"_s, u"choose a ward or unit"_s};
        QTest::newRow("LGA whose wards differ")
            << QString() << u"Surulere"_s << QString()
            << both_days + QStringList{u"  House of Representatives: Surulere I"_s, u"    or Surulere II"_s,
                                       u"  House of Assembly: Surulere I"_s, u"    or Surulere II"_s,
                                       u"The wards of this LGA vote for different seats: choose a ward or unit for "
                                       "your own ballot."_s}
            << QStringList{};
    }
    void the_ballot_of_the_chosen_place()
    {
        QFETCH(QString, code);
        QFETCH(QString, lga);
        QFETCH(QString, ward);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);

        Window& w = shared();
        w.panel()->ballot()->set_today(QDate(2026, 12, 16));
        w.select_row(code, lga, ward);
        const QString shown = w.panel()->shown_text();
        const QString missing = first_line_missing(shown, lines);
        QVERIFY2(missing.isEmpty(), qPrintable(missing + u"\n--- shown:\n"_s + shown));
        for (const QString& text : std::as_const(absent))
            QVERIFY2(!shown.contains(text), qPrintable(text));
        QVERIFY(w.panel()->ballot()->isVisible());
        QCOMPARE(w.button(u"Add to calendar..."_s)->isEnabled(), !code.isEmpty());
        // Laid out whole, not clipped at the height of the place shown before.
        QApplication::processEvents();
        for (QLabel* label : w.panel()->ballot()->findChildren<QLabel*>())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->objectName()));
        shot(&w.window, code.isEmpty() ? "ballot_place" : "ballot_unit");
    }

    // Where the sources disagree on a seat, the panel, its tooltip, the card and the ballot say it in one plain
    // sentence, the same everywhere; a ward link that lands on the ward says so too.
    void the_panel_says_where_the_offices_table_disagrees()
    {
        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(u"24/17/01/001"_s);
        const QString seat = u"Ojo I - Hon. Olusegun Ege (uncertain)"_s;
        const QString sentence = u"House of Assembly: Ojo I or Ojo II. The commission's records place Ojo Town in Ojo "
                                 "I; the offices table lists it under Ojo II."_s;
        const QString shown = w.panel()->shown_text();
        QVERIFY2(shown.contains(seat + u'\n' + sentence + u'\n'), qPrintable(shown));
        QCOMPARE(shown.count(sentence), 2); // under the ballot's seat and under the representative's
        QVERIFY(shown.contains(u"(by LGA): every LCDA of the LGA; which of them holds the ward is not known."_s));
        QVERIFY(shown.contains(u"Seats: the ward table, from the commission's 2023 polling-unit records."_s));
        // The method behind the doubt is the data's own note, for its readers: not a voter's tooltip.
        const QString note = ward_row(w.app->ward_seats, u"24/17/01"_s)->note;
        QVERIFY(note.contains(u"ID order"_s));
        bool tooltip = false;
        for (QLabel* link : w.panel()->seat_links())
            if (link->text().contains(u">Ojo I - "_s))
                tooltip = link->toolTip().endsWith(sentence) && !link->toolTip().contains(u"ID order"_s);
        QVERIFY(tooltip);

        const QString card = w.app->unit_card_text(u"24/17/01/001"_s, false);
        QVERIFY(card.contains(u"House of Assembly: "_s + seat));
        QVERIFY(card.contains(sentence));
        QVERIFY(w.panel()->ballot()->shown_text().contains(sentence));
        if (QLabel* line = w.panel()->seat_links().size() > 5 ? w.panel()->seat_links()[5] : nullptr) {
            w.panel()->findChild<QScrollArea*>()->ensureWidgetVisible(line);
            QApplication::processEvents();
            shot(&w.window, "panel_conflict");
        }
        // The Ojo II row's ward link lands on OJO TOWN, which the ward table places under Ojo I.
        w.app->jump_to_registry(u"Ojo Town"_s);
        QVERIFY2(
            w.app->unit_strip->text().contains(
                u"OJO TOWN: the ward table places it under Ojo I; the offices table lists Ojo Town under Ojo II"_s),
            qPrintable(w.app->unit_strip->text()));
    }

    // After rows are selected out of order and the current one is deselected (a Ctrl-click), the strip, the panel
    // and the keyboard's note menu all speak of the same row: the first selected one in tree order.
    void one_chosen_row_for_the_strip_the_panel_and_the_note_menu()
    {
        Window& w = shared();
        const auto row_of = [&w](const QString& code) {
            const UnitPlace place = *unit_of_code(w.app->unit_index, code);
            return w.app->tree_model->index_of(place.lga, place.ward, place.unit_position);
        };
        QItemSelectionModel* selection = w.app->tree->selectionModel();
        const QModelIndex first = row_of(u"24/17/01/001"_s), middle = row_of(u"24/17/01/003"_s),
                          last = row_of(u"24/17/01/005"_s);
        selection->setCurrentIndex(middle, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        selection->select(last, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->select(first, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->select(middle, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        QCOMPARE(selection->currentIndex(), middle);
        QCOMPARE(w.app->keyboard_paths->chosen_row(), first);
        QCOMPARE(w.panel()->card_code(), u"24/17/01/001"_s);
        QVERIFY2(w.app->unit_strip->text().contains(u"24/17/01/001"_s), qPrintable(w.app->unit_strip->text()));
    }

    void the_lcda_the_offices_table_names_stands_alone()
    {
        Window& w = shared();
        w.select_unit(u"24/17/05/001"_s); // a unit of Iba, which the Iba LCDA row lists
        const QString shown = w.panel()->shown_text();
        QVERIFY2(shown.contains(u"Iba LCDA - Hon. Yisa Abiola Jubril (from the offices table)"_s), qPrintable(shown));
        QVERIFY(!shown.contains(u"Oto-Awori LCDA"_s));
        QVERIFY(shown.contains(u"(from the offices table): the offices table lists the ward under this LCDA."_s));
    }

    // Every sentence around the ballot's data goes through the catalogue, in every language.
    void the_ballot_speaks_the_interface_language_data() { add_language_rows(); }
    void the_ballot_speaks_the_interface_language()
    {
        Window& w = shared();
        const auto restore = qScopeGuard([&w] {
            use_language(u"en"_s);
            QApplication::processEvents();
            w.panel()->ballot()->set_today({});
        });
        w.panel()->ballot()->set_today(QDate(2026, 12, 16));
        QFETCH(QString, language);
        PseudoTranslator pseudo(language);
        use_translator(&pseudo, language);
        w.select_unit(u"24/17/01/001"_s);
        QApplication::processEvents();
        const QStringList lines = w.panel()->ballot()->shown_text().split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 12);
        for (const QString& line : lines)
            QVERIFY2(line.contains(u"[!! "_s), qPrintable(line));
    }

    // The ballot's days, on the panel and on the card, are written as the interface's language writes them: the
    // weekday and the month in its words, with the day's number and the year.
    void the_ballot_writes_its_days_in_the_interface_language_data() { add_language_rows(false); }
    void the_ballot_writes_its_days_in_the_interface_language()
    {
        QFETCH(QString, language);
        Window& w = shared();
        const auto restore = qScopeGuard([&w] {
            use_language(u"en"_s);
            QApplication::processEvents();
            w.panel()->ballot()->set_today({});
        });
        w.panel()->ballot()->set_today(QDate(2026, 12, 16));
        QVERIFY(use_language(language));
        w.select_unit(u"24/17/01/001"_s);
        QApplication::processEvents();
        const QString shown = w.panel()->ballot()->shown_text();
        const QString day = QLocale(language).toString(QDate(2027, 1, 16), u"dddd d MMMM yyyy"_s);
        QVERIFY2(shown.contains(day + u" \u2013 "_s), qPrintable(day + u"\n"_s + shown));
        QVERIFY(day.contains(u" 16 "_s) && day.endsWith(u" 2027"_s));
        for (const QString& english : {u"January"_s, u"Saturday"_s})
            QVERIFY2(!shown.contains(english), qPrintable(shown));
        QVERIFY(w.app->unit_card_text(u"24/17/01/001"_s, false).contains(day));
    }

    // A seat of the ballot leads to its row; the President, who has none, is no link.
    void a_ballot_seat_lands_on_its_office_row()
    {
        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(u"24/17/01/001"_s);
        const QList<BallotSeat>& seats = w.panel()->ballot()->shown_seats();
        QCOMPARE(seats.size(), 5);
        const QList<LinkLine*>& lines = w.panel()->ballot()->seat_lines();
        QCOMPARE(lines.size(), seats.size());
        QVERIFY(lines[0]->target().isEmpty());
        QCOMPARE(lines[0]->focusPolicy(), Qt::NoFocus);
        for (qsizetype i = 1; i < seats.size(); ++i) {
            w.app->nb->setCurrentWidget(w.app->tab_reg);
            const QString link = u"ballot:"_s + QString::number(i);
            QCOMPARE(lines[i]->target(), link);
            QVERIFY(lines[i]->text().contains(link + u'"'));
            emit lines[i]->linkActivated(link);
            QCOMPARE(w.app->nb->currentWidget(), w.app->tab_offices);
            const int category = seat_category(seats[i].seat);
            QVERIFY(office_row(*w.app, category, seats[i].office));
            QCOMPARE(highlighted_office_row(*w.app), office_row(*w.app, category, seats[i].office));
        }
        w.app->nb->setCurrentWidget(w.app->tab_reg);
    }

    // Without the calendar the ballot is one line; the seats and the card stand as they are.
    void a_missing_or_damaged_calendar_gives_one_line_data()
    {
        QTest::addColumn<QByteArray>("calendar");
        QTest::addColumn<QString>("error_part");
        QTest::newRow("missing") << QByteArray() << u"elections.tsv: cannot be read"_s;
        QTest::newRow("cut") << shipped(u"elections.tsv"_s).chopped(3) << u"line 3: the last line is cut short"_s;
    }
    void a_missing_or_damaged_calendar_gives_one_line()
    {
        QFETCH(QByteArray, calendar);
        QFETCH(QString, error_part);
        Window w(shipped(u"wards.tsv"_s), calendar);
        QVERIFY(w.show());
        w.select_unit(u"24/17/01/001"_s);
        const QString shown = w.panel()->ballot()->shown_text();
        QCOMPARE(shown.split(u'\n').size(), 2); // the title and the one line
        QVERIFY2(shown.contains(u"Election dates are missing or damaged: "_s) && shown.contains(error_part),
                 qPrintable(shown));
        QVERIFY(w.panel()->shown_text().contains(u"Ojo I - "_s));
        QVERIFY(!w.button(u"Add to calendar..."_s)->isEnabled());
        QVERIFY(w.button(u"Save as PDF..."_s)->isEnabled());
        QVERIFY(w.app->unit_card_text(u"24/17/01/001"_s, false).contains(u"Election dates are missing or damaged"_s));
    }

    void add_to_calendar_writes_the_file_or_says_why()
    {
        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(u"24/17/01/001"_s);
        QTemporaryDir out;
        const QString path = out.filePath(u"ballot.ics"_s);
        w.dialogs->file_answers.push_back(path);
        QTest::mouseClick(w.button(u"Add to calendar..."_s), Qt::LeftButton);
        QCOMPARE(w.dialogs->last_suffix, u"ics"_s);
        QVERIFY(w.dialogs->last_suggested_path.endsWith(u"/Elections at polling unit 24-17-01-001.ics"_s));
        QVERIFY(w.dialogs->boxes.isEmpty());
        QCOMPARE(w.app->unit_strip->text(), u"Election days saved to "_s + QDir::toNativeSeparators(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
        QCOMPARE(text.count("BEGIN:VEVENT"), 2);
        QVERIFY(text.contains("DTSTART;VALUE=DATE:20270116"));

        // A folder that does not exist: the box says why, and no file is left.
        const QString nowhere = out.filePath(u"no such folder/ballot.ics"_s);
        w.dialogs->file_answers.push_back(nowhere);
        QTest::mouseClick(w.button(u"Add to calendar..."_s), Qt::LeftButton);
        QCOMPARE(w.dialogs->boxes.size(), 1);
        QCOMPARE(w.dialogs->boxes[0].kind, u"error"_s);
        QVERIFY2(w.dialogs->boxes[0].message.contains(QDir::toNativeSeparators(nowhere)),
                 qPrintable(w.dialogs->boxes[0].message));
        QVERIFY(!QFile::exists(nowhere));
        w.dialogs->boxes.clear();
    }

    void official_ward_links_mend_or_say_why_data()
    {
        QTest::addColumn<QString>("official_ward");
        QTest::addColumn<QString>("counterpart");
        const WardSeats seats = load_ward_seats(QString::fromUtf8(VANTREL_RESOURCES "/wards.tsv"));
        for (const auto& [lga, wards] : OFFICIAL_WARDS)
            for (const QString& ward : wards)
                if (!jump_selects_a_row(m_raw_data, ward))
                    QTest::newRow(qPrintable(lga + u": "_s + ward)) << ward << official_ward_counterpart(seats, ward);
    }

    void official_ward_links_mend_or_say_why()
    {
        QFETCH(QString, official_ward);
        QFETCH(QString, counterpart);
        Window& w = shared();
        w.app->jump_to_registry(u"  "_s + official_ward + u" "_s);
        QCOMPARE(w.app->nb->currentWidget(), w.app->tab_reg);
        if (counterpart.isEmpty()) {
            QCOMPARE(selected_wards(*w.app), QString());
            QCOMPARE(w.app->unit_strip->text(),
                     u"No registry row matches %1; the database has no ward of that name"_s.arg(official_ward));
        } else {
            QCOMPARE(selected_wards(*w.app), RegistryTreeModel::WARD_PREFIX + counterpart);
            QVERIFY(w.app->tree->isExpanded(w.app->tree->selectionModel()->selectedRows().first().parent()));
            QVERIFY(!w.app->unit_strip->text().startsWith(u"No registry row"_s));
        }
    }

    void seventeen_links_are_mended_and_nine_cannot_be()
    {
        const WardSeats& seats = shared().app->ward_seats;
        int mended = 0, unmatched = 0;
        for (const auto& [lga, wards] : OFFICIAL_WARDS)
            for (const QString& ward : wards)
                if (!jump_selects_a_row(m_raw_data, ward))
                    ++(official_ward_counterpart(seats, ward).isEmpty() ? unmatched : mended);
        QCOMPARE(mended, 17);
        QCOMPARE(unmatched, 9);
    }

    void a_link_that_matches_keeps_the_containment_rule()
    {
        Window& w = shared();
        w.app->jump_to_registry(u"Oriade"_s); // a name the database lacks: the strip says so
        w.app->jump_to_registry(u"Apapa II"_s);
        const QStringList selected = selected_wards(*w.app).split(u" | "_s);
        QCOMPARE(selected.size(), 2);
        QVERIFY(selected[0].startsWith(u"\U0001F4CD APAPA II ("_s));
        QVERIFY(selected[1].startsWith(u"\U0001F4CD APAPA III ("_s));
        QVERIFY(!w.app->unit_strip->text().startsWith(u"No registry row"_s));
    }

    void a_missing_or_damaged_ward_table_gives_one_line_data()
    {
        QTest::addColumn<QByteArray>("wards");
        QTest::addColumn<QString>("error_part");
        const QByteArray table = shipped(u"wards.tsv"_s);
        QTest::newRow("missing") << QByteArray() << u"cannot be read"_s;
        QTest::newRow("empty") << QByteArray("") << u"the file is empty"_s;
        QTest::newRow("header only") << table.left(table.indexOf('\n') + 1) << u"no ward rows"_s;
        // Cut at a line end inside the last LGA: only the comparison with the database finds it out.
        QTest::newRow("last wards cut off")
            << table.left(table.lastIndexOf("24/20/10")) << u"has no row in the ward table"_s;
        QByteArray damaged = table;
        damaged.replace("Lagos West Senatorial District", "Lagos Wets Senatorial District");
        QTest::newRow("misspelt seat") << damaged << u"Lagos Wets"_s;
    }

    void a_missing_or_damaged_ward_table_gives_one_line()
    {
        QFETCH(QByteArray, wards);
        QFETCH(QString, error_part);
        Window w(wards);
        QVERIFY(w.show());
        const QString prefix = u"Constituency data is missing or damaged: "_s;

        // The registry is whole and works.
        QCOMPARE(w.app->tree_model->rowCount(), 20);
        QCOMPARE(w.app->raw_data.size(), m_raw_data.size());
        QVERIFY(w.app->open_unit(u"24/16/08/004"_s));
        const QStringList lines = w.panel()->shown_text().split(u'\n');
        QCOMPARE(lines.size(), 3); // code, path, and the one line
        QVERIFY2(lines.last().startsWith(prefix) && lines.last().contains(error_part), qPrintable(lines.last()));
        QVERIFY(w.panel()->seat_links().isEmpty());
        w.app->jump_to_registry(u"Epe"_s);
        QVERIFY(selected_wards(*w.app).startsWith(u"\U0001F4C2 Epe"_s));
        // The card still gives the unit, and says why it lists no seats.
        const QString card = w.app->unit_card_text(u"24/16/08/004"_s, false);
        QVERIFY(card.contains(u"54, ODUDUWA ST."_s));
        QVERIFY(card.contains(prefix));
        shot(&w.window, "representatives_damaged");
    }

    void the_card_text_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("elided");
        QTest::newRow("short names") << u"24/16/08/004"_s << false;
        QTest::newRow("longest names together") << u"24/09/11/009"_s << true;
        QTest::newRow("longest unit name, short ward") << u"24/17/06/033"_s << true;
        QTest::newRow("code in another writing") << u"24-9-11-9"_s << true;
    }

    void the_card_text()
    {
        QFETCH(QString, code);
        QFETCH(bool, elided);
        const VantrelApp& app = *shared().app;
        const UnitPlace place = *unit_of_code(app.unit_index, code);
        set_today(QDate(2026, 12, 16));
        const auto clock = qScopeGuard([] { set_today({}); });

        const QString short_text = app.unit_card_text(code, true);
        QVERIFY2(short_text.size() <= 160, qPrintable(short_text));
        QVERIFY(short_text.startsWith(place.code + u' '));
        const QString day = u". Next election day: Sat 16 Jan 2027"_s;
        QVERIFY2(short_text.endsWith(u", "_s + place.lga + day), qPrintable(short_text));
        const QString whole = place.code + u' ' + place.unit + u", "_s + place.ward + u", "_s + place.lga + day;
        QCOMPARE(short_text.contains(QChar(0x2026)), elided);
        if (!elided)
            QCOMPARE(short_text, whole);
        else // what is left of each name is its start
            QVERIFY(short_text.section(u", "_s, 0, 0).chopped(1).size() > 20);

        const QString full = app.unit_card_text(code, false);
        for (const QString& part :
             {place.code, place.unit, place.ward, place.lga, u"Made on 2026-12-16."_s, u"as known in July 2025"_s})
            QVERIFY2(full.contains(part), qPrintable(part));
        QCOMPARE(full.count(u"as known in July 2025"_s), 1); // said once, under the seats
        // As on the screen: the ballot first, the representatives after.
        const QStringList lines = full.split(u'\n');
        const qsizetype ballot_line = lines.indexOf(u"2027 ballot:"_s);
        QVERIFY2(ballot_line > 0 && ballot_line < lines.indexOf(u"Representatives:"_s), qPrintable(full));
        const QList<Seat> seats = representatives_for(app.ward_seats, place.code.left(8));
        QVERIFY(seats.size() >= 7);
        for (const Seat& seat : seats)
            QVERIFY2(full.contains(seat.office + u" - "_s + seat.occupier), qPrintable(seat.office));
        // The ballot: both days, every seat on them, and where the dates come from.
        for (const QString& part :
             {u"2027 ballot:"_s, u"Saturday 16 January 2027 \u2013 "_s, u"Saturday 6 February 2027 \u2013 "_s,
              u"Dates as announced by INEC"_s, u"- Bring your Permanent Voter Card (PVC)."_s})
            QVERIFY2(full.contains(part), qPrintable(part + u"\n"_s + full));
        const QList<BallotSeat> ballot = ballot_for(app.elections, app.ward_seats, place.code.left(8));
        QCOMPARE(ballot.size(), 5);
        for (const BallotSeat& seat : ballot)
            QVERIFY2(full.contains(u"    "_s + ballot_seat_name(seat.seat) + u": "_s + ballot_seat_text(seat)),
                     qPrintable(seat.office));
    }

    // A name of tens of thousands of characters is cut short with an ellipsis in the panel and the strip, which
    // would otherwise lay it all out on every selection; the tooltip and the card hold it whole.
    void labels_cut_a_very_long_name_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("32,000 combining marks") << u"A"_s + QString(32000, QChar(0x0301));
        QTest::newRow("a long word") << QString(5000, u'W');
        QTest::newRow("emoji across the cut") << u"A"_s + u"\U0001F5F3"_s.repeated(400);
    }
    void labels_cut_a_very_long_name()
    {
        QFETCH(QString, name);
        QByteArray database = shipped(u"lagos_data.json"_s);
        database.replace("\"pu_name\": \"54, ODUDUWA ST.\"", "\"pu_name\": \"" + name.toUtf8() + '"');
        Window w(shipped(u"wards.tsv"_s), shipped(u"elections.tsv"_s), database);
        QVERIFY(w.show());
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(u"24/16/08/004"_s);
        const auto* place = w.panel()->findChild<QLabel*>(u"representatives_place"_s);
        QVERIFY(place);
        for (const QLabel* label : {place, static_cast<const QLabel*>(w.app->unit_strip)}) {
            QVERIFY2(label->text().size() < 2 * SHOWN_NAME_LIMIT, qPrintable(label->objectName()));
            QVERIFY(label->text().contains(QChar(0x2026)));
            QVERIFY(label->toolTip().contains(name));
            // Never half a character outside the Basic Multilingual Plane.
            const QString text = label->text();
            for (qsizetype i = 0; i < text.size(); ++i)
                QCOMPARE(text[i].isHighSurrogate(), i + 1 < text.size() && text[i + 1].isLowSurrogate());
        }
        QVERIFY(w.app->unit_card_text(u"24/16/08/004"_s, false).contains(name));
    }

    void copy_buttons_copy_the_card()
    {
        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(u"24/09/11/009"_s);
        QTest::mouseClick(w.button(u"Copy short"_s), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), w.app->unit_card_text(u"24/09/11/009"_s, true));
        QCOMPARE(w.app->unit_strip->text(), u"Short card of 24/09/11/009 copied"_s);
        QTest::mouseClick(w.button(u"Copy as text"_s), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), w.app->unit_card_text(u"24/09/11/009"_s, false));
        QCOMPARE(w.app->unit_strip->text(), u"Card of 24/09/11/009 copied as text"_s);
    }

    // "Copy short" carries the next election day as the clock has it: a month before, between the two days, after
    // them (none then).
    void copy_short_carries_the_next_election_day_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("day");
        QTest::newRow("before the days") << QDate(2026, 12, 16) << u". Next election day: Sat 16 Jan 2027"_s;
        QTest::newRow("between the days") << QDate(2027, 1, 20) << u". Next election day: Sat 6 Feb 2027"_s;
        QTest::newRow("after the days") << QDate(2027, 2, 20) << QString();
    }
    void copy_short_carries_the_next_election_day()
    {
        QFETCH(QDate, today);
        QFETCH(QString, day);
        Window& w = shared();
        w.panel()->ballot()->set_today({}); // the clock's day
        set_today(today);
        const auto clock = qScopeGuard([] { set_today({}); });
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(u"24/16/08/004"_s);
        QTest::mouseClick(w.button(u"Copy short"_s), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), u"24/16/08/004 54, ODUDUWA ST., MUSHIN/ATEWOLARA, Mushin"_s + day);
    }

    void the_card_on_paper_holds_the_code_and_every_occupier_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("print");
        QTest::newRow("saved, longest names") << u"24/09/11/009"_s << false;
        QTest::newRow("saved, longest unit name") << u"24/17/06/033"_s << false;
        QTest::newRow("printed to a PDF printer") << u"24/16/08/004"_s << true;
    }

    void the_card_on_paper_holds_the_code_and_every_occupier()
    {
        QFETCH(QString, code);
        QFETCH(bool, print);
        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(code);
        QTemporaryDir out;
        const QString path = out.filePath(u"card.pdf"_s);
        // The name offered is a file name in the documents folder, the code's slashes made dashes.
        const QString offered_name = u"Polling unit "_s + QString(code).replace(u'/', u'-');
        const QString offered = QDir(documents_folder()).filePath(offered_name + u".pdf"_s);
        if (print) {
            w.dialogs->printer_prompts.clear();
            w.dialogs->print_files.push_back(path);
            QTest::mouseClick(w.button(u"Print..."_s), Qt::LeftButton);
            QCOMPARE(w.dialogs->printer_prompts.size(), 1);
            QCOMPARE(w.dialogs->printer_prompts[0].doc_name, offered_name);
            QCOMPARE(w.dialogs->printer_prompts[0].parent.data(), static_cast<QWidget*>(w.panel()));
            // With no printer but the file, the file is named already.
            if (QPrinterInfo::availablePrinterNames().isEmpty())
                QCOMPARE(w.dialogs->printer_prompts[0].offered_file, offered);
            QCOMPARE(w.app->unit_strip->text(), u"Card printed to "_s + QDir::toNativeSeparators(path));
        } else {
            w.dialogs->file_answers.push_back(path);
            QTest::mouseClick(w.button(u"Save as PDF..."_s), Qt::LeftButton);
            QCOMPARE(w.dialogs->last_suffix, u"pdf"_s);
            QCOMPARE(w.dialogs->last_suggested_path, offered);
            QCOMPARE(w.app->unit_strip->text(), u"Card saved to "_s + QDir::toNativeSeparators(path));
        }
        QVERIFY(w.dialogs->boxes.isEmpty());
        QCOMPARE(pdf_pages(path), 1);
        const QString words = pdf_words(path);
        const UnitPlace place = *unit_of_code(w.app->unit_index, code);
        QVERIFY2(words.contains(place.code), qPrintable(words));
        QVERIFY2(words.contains(place.unit.simplified()), qPrintable(words));
        QVERIFY(words.contains(u"July 2025"_s));
        for (const Seat& seat : representatives_for(w.app->ward_seats, place.code.left(8)))
            QVERIFY2(words.contains(seat.occupier.simplified()), qPrintable(seat.occupier + u"\n"_s + words));
        for (const QString& day : {u"Saturday 16 January 2027"_s, u"Saturday 6 February 2027"_s})
            QVERIFY2(words.contains(day), qPrintable(day + u"\n"_s + words));
        for (const BallotSeat& seat : ballot_for(w.app->elections, w.app->ward_seats, place.code.left(8)))
            QVERIFY2(words.contains(ballot_seat_text(seat).simplified()), qPrintable(seat.office + u"\n"_s + words));
        const QByteArray folder = qgetenv("VANTREL_SHOTS");
        if (!folder.isEmpty())
            QFile::copy(path,
                        QString::fromLocal8Bit(folder) + u"/card_"_s + QString(code).replace(u'/', u'_') + u".pdf"_s);
    }

    // Save as PDF writes A4 unless the user picks A5 or A6 among the dialog's file types; on each, in type that
    // reads well on paper, with every seat and the ballot before the representatives, and no word cut by a margin.
    void the_card_is_saved_on_the_paper_picked_data()
    {
        QTest::addColumn<int>("type"); // the file type picked; -1 picks none
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("A4 unless another is picked") << -1 << u"A4"_s << QSizeF(595, 842);
        QTest::newRow("A4") << 0 << u"A4"_s << QSizeF(595, 842);
        QTest::newRow("A5") << 1 << u"A5"_s << QSizeF(420, 595);
        QTest::newRow("A6") << 2 << u"A6"_s << QSizeF(297.6, 419.5);
    }
    void the_card_is_saved_on_the_paper_picked()
    {
        QFETCH(int, type);
        QFETCH(QString, paper);
        QFETCH(QSizeF, points);
        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        const QString code = u"24/09/11/009"_s; // the longest names of the database
        w.select_unit(code);
        QTemporaryDir out;
        const QString path = out.filePath(u"card.pdf"_s);
        w.dialogs->file_answers.push_back(path);
        if (type >= 0)
            w.dialogs->file_type_answers.push_back(type);
        QTest::mouseClick(w.button(u"Save as PDF..."_s), Qt::LeftButton);
        QVERIFY(w.dialogs->boxes.isEmpty());
        QCOMPARE(w.dialogs->last_types,
                 (QStringList{u"PDF, A4 (*.pdf)"_s, u"PDF, A5 (*.pdf)"_s, u"PDF, A6 (*.pdf)"_s}));
        if (const QByteArray folder = qgetenv("VANTREL_SHOTS"); !folder.isEmpty())
            QFile::copy(path, QString::fromLocal8Bit(folder) + u"/card_"_s + paper + u".pdf"_s);

        const QList<PdfPage> pages = pdf_pages_of(path);
        QVERIFY(!pages.isEmpty());
        for (const PdfPage& page : pages)
            QVERIFY2(qAbs(page.size.width() - points.width()) < 1 && qAbs(page.size.height() - points.height()) < 1,
                     qPrintable(u"%1 x %2"_s.arg(page.size.width()).arg(page.size.height())));
        const QString outside = word_outside_margins(pages);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));

        // Every seat and the whole ballot on paper, the ballot first, as on the screen.
        const QString words = pdf_text_of(pages);
        const UnitPlace place = *unit_of_code(w.app->unit_index, code);
        QVERIFY2(words.contains(place.unit.simplified()), qPrintable(words));
        const QList<Seat> seats = representatives_for(w.app->ward_seats, place.code.left(8));
        for (const Seat& seat : seats)
            QVERIFY2(words.contains(seat_line(seat).simplified()), qPrintable(seat.office + u"\n"_s + words));
        for (const BallotSeat& seat : ballot_for(w.app->elections, w.app->ward_seats, place.code.left(8)))
            QVERIFY2(words.contains(ballot_seat_text(seat).simplified()), qPrintable(seat.office + u"\n"_s + words));
        const qsizetype ballot = words.indexOf(u"2027 ballot"_s), representatives = words.indexOf(u"Representatives"_s);
        QVERIFY2(ballot >= 0 && ballot < representatives, qPrintable(words));

        // No word is smaller than the notes' type, and the seats are in the body's: a word's box is its font's
        // ascent and descent, a little more than its size.
        const qreal width_mm = points.width() * 25.4 / 72;
        const UnitCardType card_type = unit_card_type(width_mm);
        qreal smallest = 1e9;
        QStringList occupier_words;
        for (const Seat& seat : seats)
            occupier_words << seat.occupier.split(u' ', Qt::SkipEmptyParts);
        for (const PdfPage& page : pages)
            for (const PdfWord& word : page.words) {
                smallest = std::min(smallest, word.box.height());
                if (occupier_words.contains(word.text))
                    QVERIFY2(word.box.height() >= card_type.body_pt, qPrintable(word.text));
            }
        QVERIFY2(smallest >= card_type.note_pt, qPrintable(QString::number(smallest)));
    }

    // Print... prints on the paper the print dialog chose.
    void the_card_is_printed_on_the_paper_the_dialog_chose_data()
    {
        QTest::addColumn<int>("paper"); // a QPageSize::PageSizeId
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("A4") << int(QPageSize::A4) << QSizeF(595, 842);
        QTest::newRow("A5") << int(QPageSize::A5) << QSizeF(420, 595);
        QTest::newRow("US Letter") << int(QPageSize::Letter) << QSizeF(612, 792);
    }
    void the_card_is_printed_on_the_paper_the_dialog_chose()
    {
        QFETCH(int, paper);
        QFETCH(QSizeF, points);
        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(u"24/16/08/004"_s);
        QTemporaryDir out;
        const QString path = out.filePath(u"card.pdf"_s);
        w.dialogs->print_files.push_back(path);
        w.dialogs->print_papers.push_back(QPageSize::PageSizeId(paper));
        QTest::mouseClick(w.button(u"Print..."_s), Qt::LeftButton);
        QVERIFY(w.dialogs->boxes.isEmpty());
        const QList<PdfPage> pages = pdf_pages_of(path);
        QVERIFY(!pages.isEmpty());
        for (const PdfPage& page : pages)
            QCOMPARE(page.size, points);
        const QString outside = word_outside_margins(pages);
        QVERIFY2(outside.isEmpty(), qPrintable(outside));
    }

    // Cancelling the print dialog prints nothing and says nothing.
    void cancelling_the_print_dialog_prints_nothing()
    {
        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(u"24/16/08/004"_s);
        const QString strip = w.app->unit_strip->text();
        w.dialogs->printer_prompts.clear();
        w.dialogs->print_files.push_back(QString());
        QTest::mouseClick(w.button(u"Print..."_s), Qt::LeftButton);
        QCOMPARE(w.dialogs->printer_prompts.size(), 1);
        QVERIFY(w.dialogs->boxes.isEmpty());
        QCOMPARE(w.app->unit_strip->text(), strip);
    }

    // Without its print module, Print... says that printing is not available, and why, and Save as PDF still saves.
    void print_says_so_when_its_module_cannot_be_loaded()
    {
        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(u"24/16/08/004"_s);
        QTemporaryDir empty;
        qputenv("VANTREL_PRINT_MODULE_DIR", QFile::encodeName(empty.path()));
        const auto restore = qScopeGuard([] { qunsetenv("VANTREL_PRINT_MODULE_DIR"); });
        w.dialogs->boxes.clear();
        w.dialogs->printer_prompts.clear();
        QTest::mouseClick(w.button(u"Print..."_s), Qt::LeftButton);
        QVERIFY(w.dialogs->printer_prompts.isEmpty());
        QCOMPARE(w.dialogs->boxes.size(), 1);
        QCOMPARE(w.dialogs->boxes[0].kind, u"error"_s);
        QCOMPARE(w.dialogs->boxes[0].title, u"Print"_s);
        const QString message = w.dialogs->boxes[0].message;
        QVERIFY2(message.startsWith(u"Printing is not available"_s), qPrintable(message));
        QVERIFY2(message.contains(empty.filePath(u"libvantrel_print"_s)), qPrintable(message));
        w.dialogs->boxes.clear();
        const QString path = empty.filePath(u"card.pdf"_s);
        w.dialogs->file_answers.push_back(path);
        QTest::mouseClick(w.button(u"Save as PDF..."_s), Qt::LeftButton);
        QVERIFY(w.dialogs->boxes.isEmpty());
        QCOMPARE(pdf_pages(path), 1);
    }

    // The print module is loaded from the folder beside the program's, in the build tree as in an installation; a
    // job of it prints to the file it is given. A folder without the module, or with something else in its place,
    // gives the loader's reason, which names the file.
    void the_print_module_loads_from_beside_the_program()
    {
        QString error;
        const MakePrintJob make = load_print_module(print_module_folder(), &error);
        QVERIFY2(make, qPrintable(error));
        const std::unique_ptr<PrintJob> job(make(u"Polling unit 24-16-08-004"_s, u"/nowhere/card.pdf"_s));
        QCOMPARE(job->doc_name(), u"Polling unit 24-16-08-004"_s);
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            QCOMPARE(job->output_file(), u"/nowhere/card.pdf"_s);
        job->print_to_file(u"/elsewhere/card.pdf"_s);
        QCOMPARE(job->output_file(), u"/elsewhere/card.pdf"_s);
        QCOMPARE(job->printer_name(), QString());
    }
    void a_print_module_that_cannot_load_says_why_data()
    {
        QTest::addColumn<QByteArray>("content"); // what lies where the module should be; empty: nothing
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("why"); // the reason, in the interface's language
        // A real library that is not the module: zlib, which Qt itself needs, found by one of its functions.
        QLibrary zlib(u"z"_s, 1);
        Dl_info found;
        QVERIFY2(zlib.load() && ::dladdr(reinterpret_cast<void*>(zlib.resolve("zlibVersion")), &found) != 0,
                 qPrintable(zlib.errorString()));
        QFile library(QFile::decodeName(found.dli_fname));
        QVERIFY(library.open(QIODevice::ReadOnly));
        const QByteArray other_library = library.readAll();
        for (const QString& language : {u"en"_s, u"yo"_s, u"pcm"_s}) {
            const auto row = [&language](const char* name) { return language.toUtf8() + ", " + name; };
            const bool yo = language == u"yo", pcm = language == u"pcm";
            QTest::newRow(row("missing").constData()) << QByteArray() << language
                                                      << (yo    ? u"kò sí níbẹ̀"_s
                                                          : pcm ? u"no dey"_s
                                                                : u"is missing"_s);
            QTest::newRow(row("not a library").constData()) << QByteArray("not a library") << language
                                                            << (yo    ? u"a kò lè ṣí"_s
                                                                : pcm ? u"we no fit open"_s
                                                                      : u"cannot be opened"_s);
            QTest::newRow(row("another library").constData())
                << other_library << language
                << (yo    ? u"kì í ṣe apá ètò tí ń tẹ̀wé ti ẹ̀dà Vantrel yìí"_s
                    : pcm ? u"no be the print part of this version of Vantrel"_s
                          : u"is not the print module of this version of Vantrel"_s);
        }
    }
    void a_print_module_that_cannot_load_says_why()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, language);
        QFETCH(QString, why);
        const auto restore = qScopeGuard([] { use_language(u"en"_s); });
        QVERIFY(use_language(language));
        QTemporaryDir folder;
        if (!content.isEmpty()) {
            QFile file(folder.filePath(u"libvantrel_print.so"_s));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        QString error;
        QVERIFY(!load_print_module(folder.path(), &error));
        QVERIFY2(error.contains(folder.filePath(u"libvantrel_print"_s)) && error.contains(why), qPrintable(error));
    }

    // Save as PDF, and Print... to a file, say whether they wrote it: any failure is said, with why, and leaves an
    // older file as it was.
    void saving_the_card_says_when_it_fails_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");  // within a fresh folder
        QTest::addColumn<QString>("problem"); // what stands in the way
        QTest::addColumn<QString>("error_part");
        for (const QString& button : {u"Save as PDF..."_s, u"Print..."_s}) {
            const auto row = [&button](const char* name) { return button.toUtf8() + ' ' + name; };
            QTest::newRow(row("an older file: replaced").constData())
                << button << u"card.pdf"_s << QString() << QString();
            QTest::newRow(row("a folder").constData()) << button << u"card.pdf"_s << u"folder"_s << u"it is a folder"_s;
            QTest::newRow(row("a folder that does not exist").constData())
                << button << u"gone/card.pdf"_s << QString() << u"cannot be written"_s;
            QTest::newRow(row("the disk full").constData())
                << button << u"card.pdf"_s << u"full"_s << u"File too large"_s;
            QTest::newRow(row("a folder that cannot be written").constData())
                << button << u"card.pdf"_s << u"read-only"_s << u"cannot be written"_s;
        }
    }
    void saving_the_card_says_when_it_fails()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(QString, problem);
        QFETCH(QString, error_part);
        const bool print = button == u"Print...";
        if (problem == u"read-only" && ::geteuid() == 0)
            QSKIP("the superuser writes into any folder");
        Window& w = shared();
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        w.select_unit(u"24/16/08/004"_s);
        QTemporaryDir out;
        const QString path = out.filePath(target);
        const QByteArray older = "an older card";
        if (problem == u"folder") {
            QVERIFY(QDir(out.path()).mkdir(target));
        } else if (QFileInfo(path).dir().exists()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(older), older.size());
        }
        if (problem == u"read-only")
            QVERIFY(QFile::setPermissions(out.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const auto writable = qScopeGuard([&out] {
            QFile::setPermissions(out.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        // A full disk, as the process sees it: no file may grow beyond 4 KB, and a write past that fails.
        rlimit before{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
        if (problem == u"full") {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = before;
            small.rlim_cur = 4096;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        }
        w.dialogs->boxes.clear();
        if (print)
            w.dialogs->print_files.push_back(path);
        else
            w.dialogs->file_answers.push_back(path);
        const QString strip = w.app->unit_strip->text();
        QTest::mouseClick(w.button(button), Qt::LeftButton);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &before) == 0);

        if (error_part.isEmpty()) {
            QVERIFY(w.dialogs->boxes.isEmpty());
            QCOMPARE(pdf_pages(path), 1);
            QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{target});
            return;
        }
        QCOMPARE(w.dialogs->boxes.size(), 1);
        const FakeDialogs::Box& box = w.dialogs->boxes.constFirst();
        QCOMPARE(box.kind, u"error"_s);
        QCOMPARE(box.title, print ? u"Print"_s : u"Save as PDF"_s);
        QCOMPARE(w.app->unit_strip->text(), strip);
        QVERIFY2(box.message.contains(QDir::toNativeSeparators(path)) && box.message.contains(error_part),
                 qPrintable(box.message));
        // What was there is there still, whole, and nothing was left beside it.
        if (problem == u"folder") {
            QVERIFY(QFileInfo(path).isDir());
        } else if (QFileInfo(path).dir().exists()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), older);
            QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{target});
        }
    }

    // Before any place is chosen the panel gives the days ahead with their seats, and how to find one's unit; once
    // the last day has passed, that the elections were held.
    void the_first_screen_shows_the_elections_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("absent");
        const QString find = u"Type the code on your voter card or your polling unit's name: Ctrl+F"_s;
        QTest::newRow("a month before") << QDate(2026, 12, 16)
                                        << QStringList{u"The elections and your representatives"_s,
                                                       u"2027 general elections"_s,
                                                       u"Saturday 16 January 2027 \u2013 in 31 days"_s,
                                                       u"  President, Senate, House of Representatives"_s,
                                                       u"Saturday 6 February 2027 \u2013 in 52 days"_s,
                                                       u"  Governor, House of Assembly"_s,
                                                       find}
                                        << QStringList{u"held"_s};
        QTest::newRow("between the days")
            << QDate(2027, 1, 20)
            << QStringList{u"Held on Saturday 16 January 2027"_s, u"Saturday 6 February 2027 \u2013 in 17 days"_s, find}
            << QStringList{u"2027 \u2013 held"_s};
        QTest::newRow("after the last day")
            << QDate(2027, 2, 7)
            << QStringList{u"The 2027 elections were held on Saturday 16 January 2027 and Saturday 6 February 2027."_s,
                           find}
            << QStringList{u"in 3"_s, u"Governor, House of Assembly"_s};
    }
    void the_first_screen_shows_the_elections()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);
        Window& w = shared();
        w.panel()->ballot()->set_today(today);
        w.panel()->show_no_place();
        const QString shown =
            w.panel()->findChild<QLabel*>(u"panel_heading"_s)->text() + u'\n' + w.panel()->shown_text();
        w.panel()->ballot()->set_today({});
        const QString missing = first_line_missing(shown, lines);
        QVERIFY2(missing.isEmpty(), qPrintable(missing + u"\n--- shown:\n"_s + shown));
        for (const QString& text : std::as_const(absent))
            QVERIFY2(!shown.contains(text), qPrintable(text + u"\n--- shown:\n"_s + shown));
        QVERIFY(w.panel()->ballot()->isHidden());
    }

    // After the last day the ballot says once that each day was held, and the checklist for the day gives way to
    // the news that the elections were held.
    void after_the_last_day_the_ballot_says_they_were_held()
    {
        Window& w = shared();
        w.panel()->ballot()->set_today(QDate(2027, 2, 7));
        w.select_unit(u"24/17/01/001"_s);
        w.panel()->data_changed();
        const QString shown = w.panel()->ballot()->shown_text();
        const std::optional<UnitCard> card = w.panel()->card_for(u"24/17/01/001"_s);
        w.panel()->ballot()->set_today({});
        QVERIFY(card);
        const QString text = unit_card_text(*card);
        QVERIFY2(text.contains(u"Held on Saturday 6 February 2027: "_s) &&
                     text.contains(u"The 2027 elections were held on"_s) && !text.contains(u"Permanent Voter Card"_s),
                 qPrintable(text));
        for (const QString& line :
             {u"Held on Saturday 16 January 2027\n"_s, u"Held on Saturday 6 February 2027\n"_s,
              u"The 2027 elections were held on Saturday 16 January 2027 and Saturday 6 February 2027."_s})
            QVERIFY2(shown.contains(line), qPrintable(line + u"\n--- shown:\n"_s + shown));
        QCOMPARE(shown.count(u"16 January 2027"_s), 2); // the day's line and the news, no more
        QVERIFY(!shown.contains(u"Bring your Permanent Voter Card"_s));
        QVERIFY(!shown.contains(u"You can vote only"_s));
    }

    // The ballot's seats are links a keyboard reaches one by one and a screen reader names; a seat the offices
    // tables lack leads nowhere and is plain text, in the ballot and among the representatives.
    void seat_links_are_named_tab_stops()
    {
        Window& w = shared();
        w.select_unit(u"24/02/02/001"_s); // Ajeromi/Ifelodun I has no row in the offices tables
        const QList<LinkLine*>& lines = w.panel()->ballot()->seat_lines();
        QStringList names;
        for (const LinkLine* line : lines)
            if (!line->target().isEmpty()) {
                QCOMPARE(line->focusPolicy(), Qt::StrongFocus);
                names << line->accessibleName();
            } else {
                QCOMPARE(line->focusPolicy(), Qt::NoFocus);
            }
        QCOMPARE(
            names,
            (QStringList{u"Senate: Lagos West Senatorial District"_s, u"House of Representatives: Ajeromi/Ifelodun"_s,
                         u"Governor: Governor of Lagos State, with the Deputy Governor (one joint ticket)"_s}));
        for (QLabel* link : w.panel()->seat_links())
            QVERIFY2(!link->text().contains(NOT_IN_OFFICES_TABLE), qPrintable(link->text()));
        QVERIFY(w.panel()->shown_text().contains(u"Ajeromi/Ifelodun I - Not in the offices table (uncertain)"_s));

        // Tab goes from the panel to the ballot's first seat link, then on through the seats in order.
        QList<QWidget*> order;
        QWidget* next = w.panel()->findChild<QScrollArea*>(u"panel_scroll"_s);
        for (int step = 0; step < 500 && order.size() < 2 && next; ++step) {
            next = next->nextInFocusChain();
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible())
                order << next;
        }
        QCOMPARE(order, (QList<QWidget*>{lines[1], lines[2]}));

        // Enter on a focused seat line follows it, as a click on its link does.
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        LinkLine* senate = lines[1];
        senate->setFocus();
        QTest::keyClick(senate, Qt::Key_Return);
        QCOMPARE(w.app->nb->currentWidget(), w.app->tab_offices);
        w.app->nb->setCurrentWidget(w.app->tab_reg);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(senate);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Link);
        QCOMPARE(face->text(QAccessible::Name), u"Senate: Lagos West Senatorial District"_s);
    }

    // Another place starts at the top of the panel, so its days are in view; the same place shown again stays.
    void a_new_place_starts_at_the_top_of_the_panel()
    {
        Window& w = shared();
        w.window.resize(1100, 520);
        w.select_unit(u"24/17/01/001"_s);
        QApplication::processEvents();
        auto* scroll = w.panel()->findChild<QScrollArea*>(u"panel_scroll"_s);
        QVERIFY(scroll);
        QScrollBar* bar = scroll->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        w.panel()->data_changed();
        QCOMPARE(bar->value(), bar->maximum());
        w.select_unit(u"24/17/01/002"_s);
        QCOMPARE(bar->value(), 0);
        w.window.resize(1366, 768);
    }
};

QTEST_MAIN(TestRepresentativesPanel)
#include "tst_representatives_panel.moc"

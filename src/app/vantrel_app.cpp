#include "app/vantrel_app.h"

#include "access/keyboard_paths.h"
#include "access/language.h"
#include "app/startup_probe.h"
#include "civic/occupiers_in_use.h"
#include "data/database_loader.h"
#include "data/resource_path.h"
#include "data/run_then.h"
#include "find/find_bar.h"
#include "notes/recovery.h"
#include "registry/registry_mouse.h"
#include "registry/registry_tree_model.h"
#include "registry/row_pictures.h"
#include "updates/data_updates.h"
#include "widgets/after_first_paint.h"
#include "widgets/appearance.h"
#include "widgets/context_menu.h"
#include "widgets/mouse_scroll.h"
#include "widgets/scroll_when_cramped.h"
#include "widgets/secondary_window.h"
#include "widgets/tool_tip.h"
#include "widgets/window_placement.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <future>
#include <thread>
#include <utility>

// Futures, not run_then (data/run_then.h): the constructor waits for the data rather than being called back, and
// the tree's first drawing for its pictures.
struct VantrelApp::Loading
{
    std::future<LoadedData> result;
    std::shared_future<RowPictures> row_pictures;
    std::thread thread;

    ~Loading()
    {
        if (thread.joinable())
            thread.join();
    }
};

namespace {

// The keys for what the pointer does, answered here: the window's tabs, its settings, the tree's note menu and a
// unit's capture box. The tabs and the Settings button name their keys in their tooltips.
KeyboardPaths* make_keyboard_paths(VantrelApp& app)
{
    auto* paths = new KeyboardPaths(
        app.tree, app.root, [&app] { return app.tree_model->chosen_row(*app.tree->selectionModel()); }, &app);
    QObject::connect(paths, &KeyboardPaths::tab_wanted, app.nb, &QTabWidget::setCurrentIndex);
    QObject::connect(paths, &KeyboardPaths::settings_wanted, &app, &VantrelApp::open_settings);
    QObject::connect(paths, &KeyboardPaths::note_menu_wanted, &app,
                     [&app](const QModelIndex& row, const QPoint& at) { app.trigger_note_menu(row, at.x(), at.y()); });
    QObject::connect(paths, &KeyboardPaths::capture_wanted, &app, &VantrelApp::on_double_click);
    follow_language(app.nb, [&app] {
        for (int i = 0; i < KeyboardPaths::KEYED_TABS; ++i)
            app.nb->setTabToolTip(i, KeyboardPaths::tab_tool_tip(i));
        app.settings_btn->setToolTip(KeyboardPaths::settings_tool_tip());
        app.settings_btn->setAccessibleDescription(app.settings_btn->toolTip());
    });
    return paths;
}

} // namespace

VantrelApp::VantrelApp(QMainWindow* main_window, std::shared_ptr<Dialogs> chosen_dialogs, const ResourcePaths& paths)
    : QObject(main_window), root(main_window),
      dialogs(chosen_dialogs ? std::move(chosen_dialogs) : std::make_shared<QtDialogs>())
{
    root->setWindowTitle(APP_TITLE);
    place_main_window(root);
    new SecondaryWindowPlacement(root);
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        install_edit_context_menu(app);
    // Nothing of these files shows before the tree: they are read beside the building of the menu and header.
    m_loading = std::make_unique<Loading>();
    // Where to look and whom to trust are settled here: the thread asks nothing of the application object.
    const ResourcePaths resources = paths.resolved();
    std::promise<LoadedData> data;
    std::promise<RowPictures> pictures;
    std::promise<void> text_ready; // the pictures are text too: they wait for before_first_text
    m_loading->result = data.get_future();
    m_loading->row_pictures = pictures.get_future().share();
    // The tree's emoji pictures are drawn after the files are read, while the interface's thread still builds and
    // lays out the window: they are the largest part of the tree's first drawing.
    const QFont row_font = QApplication::font("QTreeView");
    const qreal pixel_ratio = root->devicePixelRatioF();
    m_loading->thread =
        std::thread([data = std::move(data), pictures = std::move(pictures), text_ready = text_ready.get_future(),
                     row_font, pixel_ratio, folders = update_folders(resources),
                     keys = trusted_update_keys(resources.ini), resources]() mutable {
            leave_the_starting_core();
            data.set_value(read_data(folders, keys, resources));
            text_ready.wait();
            pictures.set_value(draw_row_pictures(row_font, pixel_ratio));
        });
    if (before_first_text)
        std::exchange(before_first_text, nullptr)();
    text_ready.set_value();
    m_tooltip = std::make_unique<ToolTip>(root);
    tooltip = m_tooltip.get();
    SECRET_CIPHER_KEY = load_secret_cipher_key(resources.ini);
    create_menu();
    create_ui();
    m_contents = root->centralWidget();
    keyboard_paths = make_keyboard_paths(*this);
    // Keyboard users start in the registry, the tab in front.
    tree->setFocus();
    // The platform's quit keys (Ctrl+Q, Cmd+Q) close the window like its close button.
    auto* quit = new QShortcut(QKeySequence::Quit, root);
    connect(quit, &QShortcut::activated, root, &QWidget::close);
    // However the window is closed, notes that would be lost are asked about first.
    new CloseGuard(root, this, [this] { return confirm_quit(); });
}

VantrelApp::LoadedData VantrelApp::read_data(const QStringList& folders, const QStringList& keys,
                                             const ResourcePaths& resources)
{
    LoadedData loaded;
    // An installed data update decides which files are read: it is checked first.
    loaded.trusted_keys = keys;
    loaded.data_set = choose_data_set(folders, loaded.trusted_keys, resources);
    const DataSetInUse& set = loaded.data_set;
    loaded.raw_data =
        load_registry_file(set.path_of(QStringLiteral("lagos_data.json")), &loaded.unit_codes, &loaded.database_error);
    loaded.tables = read_tables(set);
    return loaded;
}

VantrelApp::DataTables VantrelApp::read_tables(const DataSetInUse& set)
{
    DataTables tables;
    tables.elections = load_elections(set.path_of(QStringLiteral("elections.tsv")));
    tables.ward_seats = load_ward_seats(set.path_of(QStringLiteral("wards.tsv")));
    tables.candidates = load_candidates(set.path_of(QStringLiteral("candidates.tsv")), tables.elections);
    // Only an update's holders are a file to read; the shipped ones are the program's own (use_occupiers_of).
    if (set.from_update(QStringLiteral("occupiers.tsv")))
        tables.occupiers = load_occupiers(set.path_of(QStringLiteral("occupiers.tsv")));
    return tables;
}

std::function<RowPictures()> VantrelApp::first_row_pictures() const
{
    return [pictures = m_loading->row_pictures] { return pictures.get(); };
}

void VantrelApp::wait_for_loaded_data()
{
    LoadedData loaded = m_loading->result.get();
    raw_data = std::move(loaded.raw_data);
    // The index shares the model's lists; its search tables are made on first need, or after the first paint (see
    // prepare_search_after_first_paint).
    unit_index = UnitIndex(raw_data, std::move(loaded.unit_codes));
    ward_seats = std::move(loaded.tables.ward_seats);
    elections = std::move(loaded.tables.elections);
    candidates = std::move(loaded.tables.candidates);
    database_error = std::move(loaded.database_error);
    m_trusted_keys = std::move(loaded.trusted_keys);
    m_start_data_set = std::move(loaded.data_set);
    data_update = m_start_data_set.update ? std::optional(m_start_data_set.update->update) : std::nullopt;
    use_occupiers_of(m_start_data_set, loaded.tables.occupiers);
    startup_probe::mark("loaded");
}

void VantrelApp::prepare_search_after_first_paint()
{
    after_first_paint(root, [self = QPointer<VantrelApp>(this)] {
        if (!self)
            return;
        VantrelApp* app = self.data();
        // The tables' thread is the index's, a member: it ends before this object does.
        app->unit_index.prepare_in_background(then_on(app, [app] {
            app->unit_index.prepare(); // takes the tables
            if (app->find_bar)
                app->find_bar->index_ready();
        }));
    });
}

VantrelApp::~VantrelApp()
{
    // The window may outlive this object and repaint meanwhile: its tree reads raw_data through the model, and its
    // tabs' widgets call back into this object. They go with it, while what they read is still there.
    if (!m_contents)
        return;
    // Nor may the tree's pointer handling see the widgets' events while they are taken down.
    delete m_registry_mouse; // a deleted filter leaves the tree's viewport and heading
    delete m_contents.data();
}

void VantrelApp::create_menu()
{
    // The Data menu's entries reach the data set once it is read (build_data_updates).
    QMenu* data = root->menuBar()->addMenu(QString());
    data->setTearOffEnabled(false);
    QAction* open_update = data->addAction(QString());
    connect(open_update, &QAction::triggered, this, [this] {
        if (data_updates)
            data_updates->open();
    });
    QAction* in_use = data->addAction(QString());
    connect(in_use, &QAction::triggered, this, [this] {
        if (data_updates)
            data_updates->show_data_in_use();
    });
    follow_language(data, [data, open_update, in_use] {
        data->setTitle(tr("Data"));
        open_update->setText(tr("Open data update..."));
        in_use->setText(tr("Data in use..."));
    });

    QMenu* help = root->menuBar()->addMenu(QString());
    help->setTearOffEnabled(false);
    QAction* about = help->addAction(QString());
    about->setShortcut(QKeySequence(Qt::Key_F1));
    connect(about, &QAction::triggered, this, &VantrelApp::show_about);
    QAction* credits = help->addAction(QString());
    connect(credits, &QAction::triggered, this, &VantrelApp::show_credits);
    follow_language(help, [help, about, credits] {
        help->setTitle(tr("Help"));
        about->setText(tr("About"));
        // An "&" in a menu entry or a tab is a character, written "&&" for Qt, not a mnemonic.
        credits->setText(literal_ampersands(tr("Credits & Copyright")));
    });
}

void VantrelApp::show_about()
{
    // The version is the build's own (CMake's project version); the data's date says how current the answers are.
    dialogs->info(
        root, tr("About"),
        APP_TITLE + QStringLiteral("\n\n") +
            tr("A comprehensive digital-age registry and companion for voters in Lagos State and all state "
               "residents.") +
            QStringLiteral("\n\n") + tr("Version %1").arg(QStringLiteral(VANTREL_VERSION)) + QLatin1Char('\n') +
            tr("Polling units: 2021 list; office holders as of %1").arg(as_of_text(occupier_facts())) +
            (data_update ? QLatin1Char('\n') + tr("Data update in use: %1, as of %2 (Data > Data in use...)")
                                                   .arg(data_update->publisher, as_of_text(data_update->as_of))
                         : QString()));
}

void VantrelApp::show_credits()
{
    dialogs->info(
        // The credits themselves stay in English: they are the publishers' and the licences' own words.
        root, tr("Copyright & Credits"),
        QStringLiteral(
            "Vantrel \u2014 Lagos voters' registry and companion\n"
            "Copyright \u00a9 2026 the Vantrel publishers. All rights reserved.\n"
            "\n"
            "Polling-unit data: the electoral commission's polling-unit list as collected in the public\n"
            "repository mykeels/inec-polling-units (July 2022), completed from the commission's 2023\n"
            "results-portal listing (mykeels/inec-presidential-elections-2023).\n"
            "Copyright \u00a9 2012-2022 Michael Ikechi and others. MIT License: permission is granted, free of\n"
            "charge, to deal in the data without restriction, provided the copyright notice and permission\n"
            "notice are included; the full text is installed beside the database (LICENSE-polling-units.txt).\n"
            "\n"
            "Office holders as known in July 2025 (2023 general elections, later court and by-election\n"
            "results, the July 2025 council elections); seats not confirmed from public sources read\n"
            "\"To be confirmed\".\n"
            "\n"
            "Built with Qt 6 (LGPL v3). Vantrel works offline and sends nothing anywhere."));
}

void VantrelApp::create_ui()
{
    auto* central = new QWidget(root);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The header bar is as high as its content: the title with 20 pixels above and below.
    header = new QWidget(central);
    header->setObjectName(QStringLiteral("header"));
    fill_background(header, QColor(HEADER_BG));
    auto* header_row = new QHBoxLayout(header);
    // 20 pixels around the title (and the header's button); the bar shares the title's colour.
    header_row->setContentsMargins(20, 20, 20, 20);
    auto* title = new QLabel(APP_TITLE, header);
    title->setObjectName(QStringLiteral("header_title"));
    title->setFont(app_font(QStringLiteral("Helvetica"), 22, true));
    fill_background(title, QColor(HEADER_BG));
    set_text_colour(title, QColor(HEADER_FG));
    header_row->addWidget(title);
    header_row->addStretch(1);
    settings_btn = new QPushButton(header);
    follow_language(settings_btn, [this] {
        settings_btn->setText(tr("⚙️ Settings"));
        settings_btn->setAccessibleName(tr("Settings"));
    });
    settings_btn->setObjectName(QStringLiteral("settings_btn"));
    settings_btn->setFont(arial(11, true));
    QPalette settings_palette = settings_btn->palette();
    settings_palette.setColor(QPalette::Button, QColor(QStringLiteral("#e0e0e0")));
    settings_btn->setPalette(settings_palette);
    connect(settings_btn, &QPushButton::clicked, this, &VantrelApp::open_settings);
    header_row->addWidget(settings_btn); // the bar's own margin gives the 20 pixels on its right
    column->addWidget(header);

    nb = new QTabWidget(central);
    pass_wheel_over_tabs(nb->tabBar());
    auto* notebook_frame = new QVBoxLayout;
    notebook_frame->setContentsMargins(10, 10, 10, 10);
    notebook_frame->addWidget(nb);
    column->addLayout(notebook_frame, 1);

    tab_reg = new QWidget;
    tab_offices = new QWidget;
    tab_search = new QWidget;
    nb->addTab(tab_reg, QString());
    nb->addTab(tab_offices, QString());
    nb->addTab(tab_search, QString());
    follow_language(nb, [this] {
        nb->setTabText(0, tr(" Polling Unit Registry "));
        nb->setTabText(1, literal_ampersands(tr(" Elective Offices & Constituencies ")));
        nb->setTabText(2, tr(" Smart Search Engine "));
        nb->setAccessibleName(tr("Tabs"));
        nb->tabBar()->setAccessibleName(tr("Tabs"));
    });
    title->setAccessibleName(APP_TITLE);
    nb->setCurrentIndex(0);
    // With very large text (a scale of 200% on a laptop screen) the window's contents may not fit even the whole
    // screen: they scroll then, rather than being cut off beyond the window's edge. The scroll area is made only
    // then, not at every start.
    root->setCentralWidget(new ScrollWhenCramped(central, root));

    // While the files are still being read: the style's polish of what is built, and the header's fonts and size,
    // which showing the window needs anyway. Done here rather than at the showing, they took about four milliseconds
    // off the first frame, the wait for the files among them.
    root->ensurePolished();
    (void)header->sizeHint();
    // The tree is the first thing that needs the database.
    wait_for_loaded_data();
    build_registry();
    build_find();
    build_offices();
    build_search();
    build_data_updates();
}

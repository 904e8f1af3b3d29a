#pragma once

#include "civic/candidates.h"
#include "civic/elections.h"
#include "civic/occupiers_file.h"
#include "civic/representatives.h"
#include "data/data_set.h"
#include "data/data_update.h"
#include "data/registry_model.h"
#include "data/resource_path.h"
#include "data/unit_index.h"
#include "registry/registry_tree_view.h"
#include "widgets/dialogs.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AnswerPointer;
class DataUpdates;
class FindBar;
class KeyboardPaths;
class FindSuggestion;
class QComboBox;
class QLineEdit;
class QLabel;
class QMainWindow;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTimer;
class QWidget;
class RegistryMouse;
class RegistryTreeModel;
class RepresentativesPanel;
class ScrollableFrame;
class ToolTip;
class UnitStrip;

struct RowPictures;

// The application object: owns every piece of run-time state and every widget of the main window. Its operations
// are defined in the folder of the subsystem they belong to.
class VantrelApp : public QObject
{
    Q_OBJECT

public:
    // `paths`: where the files it starts with are read; the program names none, a test its own.
    explicit VantrelApp(QMainWindow* root, std::shared_ptr<Dialogs> dialogs = {}, const ResourcePaths& paths = {});
    ~VantrelApp() override;
    Q_DISABLE_COPY_MOVE(VantrelApp)

    // The public fields and operations keep the system's documented names, the short ones too (nb, ent, txt,
    // SECRET_CIPHER_KEY, _long_press_timer): tests and tools reach them by these names, so they stay.

    // --- shell (app/) ---
    QMainWindow* root;
    std::shared_ptr<Dialogs> dialogs;
    RegistryModel raw_data;
    ToolTip* tooltip = nullptr;
    QTabWidget* nb = nullptr;
    QWidget* tab_reg = nullptr;
    QWidget* tab_offices = nullptr;
    QWidget* tab_search = nullptr;
    QWidget* header = nullptr;
    // Keys for what the pointer does (access/); the shell answers what they ask for.
    KeyboardPaths* keyboard_paths = nullptr;

    // Makes the search tables on a thread of their own once the window's first frame is painted, so that the first
    // keystroke in the find bar does not wait for them; the program asks for this, tests need not.
    void prepare_search_after_first_paint();
    // What the next construction runs once, while the files are being read and before any text is measured: the
    // program sets up its fonts there (widgets/font_configuration.h); tests leave it empty.
    static inline std::function<void()> before_first_text;

    // --- data updates (updates/; wired in updates/data_wiring.cpp) ---
    // The data update in use, verified; none while the shipped data is used.
    std::optional<DataUpdate> data_update;
    // The Data menu's work: opening, keeping and listing updates.
    DataUpdates* data_updates = nullptr;

    void build_data_updates();
    // Reads again the files of the data set in use that apply at once (the election days, the ward table, the
    // office holders) and shows them everywhere; the database waits for the next start.
    void use_data_set(const DataSetInUse& data_set);

    void create_menu();
    void show_about();
    void show_credits();
    void create_ui();

    // --- registry (registry/) ---
    RegistryTreeView* tree = nullptr;
    RegistryTreeModel* tree_model = nullptr;

    // Why the polling-unit database could not be read, in one line naming the file; empty when it was. The registry
    // tab says it above the tree.
    QString database_error;

    void build_registry();
    void handle_hover(const QPoint& viewport_pos, const QPoint& global_pos);
    void on_double_click();
    void jump_to_registry(const QString& target_name);

    // The long press on a row that opens its note menu (registry/registry_mouse.cpp): the most recently started
    // timer, until the next release of button 1 or 3.
    QTimer* _long_press_timer = nullptr;
    void on_mouse_down(QMouseEvent* event);
    void on_mouse_up(QMouseEvent* event);

    // --- finding a unit (find/; wired in registry/registry_find.cpp) ---
    UnitIndex unit_index;
    QLineEdit* find_edit = nullptr;
    FindBar* find_bar = nullptr;
    UnitStrip* unit_strip = nullptr;
    FindSuggestion* find_suggestion = nullptr;

    void build_find();
    // Brings a unit forward in the tree, selected, with the keyboard on it; false when no unit has the code.
    bool open_unit(const QString& code);
    bool open_hit(const UnitHit& hit);

    // --- who represents a place (find/; wired in registry/registry_find.cpp) ---
    // The ward table from the resource folder, as loaded: not ok when missing or damaged.
    WardSeats ward_seats;
    RepresentativesPanel* representatives_panel = nullptr;
    // The next general elections from the resource folder, as loaded: not ok when missing or damaged.
    ElectionCalendar elections;
    // Who stands for each seat of the ballot, from the data set in use: not known without a list, or when the list
    // was refused.
    CandidateList candidates;

    // The unit card of the unit with this code in any writing, in full or in the short form for a text message;
    // empty for a code no unit has.
    QString unit_card_text(const QString& code, bool short_form) const;

    // --- offices (offices/) ---
    std::map<int, QWidget*> office_frames;
    QList<QPushButton*> office_btns;
    ScrollableFrame* scroll_container = nullptr;
    QScrollArea* container_canvas = nullptr;
    QLabel* placeholder = nullptr;

    void build_offices();
    void load_office_view(int category_index);
    QWidget* build_category_frame(int index);
    // Builds again the tables already built, the one shown included, after the office holders changed.
    void rebuild_office_tables();

    // --- search (search/) ---
    QStringList search_history;
    QComboBox* ent = nullptr;
    QPlainTextEdit* txt = nullptr;
    // Under the results: where the answer to a question about a seat or a unit is (see AnswerPointer).
    AnswerPointer* answer_pointer = nullptr;
    // Above the results, in a language other than English: the reports stay English.
    QLabel* reports_language_note = nullptr;

    void build_search();
    void run_query(bool deep_analysis = false);
    void clear_search();

    // --- notes and security (notes/) ---
    NotesStore user_notes;
    QString global_password;
    QString locker_encrypted_sequence;
    // The recovery cipher key of this installation, read from vantrel.ini; empty when none is configured.
    QString SECRET_CIPHER_KEY;
    QPushButton* settings_btn = nullptr;
    // The notes as the last successful export wrote them (none before the first), and the notes read by every
    // successful import, the last read for each key. Closing the main window warns about every note in neither, and
    // every exported note deleted since.
    NotesStore last_exported_notes;
    NotesStore last_imported_notes;

    bool verify_password();
    void trigger_note_menu(const QModelIndex& item_id, int x, int y);
    QString get_full_hierarchy_path(const QModelIndex& item_id) const;
    void open_note_editor(const QModelIndex& item_id);
    void export_notes();
    void import_notes();

    void open_settings();
    void set_password();
    void recover_password();
    // Asked when the main window is about to close: closes the note editors (each asks about its own changes),
    // then warns about notes not exported. True when the window may close.
    bool confirm_quit();

private:
    // A data set's files but the database, as a start reads them and as an applied update reads them again.
    struct DataTables
    {
        ElectionCalendar elections;
        WardSeats ward_seats;
        CandidateList candidates;
        OccupierTable occupiers; // the update's, when it carries them
    };
    static DataTables read_tables(const DataSetInUse& set);
    // What a start reads on a second thread while the menu and the header are built: the database and the tables.
    // Besides them, that thread only draws the tree's pictures (after before_first_text); create_ui waits for the
    // data right before it builds the registry.
    struct LoadedData
    {
        RegistryModel raw_data;
        std::vector<PackedCode> unit_codes;
        QString database_error;
        DataSetInUse data_set;
        QStringList trusted_keys;
        DataTables tables;
    };
    // The data set chosen at start, until the Data menu's work takes it.
    DataSetInUse m_start_data_set;
    QStringList m_trusted_keys;
    struct Loading; // the thread that reads the files, and what it hands over
    std::unique_ptr<Loading> m_loading;
    static LoadedData read_data(const QStringList& folders, const QStringList& keys, const ResourcePaths& resources);
    void wait_for_loaded_data();
    // The tree's pictures drawn by the loading thread, for its delegate: waits for them when they are asked for.
    std::function<RowPictures()> first_row_pictures() const;

    std::unique_ptr<ToolTip> m_tooltip;
    // The tree's pointer handling (registry/), a child of this object: taken down before the contents it watches.
    RegistryMouse* m_registry_mouse = nullptr;
    // The main window's contents built by create_ui: their handlers reach into this object, so they go with it.
    QPointer<QWidget> m_contents;
};

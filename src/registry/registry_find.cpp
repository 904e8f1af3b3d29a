#include "app/vantrel_app.h"

#include "access/language.h"
#include "civic/unit_card.h"
#include "find/find_bar.h"
#include "find/representatives_panel.h"
#include "find/unit_strip.h"
#include "offices/office_rows.h"
#include "registry/registry_tree_model.h"
#include "registry/registry_tree_view.h"
#include "registry/row_place.h"
#include "widgets/stacking_splitter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Side by side, the tree has room for a unit's row and the panel for a line of its text; the panel's share, where
// there is room for it, keeps a seat or a day of the ballot on a line or two.
constexpr int TREE_CHARS = 60;
constexpr int PANEL_CHARS = 40;
constexpr int PANEL_WANTED_CHARS = 60;

// Opens the row's LGA and ward, selects the row, scrolls to it and gives the tree the keyboard.
bool reveal(VantrelApp* app, const QModelIndex& row)
{
    if (!row.isValid())
        return false;
    app->nb->setCurrentWidget(app->tab_reg);
    QModelIndexList to_open;
    for (QModelIndex parent = row.parent(); parent.isValid(); parent = parent.parent())
        to_open.prepend(parent);
    app->tree->open_rows(to_open);
    app->tree->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    app->tree->scrollTo(row, QAbstractItemView::PositionAtCenter);
    app->tree->setFocus(Qt::OtherFocusReason);
    return true;
}

// Ctrl+C on the tree copies the selected rows as a voter would paste them; the view's own copy takes only the
// current row's display text, emoji and all.
class CopyRows : public QObject
{
public:
    explicit CopyRows(VantrelApp* app) : QObject(app), m_app(app) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Copy))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        const QString text =
            rows_copy_text(*m_app->tree_model, m_app->unit_index, m_app->tree->selectionModel()->selectedRows());
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        return true;
    }

private:
    VantrelApp* m_app;
};

} // namespace

void VantrelApp::build_find()
{
    auto* layout = static_cast<QVBoxLayout*>(tab_reg->layout());
    find_bar = new FindBar(unit_index, tab_reg);
    find_edit = find_bar->field();
    layout->insertWidget(layout->indexOf(tree), find_bar); // under the line about the database, if any
    unit_strip = new UnitStrip(tab_reg);
    layout->addWidget(unit_strip);

    // The ballot and the representatives sit beside the tree, with the width their lines need and half of any more;
    // the user may drag the divider. Where the tab is too narrow for a unit's row beside the panel's lines (very
    // large text on a laptop screen), the panel goes under the tree and gets the whole width.
    auto* splitter = new StackingSplitter(TREE_CHARS, PANEL_CHARS, PANEL_WANTED_CHARS, tab_reg);
    splitter->setObjectName(QStringLiteral("registry_splitter"));
    delete layout->replaceWidget(tree, splitter); // the tree's old layout item is ours to free
    splitter->addWidget(tree);
    // The check against the database reads every ward; it waits for the first row shown. Without a database the
    // ward table is not at fault: the panel says what is.
    const auto problem = [this] {
        if (!database_error.isEmpty())
            return tr("the polling-unit database could not be read, so no ward can be matched with its seats");
        return check_against_registry(ward_seats, raw_data);
    };
    representatives_panel =
        new RepresentativesPanel(unit_index, ward_seats, elections, candidates, problem, dialogs, splitter);
    representatives_panel->setMinimumWidth(220);
    splitter->addWidget(representatives_panel);
    // The tree keeps every pixel the bar and the strip do not need.
    layout->setStretchFactor(splitter, 1);
    connect(find_bar, &FindBar::hit_chosen, this, &VantrelApp::open_hit);
    // What the card's buttons did is said where the selected row is described.
    connect(representatives_panel, &RepresentativesPanel::card_done, unit_strip, &UnitStrip::show_message);
    connect(representatives_panel, &RepresentativesPanel::seat_chosen, this,
            [this](int category, const QString& office) { show_office_row(*this, category, office); });

    auto* find = new QShortcut(QKeySequence::Find, root);
    connect(find, &QShortcut::activated, this, [this] {
        nb->setCurrentWidget(tab_reg);
        find_bar->focus_field();
    });

    // The strip and the representatives follow the row the user means, by the rule the keyboard's menu uses too.
    const auto show_selection = [this] {
        const QModelIndex row = tree_model->chosen_row(*tree->selectionModel());
        if (!row.isValid()) {
            unit_strip->clear();
            representatives_panel->show_no_place();
            return;
        }
        const UnitPlace place = row_place(*tree_model, unit_index, row);
        const PlaceKind kind = tree_model->kind(row);
        unit_strip->show_place(place, kind, tree_model->counts_of(row));
        representatives_panel->show_place(place, kind);
    };
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, show_selection);
    // Their words are the interface's: a new language shows at once, not on the next row chosen.
    follow_language(unit_strip, show_selection);

    tree->installEventFilter(new CopyRows(this));
    // Tab follows the eye: the find bar above the tree comes before it, though it was made after. Its list is no Tab
    // stop: the keyboard stays in the field while moving through it.
    QWidget::setTabOrder(find_edit, tree);
}

bool VantrelApp::open_hit(const UnitHit& hit)
{
    if (hit.kind == KIND_PU && !hit.code.isEmpty())
        return open_unit(hit.code);
    QModelIndex row;
    if (hit.kind == KIND_LGA) {
        row = tree_model->index_of(hit.lga);
    } else if (hit.kind == KIND_WARD) {
        row = tree_model->index_of(hit.lga, hit.ward);
    } else {
        // A unit without a code: the first of that name in its ward.
        const QModelIndex ward = tree_model->index_of(hit.lga, hit.ward);
        for (int i = 0; ward.isValid() && i < tree_model->rowCount(ward) && !row.isValid(); ++i) {
            const QModelIndex unit = tree_model->index(i, 0, ward);
            if (tree_model->display_text(unit) == RegistryTreeModel::PU_PREFIX + hit.unit)
                row = unit;
        }
    }
    return reveal(this, row);
}

bool VantrelApp::open_unit(const QString& code)
{
    const std::optional<UnitPlace> place = unit_of_code(unit_index, code);
    if (!place)
        return false;
    return reveal(this, tree_model->index_of(place->lga, place->ward, place->unit_position));
}

QString VantrelApp::unit_card_text(const QString& code, bool short_form) const
{
    // The panel checks the ward table against the registry once; every card reuses that answer.
    const auto card = representatives_panel->card_for(code);
    if (!card)
        return {};
    return short_form ? unit_card_short_text(*card) : ::unit_card_text(*card);
}

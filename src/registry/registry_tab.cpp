#include "app/vantrel_app.h"

#include "access/language.h"

#include "data/reference_tables.h"
#include "data/text_rules.h"
#include "find/unit_strip.h"
#include "registry/registry_mouse.h"
#include "registry/registry_row_delegate.h"
#include "registry/registry_tree_model.h"
#include "registry/registry_tree_view.h"
#include "widgets/appearance.h"
#include "widgets/mouse_scroll.h"
#include "widgets/plain_header.h"
#include "widgets/tool_tip.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

void VantrelApp::build_registry()
{
    tree = new RegistryTreeView(tab_reg);
    tree->setHeader(new PlainHeader(tree));
    tree_model = new RegistryTreeModel(raw_data, &unit_index, tree);
    tree->setModel(tree_model);
    auto* rows = new RegistryRowDelegate(tree);
    rows->take_first_pictures(first_row_pictures());
    tree->setItemDelegate(rows);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every row is one line of text, so the view need not measure rows one by one when a large ward opens.
    tree->setUniformRowHeights(true);
    tree->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bind_mouse_scroll(tree);
    follow_language(tree, [this] {
        tree->setAccessibleName(tr("Lagos polling-unit registry"));
        tree->setAccessibleDescription(
            tr("LGAs, their wards and polling units. Right or Left opens or closes a row; Menu key, Shift+F10 or "
               "Ctrl+E adds a note to the selected row; Ctrl+Enter on a polling unit captures its result sheet."));
        emit tree_model->headerDataChanged(Qt::Horizontal, 0, 0);
    });

    auto* layout = new QVBoxLayout(tab_reg);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!database_error.isEmpty()) {
        // Said once, first in the tab: otherwise twenty empty LGAs look like a database that holds nothing.
        auto* problem = new QLabel(tab_reg);
        problem->setObjectName(QStringLiteral("database_problem"));
        problem->setTextFormat(Qt::PlainText);
        problem->setWordWrap(true);
        problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
        problem->setContentsMargins(8, 6, 8, 6);
        fill_background(problem, QColor(QStringLiteral("#fde8e8")));
        set_text_colour(problem, QColor(QStringLiteral("#8b0000")));
        follow_language(problem, [this, problem] {
            problem->setText(
                tr("The polling-unit database could not be read, so the registry has no wards or units: %1")
                    .arg(database_error));
        });
        layout->addWidget(problem);
    }
    layout->addWidget(tree);

    m_registry_mouse = new RegistryMouse(tree, this);
}

void VantrelApp::handle_hover(const QPoint& viewport_pos, const QPoint& global_pos)
{
    // The row under the pointer's height, wherever across the row the pointer is.
    const QModelIndex row = tree->indexAt(QPoint(tree->columnViewportPosition(0), viewport_pos.y()));
    const QString kind = row.data(Qt::UserRole).toString();
    if (!row.isValid() || kind.isEmpty()) {
        tooltip->hide();
        return;
    }

    QString name = row.data(Qt::DisplayRole).toString();
    for (const QString& prefix :
         {RegistryTreeModel::LGA_PREFIX, RegistryTreeModel::WARD_PREFIX, RegistryTreeModel::PU_PREFIX})
        name.remove(prefix);

    QString text;
    if (kind == KIND_LGA) {
        const int wards = tree_model->rowCount(row);
        const qint64 units = tree_model->unit_count(row);
        const int* official = OFFICIAL_LGA_STATS.find(name);
        text =
            tr("Official INEC Count: %1 PUs\nDatabase Count: %2 PUs\nContains %3 Wards\n"
               "(Long-hold to add Note)")
                .arg(official ? QString::number(*official) : tr("N/A"), QString::number(units), QString::number(wards));
    } else if (kind == KIND_WARD) {
        text = tr("Database Count: %1 Polling Units\n(Long-hold to add Note)")
                   .arg(QString::number(tree_model->rowCount(row)));
    } else if (kind == KIND_PU) {
        text = tr("Double-click to capture Official Result Sheet\n(Long-hold to add Note)");
    } else {
        tooltip->hide();
        return;
    }
    tooltip->show(text, global_pos.x(), global_pos.y());
}

void VantrelApp::on_double_click()
{
    // The first selected row in tree order decides, not the row under the pointer.
    const QItemSelection selection = tree->selectionModel()->selection();
    QModelIndex first;
    for (const QItemSelectionRange& range : selection) {
        const QModelIndex top = range.topLeft();
        if (top.isValid() && (!first.isValid() || tree_model->tree_order_less(top, first)))
            first = top;
    }
    if (!first.isValid())
        return;
    if (!first.data(Qt::DisplayRole).toString().contains(QStringLiteral("\U0001F5F3\uFE0F")))
        return;
    const QString timestamp =
        QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The place and time are what the box reports; only the words around them follow the language.
    dialogs->info(root, tr("Camera Module"),
                  tr("📸 Result Captured!") + QStringLiteral("\n\n") + tr("Time: %1").arg(timestamp) +
                      QLatin1Char('\n') +
                      tr("Geo-Tag: %1")
                          .arg(QStringLiteral("LAT: 6.5244\u00B0 N, LONG: 3.3792\u00B0 E (%1)").arg(tr("Verified"))));
}

void VantrelApp::jump_to_registry(const QString& target_name)
{
    nb->setCurrentWidget(tab_reg);
    const QString target = trim_white_space(target_name).toLower();

    QModelIndexList collected;
    QModelIndexList to_open;
    const int lgas = tree_model->rowCount();
    for (int i = 0; i < lgas; ++i) {
        const QModelIndex lga = tree_model->index(i, 0);
        bool open_lga = false;
        if (tree_model->display_text(lga).toLower().contains(target)) {
            collected << lga;
            open_lga = true;
        }
        const int wards = tree_model->rowCount(lga);
        for (int j = 0; j < wards; ++j) {
            const QModelIndex ward = tree_model->index(j, 0, lga);
            if (tree_model->display_text(ward).toLower().contains(target)) {
                collected << ward;
                to_open << ward;
                open_lga = true;
            }
        }
        if (open_lga)
            to_open << lga;
    }
    // Departure from plain containment, only where it selects nothing: an official ward name that the database
    // spells otherwise ("Ipaja/North" for IPAJA NORTH) selects the ward the ward table pairs it with, so that no
    // ward link of the offices tab lands on nothing.
    if (collected.isEmpty()) {
        const QString counterpart = official_ward_counterpart(ward_seats, target_name);
        for (const WardRow& row : ward_seats.rows()) {
            if (counterpart.isEmpty())
                break;
            if (row.ward_name != counterpart || trim_white_space(row.official_ward).toLower() != target)
                continue;
            const QModelIndex ward = tree_model->index_of(row.lga, row.ward_name);
            if (ward.isValid()) {
                collected << ward;
                to_open << ward.parent() << ward;
            }
        }
    }

    // Rows are only ever opened here, never closed.
    tree->open_rows(to_open);

    if (collected.isEmpty()) {
        tree->selectionModel()->clearSelection();
        // Said in the strip under the tree rather than left to an empty selection.
        if (unit_strip)
            unit_strip->show_message(
                QCoreApplication::translate("VantrelApp",
                                            "No registry row matches %1; the database has no ward of that name")
                    .arg(trim_white_space(target_name)));
        return;
    }
    QItemSelection selection;
    for (const QModelIndex& index : std::as_const(collected))
        selection.select(index, index);
    tree->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tree->scrollTo(collected.first());
    // A ward link lands on a ward that the ward table places under another seat than the offices table's text:
    // said at once, in the words the panel uses beside the seat.
    if (collected.size() == 1 && unit_strip && tree_model->kind(collected.first()) == RegistryTreeModel::Kind::Ward) {
        const UnitPlace place = tree_model->place_of(collected.first());
        QStringList notes;
        for (const Seat& seat : representatives_for(ward_seats, ward_code_of(ward_seats, place.lga, place.ward)))
            if (!seat.listed_under.isEmpty())
                notes << QCoreApplication::translate("VantrelApp", "%1: the ward table places it under %2; %3")
                             .arg(place.ward, seat.office, listed_elsewhere_note(seat));
        if (!notes.isEmpty())
            unit_strip->show_message(notes.join(QStringLiteral("  \u00b7  ")));
    }
}

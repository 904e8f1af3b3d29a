#include "bench_support.h"

#include "app/vantrel_app.h"
#include "data/elections.h"
#include "data/representatives.h"
#include "data/resource_path.h"
#include "data/unit_card.h"
#include "data/unit_index.h"
#include "find/representatives_panel.h"
#include "find/unit_card_page.h"
#include "registry/registry_tree_model.h"
#include "registry/row_place.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

namespace {

// The two units with the shortest and the longest names, alternately.
struct TwoUnits
{
    ShownApp shown;
    QModelIndex units[2];
    UnitPlace places[2];
    TwoUnits()
    {
        const RegistryTreeModel& model = *shown.app->tree_model;
        units[0] = model.index_of(QStringLiteral("Mushin"), QStringLiteral("MUSHIN/ATEWOLARA"), 3);
        units[1] = model.index_of(QStringLiteral("Ibeju/Lekki"), QStringLiteral("S,2A (SIRIWON/IGBEKODO II)"), 8);
        if (!units[0].isValid() || !units[1].isValid())
            qFatal("no unit row");
        for (int i = 0; i < 2; ++i)
            places[i] = row_place(model, shown.app->unit_index, units[i]);
    }
};

// The panel's own update for a newly selected unit: its lines filled and laid out, painted once.
void BM_RepresentativesPanelUpdate(benchmark::State& state)
{
    TwoUnits two;
    RepresentativesPanel* panel = two.shown.app->representatives_panel;
    int next = 0;
    for (auto _ : state) {
        panel->show_place(two.places[next], PlaceKind::Pu);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        panel->repaint();
        next ^= 1;
    }
}
BENCHMARK(BM_RepresentativesPanelUpdate)->Unit(benchmark::kMillisecond);

void BM_RepresentativesPanelFill(benchmark::State& state)
{
    TwoUnits two;
    RepresentativesPanel* panel = two.shown.app->representatives_panel;
    int next = 0;
    for (auto _ : state) {
        panel->show_place(two.places[next], PlaceKind::Pu);
        next ^= 1;
    }
}
BENCHMARK(BM_RepresentativesPanelFill)->Unit(benchmark::kMillisecond);

// The whole of a click on a unit row, for comparison: the tree's selection, the strip, the panel and the repaint
// of the window.
void BM_RepresentativesOnSelection(benchmark::State& state)
{
    TwoUnits two;
    VantrelApp* app = two.shown.app;
    int next = 0;
    for (auto _ : state) {
        app->tree->selectionModel()->setCurrentIndex(two.units[next],
                                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QApplication::processEvents();
        next ^= 1;
    }
}
BENCHMARK(BM_RepresentativesOnSelection)->Unit(benchmark::kMillisecond);

// Save as PDF of the card with the longest names: the card made, its ballot included, and the page written.
void BM_UnitCardToPdf(benchmark::State& state)
{
    ShownApp shown;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.pdf"));
    for (auto _ : state) {
        const auto card = shown.app->representatives_panel->card_for(QStringLiteral("24/09/11/009"));
        if (!card || card->ballot.isEmpty() || !UnitCardPage(*card).write_pdf(path).isEmpty())
            qFatal("no card");
    }
}
BENCHMARK(BM_UnitCardToPdf)->Unit(benchmark::kMillisecond);

// Add to calendar: the unit's two election days as an iCalendar text, written by libical.
void BM_BallotCalendar(benchmark::State& state)
{
    const WardSeats seats = load_ward_seats(resource_path(QStringLiteral("wards.tsv")));
    const ElectionCalendar calendar = load_elections(resource_path(QStringLiteral("elections.tsv")));
    for (auto _ : state) {
        const QByteArray text = ballot_calendar(
            calendar, seats, QStringLiteral("24/09/11/009"), QStringLiteral("A LONG UNIT NAME, WITH COMMAS"),
            QStringLiteral("S,2A (SIRIWON/IGBEKODO II)"), QStringLiteral("Ibeju/Lekki"));
        if (text.isEmpty())
            qFatal("no calendar");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BallotCalendar)->Unit(benchmark::kMicrosecond);

// Reading elections.tsv as the window does at start-up.
void BM_LoadElections(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(load_elections(resource_path(QStringLiteral("elections.tsv"))));
}
BENCHMARK(BM_LoadElections)->Unit(benchmark::kMicrosecond);

// Reading wards.tsv as the window does at start-up.
void BM_LoadWardSeats(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(load_ward_seats(resource_path(QStringLiteral("wards.tsv"))));
}
BENCHMARK(BM_LoadWardSeats)->Unit(benchmark::kMillisecond);

} // namespace

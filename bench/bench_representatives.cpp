#include "bench_support.h"

#include "app/vantrel_app.h"
#include "civic/candidates.h"
#include "civic/elections.h"
#include "civic/representatives.h"
#include "civic/unit_card.h"
#include "data/reference_tables.h"
#include "data/resource_path.h"
#include "data/unit_index.h"
#include "find/representatives_panel.h"
#include "find/unit_card_page.h"
#include "registry/registry_tree_model.h"
#include "registry/row_place.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QFile>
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

// Shows the two units in the panel in turn, each laid out and painted once.
void update_panel_in_turn(benchmark::State& state, const TwoUnits& two)
{
    RepresentativesPanel* panel = two.shown.app->representatives_panel;
    int next = 0;
    for (auto _ : state) {
        panel->show_place(two.places[next], PlaceKind::Pu);
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        panel->repaint();
        next ^= 1;
    }
}

// The panel's own update for a newly selected unit: its lines filled and laid out, painted once.
void BM_RepresentativesPanelUpdate(benchmark::State& state)
{
    TwoUnits two;
    update_panel_in_turn(state, two);
}
BENCHMARK(BM_RepresentativesPanelUpdate)->Unit(benchmark::kMillisecond);

// The same with 18 candidates for every seat on both units' ballots, the first four of each shown.
void BM_RepresentativesPanelUpdateWithCandidates(benchmark::State& state)
{
    TwoUnits two;
    VantrelApp& app = *two.shown.app;
    app.candidates = {true, {}, {}};
    for (const UnitPlace& place : two.places) {
        const QList<Seat> seats =
            representatives_for(app.ward_seats, ward_code_of(app.ward_seats, place.lga, place.ward));
        for (const BallotSeat& seat : ballot_of_seats(app.elections, seats)) {
            const bool joint = seat.seat == SEAT_PRESIDENT || seat.seat == SEAT_GOVERNOR;
            for (int i = 0; i < 18; ++i)
                app.candidates.candidates.append({seat.election, seat.seat, joint ? QString() : seat.office,
                                                  QStringLiteral("P%1").arg(i),
                                                  QStringLiteral("Candidate Number %1 With A Long Name").arg(i),
                                                  joint ? QStringLiteral("Running Mate %1").arg(i) : QString(),
                                                  QString(), QStringLiteral("INEC final list")});
        }
    }
    update_panel_in_turn(state, two);
}
BENCHMARK(BM_RepresentativesPanelUpdateWithCandidates)->Unit(benchmark::kMillisecond);

// A list of 1,500 candidates: 20 parties for each of 75 seats of the shipped offices tables.
void BM_LoadCandidates(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("candidates.tsv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the list");
    file.write("election\tseat\toffice\tparty\tcandidate\trunning_mate\tnote\tsource\n");
    const QList<std::pair<QByteArray, int>> tiers = {{"senate", CATEGORY_SENATE},
                                                     {"house_of_representatives", CATEGORY_FEDERAL},
                                                     {"state_assembly", CATEGORY_STATE}};
    int seats = 0;
    for (const auto& [seat, category] : tiers) {
        const QByteArray election =
            category == CATEGORY_STATE ? "governorship_and_state_assembly" : "presidential_and_national_assembly";
        for (const OfficeRole& role : ELECTIVE_HIERARCHY[category].roles) {
            if (seats++ == 75)
                break;
            for (int i = 0; i < 20; ++i)
                file.write(election + '\t' + seat + '\t' + role.Office.toUtf8() + "\tP" + QByteArray::number(i) +
                           "\tCandidate Number " + QByteArray::number(i) + "\t\t\tINEC final list\n");
        }
    }
    file.close();
    const ElectionCalendar calendar = load_elections(resource_path(QStringLiteral("elections.tsv")));
    for (auto _ : state) {
        const CandidateList list = load_candidates(path, calendar);
        if (!list.known)
            state.SkipWithError(qPrintable(list.error));
        benchmark::DoNotOptimize(list.candidates.size());
    }
}
BENCHMARK(BM_LoadCandidates)->Unit(benchmark::kMillisecond);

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
        if (!card || card->ballot.isEmpty() || !UnitCardPage(*card).write_pdf(path))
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

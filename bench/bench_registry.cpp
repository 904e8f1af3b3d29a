#include "bench_support.h"

#include "app/vantrel_app.h"
#include "widgets/tool_tip.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The row of an LGA in the tree.
QModelIndex lga_row(const ShownApp& shown, const QString& name)
{
    const QAbstractItemModel* model = shown.app->tree->model();
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->index(i, 0).data().toString().endsWith(QLatin1Char(' ') + name))
            return model->index(i, 0);
    qFatal("no LGA %s", qPrintable(name));
}

// Start-up to first paint on a database given as a file, as the program starts: load, build, show, paint.
void startup_on(benchmark::State& state, const QString& database)
{
    for (auto _ : state) {
        auto shown = std::make_unique<ShownApp>(database);
        benchmark::DoNotOptimize(shown->app);
        state.PauseTiming(); // tearing the window down is not part of start-up
        shown.reset();
        state.ResumeTiming();
    }
}

// One jump from a closed tree, as the first click on a linked name does; the tree is closed again between runs.
void jump(benchmark::State& state, ShownApp& shown, const QString& target)
{
    QTreeView* tree = shown.app->tree;
    for (auto _ : state) {
        shown.app->jump_to_registry(target);
        state.PauseTiming();
        state.counters["selected"] = double(tree->selectionModel()->selectedRows().size());
        tree->collapseAll();
        tree->clearSelection();
        tree->scrollToTop();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

// The application on the synthetic database lives for one benchmark only: nothing of Qt may outlive the
// application object.
void jump_million(benchmark::State& state, const QString& target)
{
    ShownApp shown(synthetic_database(1000000));
    jump(state, shown, target);
    state.counters["peak_MB"] = peak_memory_mb();
}

void BM_JumpEpe(benchmark::State& state)
{
    ShownApp shown;
    jump(state, shown, QStringLiteral("Epe"));
}
BENCHMARK(BM_JumpEpe)->Unit(benchmark::kMicrosecond);

// The jump and the repaint it causes, as the user sees it.
void BM_JumpEpePainted(benchmark::State& state)
{
    ShownApp shown;
    QTreeView* tree = shown.app->tree;
    for (auto _ : state) {
        shown.app->jump_to_registry(QStringLiteral("Epe"));
        tree->viewport()->repaint();
        state.PauseTiming();
        tree->collapseAll();
        tree->scrollToTop();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JumpEpePainted)->Unit(benchmark::kMicrosecond);

void BM_HoverAlimosho(benchmark::State& state)
{
    ShownApp shown;
    QTreeView* tree = shown.app->tree;
    const QPoint pos = tree->visualRect(lga_row(shown, QStringLiteral("Alimosho"))).center();
    const QPoint global = tree->viewport()->mapToGlobal(pos);
    for (auto _ : state)
        shown.app->handle_hover(pos, global);
    if (!shown.app->tooltip->text.startsWith(QStringLiteral("Official INEC Count: 1545")))
        state.SkipWithError("the hover did not show Alimosho");
}
BENCHMARK(BM_HoverAlimosho)->Unit(benchmark::kMicrosecond);

// One repaint of a tree filled with rows of all three kinds, as while scrolling.
void BM_TreeRepaint(benchmark::State& state)
{
    ShownApp shown;
    QTreeView* tree = shown.app->tree;
    tree->expandRecursively(lga_row(shown, QStringLiteral("Epe")));
    QApplication::processEvents();
    for (auto _ : state)
        tree->viewport()->repaint();
}
BENCHMARK(BM_TreeRepaint)->Unit(benchmark::kMicrosecond);

void BM_StartupMillionUnits(benchmark::State& state)
{
    const QString database = synthetic_database(1000000);
    startup_on(state, database);
    state.counters["peak_MB"] = peak_memory_mb();
}
BENCHMARK(BM_StartupMillionUnits)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_JumpMillionUnits(benchmark::State& state)
{
    jump_million(state, QStringLiteral("Epe"));
}
BENCHMARK(BM_JumpMillionUnits)->Unit(benchmark::kMillisecond);

// A broad target: "ward 1" is in 3 of the 12 ward names of every LGA, so 60 wards of about 4,200 units open.
void BM_JumpMillionUnitsBroad(benchmark::State& state)
{
    jump_million(state, QStringLiteral("ward 1"));
}
BENCHMARK(BM_JumpMillionUnitsBroad)->Unit(benchmark::kMillisecond);

// A narrow jump while 60 wards (about 250,000 rows) stay open from an earlier one.
void BM_JumpMillionUnitsWhileBroadOpen(benchmark::State& state)
{
    ShownApp shown(synthetic_database(1000000));
    QTreeView* tree = shown.app->tree;
    shown.app->jump_to_registry(QStringLiteral("ward 1"));
    const QModelIndex epe = lga_row(shown, QStringLiteral("Epe"));
    for (auto _ : state) {
        shown.app->jump_to_registry(QStringLiteral("Epe"));
        state.PauseTiming();
        tree->collapse(epe);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JumpMillionUnitsWhileBroadOpen)->Unit(benchmark::kMillisecond);

// The worst case: "ward" is in every ward name, so all million units become rows of the view.
void BM_JumpMillionUnitsAll(benchmark::State& state)
{
    jump_million(state, QStringLiteral("ward"));
}
BENCHMARK(BM_JumpMillionUnitsAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HoverMillionUnits(benchmark::State& state)
{
    ShownApp shown(synthetic_database(1000000));
    QTreeView* tree = shown.app->tree;
    const QPoint pos = tree->visualRect(lga_row(shown, QStringLiteral("Alimosho"))).center();
    const QPoint global = tree->viewport()->mapToGlobal(pos);
    for (auto _ : state)
        shown.app->handle_hover(pos, global);
}
BENCHMARK(BM_HoverMillionUnits)->Unit(benchmark::kMicrosecond);

} // namespace

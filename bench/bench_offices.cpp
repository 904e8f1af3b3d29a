#include "bench_support.h"

#include "app/vantrel_app.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The application on the shipped database, shown with the offices tab in front, as the user sees it before a press.
struct OfficesShown : ShownApp
{
    OfficesShown()
    {
        app->nb->setCurrentWidget(app->tab_offices);
        QApplication::processEvents();
    }
};

// First press of "4. STATE ASSEMBLY": 38 rows with 38 linked texts are built, shown and laid out.
void BM_OfficesFirstStateAssembly(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<OfficesShown>();
        state.ResumeTiming();
        shown->app->load_office_view(3);
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OfficesFirstStateAssembly)->Unit(benchmark::kMillisecond);

// The same press, up to the table painted on screen.
void BM_OfficesFirstStateAssemblyPainted(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<OfficesShown>();
        state.ResumeTiming();
        shown->app->load_office_view(3);
        shown->window.repaint();
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OfficesFirstStateAssemblyPainted)->Unit(benchmark::kMillisecond);

// Alternating between two categories already built: only hiding, showing and the scroll region.
void BM_OfficesSwitchBuilt(benchmark::State& state)
{
    OfficesShown shown;
    shown.app->load_office_view(3);
    shown.app->load_office_view(2);
    int next = 3;
    for (auto _ : state) {
        shown.app->load_office_view(next);
        next = next == 3 ? 2 : 3;
    }
}
BENCHMARK(BM_OfficesSwitchBuilt)->Unit(benchmark::kMillisecond);

// The same switch, up to the other table painted on screen.
void BM_OfficesSwitchBuiltPainted(benchmark::State& state)
{
    OfficesShown shown;
    shown.app->load_office_view(3);
    shown.app->load_office_view(2);
    int next = 3;
    for (auto _ : state) {
        shown.app->load_office_view(next);
        shown.window.repaint();
        next = next == 3 ? 2 : 3;
    }
}
BENCHMARK(BM_OfficesSwitchBuiltPainted)->Unit(benchmark::kMillisecond);

} // namespace

/*
 * Times the making of text reports from search queries, and then the showing of the longest one in
 * the results view. The composing benchmarks call compose_report directly on one registry shared
 * by the whole process, without a window. The showing benchmarks build a window and application
 * per run, and time either a ready report being set as text or the program's own query run. The
 * counters give the size of the output beside the time.
 */
#include "app/vantrel_app.h"
#include "data/database_loader.h"
#include "search/report.h"

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A listing query that names every one of the 20 LGAs: the longest report there is.
const QString ALL_LGAS_LISTING = u"list alimosho ikeja agege kosofe oshodi surulere mushin ikorodu epe badagry apapa "
                                 u"eti-osa lagos island mainland ojo amuwo ajeromi somolu ifako ibeju"_s;

// Loaded on the first call and kept until exit; compose asks for it before its loop, so loading is
// never timed.
const RegistryModel& shipped_database()
{
    static const RegistryModel db = sanitize_lagos_data();
    return db;
}

void compose(benchmark::State& state, const QString& query, bool deep)
{
    const RegistryModel& db = shipped_database();
    qsizetype lines = 0;
    for (auto _ : state) {
        QString report = compose_report(query, deep, db);
        // Counts line breaks, so a report of three lines without a final break gives 2. The count
        // is inside the timed loop.
        lines = report.count(u'\n');
        benchmark::DoNotOptimize(report);
    }
    state.counters["lines"] = double(lines);
}

void BM_ComposeSummaryAll(benchmark::State& s)
{
    compose(s, u"lagos"_s, false);
}
void BM_ComposeSummaryLga(benchmark::State& s)
{
    compose(s, u"ikeja and alimosho total"_s, false);
}
void BM_ComposeDeepAll(benchmark::State& s)
{
    compose(s, u"lagos"_s, true);
}
void BM_ComposeDeepLga(benchmark::State& s)
{
    compose(s, u"ikeja"_s, true);
}
void BM_ComposeListingPlain(benchmark::State& s)
{
    compose(s, u"list ikeja"_s, false);
}
void BM_ComposeListingDeep(benchmark::State& s)
{
    compose(s, u"list ikeja"_s, true);
}
void BM_ComposeListingAllPlain(benchmark::State& s)
{
    compose(s, ALL_LGAS_LISTING, false);
}
void BM_ComposeListingAllDeep(benchmark::State& s)
{
    compose(s, ALL_LGAS_LISTING, true);
}
BENCHMARK(BM_ComposeSummaryAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeSummaryLga)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeDeepAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeDeepLga)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeListingPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeListingDeep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeListingAllPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeListingAllDeep)->Unit(benchmark::kMillisecond);

// The largest listing put into the results view of the shown search tab and painted.
void show_listing(benchmark::State& state, bool deep, bool whole_query)
{
    // Declared before the application that is given its address, so it is destroyed after it.
    QMainWindow window;
    VantrelApp app(&window);
    // A widget on a hidden tab is not painted, and the repaint below would then cost nothing.
    app.nb->setCurrentWidget(app.tab_search);
    window.show();
    QApplication::processEvents();
    const QString report = compose_report(ALL_LGAS_LISTING, deep, app.raw_data);
    // run_query is passed only the deep flag, so the query is put in the field beforehand.
    app.ent->setEditText(ALL_LGAS_LISTING);
    for (auto _ : state) {
        // Emptying the view is part of each timed pass.
        app.txt->clear();
        QApplication::processEvents();
        if (whole_query)
            app.run_query(deep);
        else
            app.txt->setPlainText(report);
        app.txt->viewport()->repaint();
        QApplication::processEvents();
    }
    // One block per line of text, so a ready report gives one more than its line breaks.
    state.counters["blocks"] = double(app.txt->document()->blockCount());
}

void BM_ShowListingAllPlain(benchmark::State& s)
{
    show_listing(s, false, false);
}
void BM_ShowListingAllDeep(benchmark::State& s)
{
    show_listing(s, true, false);
}
void BM_RunQueryListingAll(benchmark::State& s)
{
    show_listing(s, false, true);
}
BENCHMARK(BM_ShowListingAllPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowListingAllDeep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunQueryListingAll)->Unit(benchmark::kMillisecond);

} // namespace

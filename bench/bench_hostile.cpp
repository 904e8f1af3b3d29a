// Large and hostile inputs: how long the program takes with them, so that nothing freezes for minutes.
#include "bench_support.h"

#include "app/vantrel_app.h"
#include "data/database_loader.h"
#include "notes/notes_format.h"
#include "widgets/tool_tip.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

// A failed open or a short write ends the process, so a benchmark never runs on a partial file.
// The file is closed, and its buffer flushed, when it goes out of scope on return.
QString write_temp(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir::temp().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// About 200 MB of database: 1,270,000 units of the synthetic kind.
void BM_Load200MB(benchmark::State& state)
{
    const QString path = synthetic_database(1270000);
    for (auto _ : state)
        benchmark::DoNotOptimize(load_registry_file(path));
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024 * 1024);
    state.counters["peak_MB"] = peak_memory_mb();
}
BENCHMARK(BM_Load200MB)->Unit(benchmark::kMillisecond)->Iterations(2);

// Ward and unit names of 100,000 characters, with control characters and lone surrogates among them.
QString long_names_database()
{
    const QByteArray filler(100000, 'A');
    QByteArray json = "[";
    // Each of the 100 records carries two fillers, so the file is about 20 MB. The names repeat
    // over five wards of 20 units each, and units differ only in the digits after the filler.
    for (int i = 0; i < 100; ++i) {
        json += (i ? "," : "");
        json += "{\"lga_name\":\"EPE\",\"ward_name\":\"W" + QByteArray::number(i % 5) + filler +
                "\\u0007\\ud800\",\"pu_name\":\"\\u0001\\udc00" + filler + QByteArray::number(i) + "\"}";
    }
    json += "]";
    return write_temp(QStringLiteral("vantrel_long_names.json"), json);
}

void BM_StartupLongNames(benchmark::State& state)
{
    const QString path = long_names_database();
    for (auto _ : state) {
        auto shown = std::make_unique<ShownApp>(path);
        VantrelApp* app = shown->app;
        // Open Epe and its first ward, paint, and hover the first unit.
        QAbstractItemModel* model = app->tree->model();
        QModelIndex epe;
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->index(i, 0).data().toString().endsWith(QStringLiteral(" Epe")))
                epe = model->index(i, 0);
        app->tree->expand(epe);
        // Both levels must be open before visualRect is asked below: a row under a closed parent
        // has no rectangle, and the hover would miss the unit.
        app->tree->expand(model->index(0, 0, epe));
        app->tree->repaint();
        const QRect unit = app->tree->visualRect(model->index(0, 0, model->index(0, 0, epe)));
        app->handle_hover(unit.center(), app->tree->viewport()->mapToGlobal(unit.center()));
        app->tooltip->hide();
        state.PauseTiming();
        // Destroyed here, while timing is paused; left to the end of the loop body, the teardown
        // would be timed.
        shown.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupLongNames)->Unit(benchmark::kMillisecond)->Iterations(3);

// `count` notes on as many units, each of a few lines, as a large import leaves them.
NotesStore many_notes(int count)
{
    NotesStore notes;
    for (int i = 0; i < count; ++i)
        notes[QStringLiteral("\U0001F4C2 Epe > \U0001F4CD WARD %1 > \U0001F5F3\uFE0F UNIT %2").arg(i % 300).arg(i)] =
            QStringLiteral("Visited on polling day.\nQueue of %1 voters;\n\nresult sheet posted.").arg(i % 97);
    return notes;
}

void BM_ImportHundredThousandNotes(benchmark::State& state)
{
    const QString text = format_notes_export(many_notes(100000));
    for (auto _ : state) {
        NotesStore notes;
        merge_notes_import(notes, text);
        benchmark::DoNotOptimize(notes);
    }
    state.counters["text_MB"] = double(text.size() * 2) / (1024 * 1024);
}
BENCHMARK(BM_ImportHundredThousandNotes)->Unit(benchmark::kMillisecond)->Iterations(3);

QWidget* export_window()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Exported Notes Collection"))
            return w;
    return nullptr;
}

// Opens the export of `state.range(0)` notes from the event loop, as the settings window's button does, and turns
// the loop until the export view holds the whole text and has painted it: the time that takes, how long the opening
// itself took (open_ms), the longest the loop went without turning meanwhile, the opening included (longest_gap_ms)
// and after it (fill_gap_ms), and the longest in the second after (settle_gap_ms), when a view may still be laying
// its text out.
void BM_ExportWindow(benchmark::State& state)
{
    ShownApp shown;
    VantrelApp* app = shown.app;
    app->user_notes = many_notes(int(state.range(0)));
    // The view's document holds the text and one final paragraph separator.
    const qsizetype whole = format_notes_export(app->user_notes).size() + 1;
    double open = 0;
    double longest_gap = 0;
    double fill_gap = 0;
    double settle_gap = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer clock;
        clock.start();
        qint64 last_turn = 0;
        qint64 complete_at = -1;
        int turns_since_open = -1; // the first turn after the opening ends with it
        QTimer turns;              // a zero timer runs once in every turn of the loop
        QObject::connect(&turns, &QTimer::timeout, &loop, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double gap = double(now - last_turn) / 1e6;
            last_turn = now;
            if (complete_at < 0) {
                longest_gap = std::max(longest_gap, gap);
                if (turns_since_open >= 0 && ++turns_since_open > 1)
                    fill_gap = std::max(fill_gap, gap);
                QWidget* window = export_window();
                auto* document = window ? window->findChild<QTextDocument*>() : nullptr;
                if (document && document->characterCount() == whole) {
                    window->repaint();
                    complete_at = clock.nsecsElapsed();
                    state.SetIterationTime(double(complete_at) / 1e9);
                }
            } else {
                settle_gap = std::max(settle_gap, gap);
                if (now - complete_at > 1000000000)
                    loop.quit();
            }
        });
        turns.start(0);
        QTimer::singleShot(0, app, [&] {
            const qint64 start = clock.nsecsElapsed();
            app->export_notes();
            open = double(clock.nsecsElapsed() - start) / 1e6;
            turns_since_open = 0;
        });
        loop.exec();
        if (QWidget* window = export_window())
            window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["open_ms"] = open;
    state.counters["longest_gap_ms"] = longest_gap;
    state.counters["fill_gap_ms"] = fill_gap;
    state.counters["settle_gap_ms"] = settle_gap;
    state.counters["peak_MB"] = peak_memory_mb();
}
BENCHMARK(BM_ExportWindow)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

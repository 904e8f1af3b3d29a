// Large and hostile inputs: how long the program takes with them, so that nothing freezes for minutes.
#include "bench_support.h"

#include "app/vantrel_app.h"
#include "data/database_loader.h"
#include "notes/notes_format.h"
#include "widgets/tool_tip.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTreeView>

#include <benchmark/benchmark.h>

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

NotesStore hundred_thousand_notes()
{
    NotesStore notes;
    // The unit number makes each key different, so the store really holds 100,000 notes: 301 gives
    // WARD 1, UNIT 301 and a queue of 10 voters. The text includes a blank line, which the import
    // has to keep inside one note.
    for (int i = 0; i < 100000; ++i)
        notes[QStringLiteral("\U0001F4C2 Epe > \U0001F4CD WARD %1 > \U0001F5F3\uFE0F UNIT %2").arg(i % 300).arg(i)] =
            QStringLiteral("Visited on polling day.\nQueue of %1 voters;\n\nresult sheet posted.").arg(i % 97);
    return notes;
}

void BM_ImportHundredThousandNotes(benchmark::State& state)
{
    const QString text = format_notes_export(hundred_thousand_notes());
    for (auto _ : state) {
        // A fresh store each time, so that every pass merges into an empty one and not into the
        // notes of the pass before.
        NotesStore notes;
        merge_notes_import(notes, text);
        benchmark::DoNotOptimize(notes);
    }
    // QString holds two bytes per UTF-16 unit, so this is the size in memory, not that of a UTF-8
    // file.
    state.counters["text_MB"] = double(text.size() * 2) / (1024 * 1024);
}
BENCHMARK(BM_ImportHundredThousandNotes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportWindowHundredThousandNotes(benchmark::State& state)
{
    ShownApp shown;
    VantrelApp* app = shown.app;
    app->user_notes = hundred_thousand_notes();
    for (auto _ : state) {
        app->export_notes();
        QApplication::processEvents();
        state.PauseTiming();
        // The export window is found by its title and closed, so windows do not pile up from one
        // pass to the next.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == QStringLiteral("Exported Notes Collection"))
                w->close();
        // Carries out deletions that closing has only queued, still outside the timed span.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExportWindowHundredThousandNotes)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

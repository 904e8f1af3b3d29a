#include "bench_support.h"

#include "app/vantrel_app.h"
#include "data/database_loader.h"
#include "data/unit_index.h"
#include "find/find_bar.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Resident memory now, in MB (Linux; 0 elsewhere): the index's own share is what stays after it is built.
double resident_mb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096.0 / (1024.0 * 1024.0) : 0;
}

QString shipped()
{
    return QStringLiteral("lagos_data.json");
}

// The search tables alone, from a loaded registry and its codes (what the window does after its first paint).
void index_build(benchmark::State& state, const QString& database)
{
    std::vector<PackedCode> codes;
    const RegistryModel data = load_registry_file(database, &codes);
    for (auto _ : state) {
        UnitIndex index(data, codes);
        index.prepare();
        benchmark::DoNotOptimize(index.unit_count());
    }
}

// One keystroke's query.
void find(benchmark::State& state, const QString& database, const QString& query)
{
    UnitIndex index = build_unit_index(database);
    index.prepare();
    qsizetype total = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(find_units(index, query, 50, &total));
    state.counters["hits"] = double(total);
}

// What reading the codes adds to the start-up load (compare BM_LoadShippedDatabase), and the index's construction
// in the window's constructor: both are on the path to the first paint; the tables are not.
void BM_FindLoadWithCodesShipped(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<PackedCode> codes;
        RegistryModel data = load_registry_file(shipped(), &codes);
        UnitIndex index(data, std::move(codes));
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_FindLoadWithCodesShipped)->Unit(benchmark::kMillisecond);

void BM_FindIndexBuildShipped(benchmark::State& state)
{
    index_build(state, shipped());
}
BENCHMARK(BM_FindIndexBuildShipped)->Unit(benchmark::kMillisecond);

void BM_FindNameShipped(benchmark::State& state)
{
    find(state, shipped(), QStringLiteral("st joseph mangoro"));
}
BENCHMARK(BM_FindNameShipped)->Unit(benchmark::kMillisecond);

// A one-letter first keystroke matches the most.
void BM_FindFirstLetterShipped(benchmark::State& state)
{
    find(state, shipped(), QStringLiteral("s"));
}
BENCHMARK(BM_FindFirstLetterShipped)->Unit(benchmark::kMillisecond);

// Mistyped words: the words as typed find nothing, so every vocabulary word is measured against each of them.
void BM_FindTypoShipped(benchmark::State& state)
{
    find(state, shipped(), QStringLiteral("alimosho primry"));
}
BENCHMARK(BM_FindTypoShipped)->Unit(benchmark::kMillisecond);

// The most the near step does: three long words, each allowed two edits.
void BM_FindTypoLongWordsShipped(benchmark::State& state)
{
    find(state, shipped(), QStringLiteral("methodistt chruch comprehensiv"));
}
BENCHMARK(BM_FindTypoLongWordsShipped)->Unit(benchmark::kMillisecond);

// A few hits as typed, then near matches after them.
void BM_FindFewThenNearShipped(benchmark::State& state)
{
    find(state, shipped(), QStringLiteral("ikoya"));
}
BENCHMARK(BM_FindFewThenNearShipped)->Unit(benchmark::kMillisecond);

// An everyday spelling read as the data's.
void BM_FindOtherSpellingShipped(benchmark::State& state)
{
    find(state, shipped(), QStringLiteral("shomolu"));
}
BENCHMARK(BM_FindOtherSpellingShipped)->Unit(benchmark::kMillisecond);

void BM_FindCodeShipped(benchmark::State& state)
{
    find(state, shipped(), QStringLiteral("24/01/01/001"));
}
BENCHMARK(BM_FindCodeShipped)->Unit(benchmark::kMicrosecond);

// From a key in the field to the results list laid out and painted.
void BM_FindKeyToListShipped(benchmark::State& state)
{
    UnitIndex index = build_unit_index(shipped());
    index.prepare();
    FindBar bar(index);
    bar.resize(1000, 300);
    bar.show();
    QApplication::processEvents();
    const QString queries[] = {QStringLiteral("st joseph"), QStringLiteral("st joseph m")};
    int i = 0;
    for (auto _ : state) {
        bar.field()->setText(queries[i++ % 2]);
        bar.results()->repaint();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FindKeyToListShipped)->Unit(benchmark::kMillisecond);

// The first keystroke in the window's find bar, from the key to the list painted: the tables are made after the
// first paint as the program does it, and handed over before the key (a user who types sooner is answered when
// they are). "s" begins a word of nearly every unit.
void first_keystroke(benchmark::State& state, const QString& database)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownApp>(database, true);
        VantrelApp* app = shown->app;
        while (!app->unit_index.ready())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::processEvents();
        state.ResumeTiming();
        app->find_edit->setText(QStringLiteral("s"));
        app->find_bar->results()->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}

void BM_FindFirstKeystrokeShipped(benchmark::State& state)
{
    first_keystroke(state, {});
}
BENCHMARK(BM_FindFirstKeystrokeShipped)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FindFirstKeystrokeMillion(benchmark::State& state)
{
    first_keystroke(state, synthetic_database(1000000));
}
BENCHMARK(BM_FindFirstKeystrokeMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

// A pasted query of `state.range(0)` characters: a letter with a run of combining marks (what made the old fold
// quadratic), or Yoruba words with their tone marks.
QString pasted_query(benchmark::State& state, bool marks)
{
    const qsizetype length = state.range(0);
    QString query;
    if (marks) {
        query = QStringLiteral("o");
        while (query.size() < length)
            query += (query.size() % 2) ? QChar(0x0301) : QChar(0x0323);
    } else {
        const QString words = QStringLiteral("Ìpàdé àwọn olùdìbò ní ilé-ẹ̀kọ́ ");
        while (query.size() < length)
            query += words;
    }
    query.truncate(length);
    state.counters["chars"] = double(query.size());
    return query;
}

// The query's words, as read on each change of the find bar: the cost stays flat past QUERY_READ_LIMIT.
void BM_FindQueryWordsMarks(benchmark::State& state)
{
    const QString query = pasted_query(state, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(query_words(query));
}
BENCHMARK(BM_FindQueryWordsMarks)->RangeMultiplier(4)->Range(64, 32768)->Unit(benchmark::kMicrosecond);

void BM_FindQueryWordsYoruba(benchmark::State& state)
{
    const QString query = pasted_query(state, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(query_words(query));
}
BENCHMARK(BM_FindQueryWordsYoruba)->RangeMultiplier(4)->Range(64, 32768)->Unit(benchmark::kMicrosecond);

// The fold of the whole text, without the limit: linear in its length.
void BM_FindSearchWordsMarks(benchmark::State& state)
{
    const QString query = pasted_query(state, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(search_words(query));
}
BENCHMARK(BM_FindSearchWordsMarks)->RangeMultiplier(4)->Range(64, 32768)->Unit(benchmark::kMicrosecond);

// The peer the fold used to be: Qt's normalisation of the whole text, whose canonical ordering of a run of marks
// grows with the square of the run.
void BM_FindWholeTextNormalisationMarks(benchmark::State& state)
{
    const QString query = pasted_query(state, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(query.normalized(QString::NormalizationForm_KD));
}
BENCHMARK(BM_FindWholeTextNormalisationMarks)->RangeMultiplier(4)->Range(64, 32768)->Unit(benchmark::kMillisecond);

// A paste into the find bar, to its results laid out: what the window does per change.
void BM_FindPasteMarksToList(benchmark::State& state)
{
    UnitIndex index = build_unit_index(shipped());
    index.prepare();
    FindBar bar(index);
    bar.resize(1000, 300);
    bar.show();
    QApplication::processEvents();
    const QString query = pasted_query(state, true);
    for (auto _ : state) {
        bar.field()->setText(query);
        QApplication::processEvents();
        bar.field()->clear();
    }
}
BENCHMARK(BM_FindPasteMarksToList)->RangeMultiplier(8)->Range(64, 32768)->Unit(benchmark::kMillisecond);

void BM_FindIndexBuildMillion(benchmark::State& state)
{
    const QString database = synthetic_database(1000000);
    std::vector<PackedCode> codes;
    const RegistryModel data = load_registry_file(database, &codes);
    const double loaded = resident_mb();
    for (auto _ : state) {
        UnitIndex index(data, codes);
        index.prepare();
        state.counters["index_MB"] = resident_mb() - loaded;
        benchmark::DoNotOptimize(index.unit_count());
    }
}
BENCHMARK(BM_FindIndexBuildMillion)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_FindNameMillion(benchmark::State& state)
{
    find(state, synthetic_database(1000000), QStringLiteral("ward 1"));
}
BENCHMARK(BM_FindNameMillion)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

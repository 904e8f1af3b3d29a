#include "bench_support.h"

#include "app/vantrel_app.h"
#include "data/database_loader.h"
#include "data/reference_tables.h"
#include "data/resource_path.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <map>

#ifdef VANTREL_HAVE_SIMDJSON
#include <simdjson.h>
#endif

QString synthetic_database(int units)
{
    static std::map<int, QString> written;
    if (auto it = written.find(units); it != written.end())
        return it->second;
    const QString path = QDir::temp().filePath(QStringLiteral("vantrel_bench_%1.json").arg(units));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    const int lgas = 20;
    const int wards_per_lga = 12; // 240 wards, about 4,000 units each at a million
    QByteArray chunk;
    file.write("[\n");
    for (int i = 0; i < units; ++i) {
        const int lga = i % lgas;
        const int ward = (i / lgas) % wards_per_lga;
        chunk += "{\"lga_name\": \"" + OFFICIAL_LGA_STATS.at(lga).first.toUpper().toUtf8() +
                 "\", \"ward_name\": \"WARD " + QByteArray::number(ward) + " / AREA OF " + QByteArray::number(lga) +
                 "\", \"pu_name\": \"" + QByteArray::number(i) +
                 ", PUBLIC PRIMARY SCHOOL, OPPOSITE MARKET STREET\", \"pu_code\": \"24/" + QByteArray::number(lga) +
                 "/" + QByteArray::number(ward) + "/" + QByteArray::number(i) + "\"}" + (i + 1 < units ? ",\n" : "\n");
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    chunk += "]\n";
    file.write(chunk);
    written[units] = path;
    return path;
}

double peak_memory_mb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

namespace {

void flush_paint(QWidget& window)
{
    window.show();
    window.repaint();
    QApplication::processEvents();
}

void BM_StartupBareWindow(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        window.resize(1100, 850);
        auto* tabs = new QTabWidget(&window);
        tabs->addTab(new QWidget, QStringLiteral(" A "));
        tabs->addTab(new QWidget, QStringLiteral(" B "));
        tabs->addTab(new QWidget, QStringLiteral(" C "));
        window.setCentralWidget(tabs);
        flush_paint(window);
    }
}
BENCHMARK(BM_StartupBareWindow)->Unit(benchmark::kMillisecond);

void BM_StartupVantrel(benchmark::State& state)
{
    for (auto _ : state) {
        QMainWindow window;
        VantrelApp app(&window);
        flush_paint(window);
    }
}
BENCHMARK(BM_StartupVantrel)->Unit(benchmark::kMillisecond);

// The load as start-up does it, with the units' codes; the model is freed outside the timing, as the program
// keeps it until it ends.
void load(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        std::vector<PackedCode> codes;
        RegistryModel model = load_registry_file(path, &codes);
        benchmark::DoNotOptimize(model);
        state.PauseTiming();
        model = {};
        codes = {};
        state.ResumeTiming();
    }
}

void BM_LoadShippedDatabase(benchmark::State& state)
{
    load(state, resource_path(QStringLiteral("lagos_data.json")));
}
BENCHMARK(BM_LoadShippedDatabase)->Unit(benchmark::kMillisecond);

void BM_LoadMillionUnits(benchmark::State& state)
{
    load(state, synthetic_database(1000000));
    state.counters["peak_MB"] = peak_memory_mb();
}
BENCHMARK(BM_LoadMillionUnits)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef VANTREL_HAVE_SIMDJSON
// simdjson beside the loader: the time its On-Demand parser takes to reach the four members of every record,
// without the model, the escape decoding or the check of the members it skips. It is less than any loader on
// simdjson would spend; the loader's own figure above holds the model, which costs the most.
void simdjson_walk(benchmark::State& state, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QByteArray bytes = file.readAll();
    const simdjson::padded_string json(bytes.constData(), size_t(bytes.size()));
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        size_t reached = 0;
        simdjson::ondemand::document doc;
        simdjson::ondemand::array records;
        if (parser.iterate(json).get(doc) || doc.get_array().get(records))
            qFatal("simdjson cannot read %s", qPrintable(path));
        for (auto record : records) {
            simdjson::ondemand::object object;
            if (record.get_object().get(object))
                qFatal("not an object");
            for (auto field : object) {
                const simdjson::ondemand::raw_json_string key = field.key();
                if (key.unsafe_is_equal("lga_name") || key.unsafe_is_equal("ward_name") ||
                    key.unsafe_is_equal("pu_name") || key.unsafe_is_equal("pu_code"))
                    reached += field.value().raw_json_token().value_unsafe().size();
            }
        }
        benchmark::DoNotOptimize(reached);
    }
}

void BM_SimdjsonWalkShippedDatabase(benchmark::State& state)
{
    simdjson_walk(state, resource_path(QStringLiteral("lagos_data.json")));
}
BENCHMARK(BM_SimdjsonWalkShippedDatabase)->Unit(benchmark::kMillisecond);

void BM_SimdjsonWalkMillionUnits(benchmark::State& state)
{
    simdjson_walk(state, synthetic_database(1000000));
}
BENCHMARK(BM_SimdjsonWalkMillionUnits)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace

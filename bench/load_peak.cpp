// Loads one database file once and prints how long it took and how much resident memory the load added at its
// peak over the process's start, so that the memory of a load is measured apart from the benchmarks' own.
//   vantrel_load_peak FILE   (or under /usr/bin/time -v for the whole process's maximum)
//   vantrel_load_peak --simdjson FILE   the same for simdjson's On-Demand parse of the file alone, without a model
#include "data/database_loader.h"

#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <cstring>

#ifdef VANTREL_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace {

// A field of /proc/self/status in MB (Linux; 0 elsewhere).
double status_mb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

#ifdef VANTREL_HAVE_SIMDJSON
// What simdjson holds to parse the file: the file in a padded buffer and an index of its structural characters.
qsizetype simdjson_records(const char* path)
{
    // Read straight into the padded buffer, as the loader reads the file into its own, with no second copy.
    simdjson::padded_string json;
    if (simdjson::padded_string::load(path).get(json))
        return -1;
    simdjson::ondemand::parser parser;
    simdjson::ondemand::document doc;
    simdjson::ondemand::array records;
    if (parser.iterate(json).get(doc) || doc.get_array().get(records))
        return -1;
    qsizetype count = 0;
    for (auto record : records) {
        simdjson::ondemand::object object;
        if (record.get_object().get(object))
            return -1;
        for (auto field : object)
            if (field.error())
                return -1;
        ++count;
    }
    return count;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    const bool simdjson = argc == 3 && std::strcmp(argv[1], "--simdjson") == 0;
    if (argc != 2 && !simdjson) {
        std::fprintf(stderr, "usage: %s [--simdjson] FILE\n", argv[0]);
        return 2;
    }
    const double start_mb = status_mb("VmRSS:");
    if (simdjson) {
#ifdef VANTREL_HAVE_SIMDJSON
        QElapsedTimer timer;
        timer.start();
        const qsizetype records = simdjson_records(argv[2]);
        std::printf("simdjson records=%lld parse_ms=%.1f start_MB=%.1f peak_MB=%.1f peak_over_start_MB=%.1f\n",
                    static_cast<long long>(records), double(timer.nsecsElapsed()) / 1e6, start_mb, status_mb("VmHWM:"),
                    status_mb("VmHWM:") - start_mb);
        return 0;
#else
        std::fprintf(stderr, "built without simdjson\n");
        return 2;
#endif
    }
    QElapsedTimer timer;
    timer.start();
    const RegistryModel model = load_registry_file(QString::fromLocal8Bit(argv[1]));
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    qsizetype units = 0;
    for (const auto& [lga, wards] : model)
        for (const auto& [ward, list] : wards)
            units += list.size();
    std::printf("units=%lld load_ms=%.1f start_MB=%.1f peak_MB=%.1f peak_over_start_MB=%.1f\n",
                static_cast<long long>(units), ms, start_mb, status_mb("VmHWM:"), status_mb("VmHWM:") - start_mb);
    return 0;
}

#include "data/data_update.h"
#include "data/resource_path.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// An update carrying every file a data set has, the shipped ones (the 13,325-unit database, wards, elections,
// occupiers), made once a run by scripts/make-update, that is by the real sha256sum, minisign and tar a publisher
// uses. Empty, with *error set, when it cannot be made.
struct FullUpdate
{
    QString path;
    QStringList trusted_keys;
    QString error;
};

const FullUpdate& full_update()
{
    static const auto made = [] {
        static QTemporaryDir folder;
        FullUpdate update;
        const QString key_dir = QStringLiteral(VANTREL_UPDATE_KEY_DIR);
        QFile pub(key_dir + QStringLiteral("/minisign.pub"));
        if (!folder.isValid() || !pub.open(QIODevice::ReadOnly)) {
            update.error = QStringLiteral("no temporary folder or no development key");
            return update;
        }
        update.trusted_keys = {QString::fromLatin1(pub.readAll().split('\n').value(1))};
        const QString out = folder.filePath(QStringLiteral("full.vantrel"));
        QStringList arguments{QStringLiteral("-k"), key_dir + QStringLiteral("/minisign.key"),
                              QStringLiteral("-p"), QStringLiteral("Bench publisher"),
                              QStringLiteral("-a"), QStringLiteral("2027-01-20"),
                              QStringLiteral("-s"), QStringLiteral("1"),
                              QStringLiteral("-o"), out};
        for (const QString& name : DATA_FILE_NAMES)
            arguments << QDir(QDir::currentPath()).absoluteFilePath(resource_path(name));
        QProcess make;
        make.setStandardInputFile(QProcess::nullDevice());
        make.start(QStringLiteral(VANTREL_MAKE_UPDATE), arguments);
        if (!make.waitForFinished(120000) || make.exitStatus() != QProcess::NormalExit || make.exitCode() != 0) {
            update.error = QStringLiteral("scripts/make-update failed: ") + QString::fromLocal8Bit(make.readAll()) +
                           QString::fromLocal8Bit(make.readAllStandardError());
            return update;
        }
        update.path = out;
        return update;
    }();
    return made;
}

// Setup and the check that the update is valid, so that a refusal is never timed as if it were the work.
bool ready(benchmark::State& state, const FullUpdate& update)
{
    if (update.path.isEmpty()) {
        state.SkipWithError(qPrintable(update.error));
        return false;
    }
    const UpdateCheck check = check_data_update(update.path, update.trusted_keys);
    if (!check.ok || check.update.files.size() != DATA_FILE_NAMES.size()) {
        state.SkipWithError(qPrintable(QStringLiteral("the update is refused: ") + check.error));
        return false;
    }
    return true;
}

// The whole check of an update carrying every file: the archive read, the signature, every hash and every file's
// reader (the database loaded whole), in a temporary folder made and removed each time.
void BM_CheckDataUpdate(benchmark::State& state)
{
    const FullUpdate& update = full_update();
    if (!ready(state, update))
        return;
    for (auto _ : state) {
        UpdateCheck check = check_data_update(update.path, update.trusted_keys);
        benchmark::DoNotOptimize(check.ok);
    }
}
BENCHMARK(BM_CheckDataUpdate)->Unit(benchmark::kMillisecond);

// The same work into a folder the caller keeps, as the start-up and an opened update have it.
void BM_UnpackDataUpdate(benchmark::State& state)
{
    const FullUpdate& update = full_update();
    if (!ready(state, update))
        return;
    const QTemporaryDir folder;
    for (auto _ : state) {
        UpdateCheck check = unpack_data_update(update.path, update.trusted_keys, folder.path());
        benchmark::DoNotOptimize(check.ok);
    }
}
BENCHMARK(BM_UnpackDataUpdate)->Unit(benchmark::kMillisecond);

} // namespace

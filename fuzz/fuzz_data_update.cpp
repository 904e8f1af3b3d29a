// Data updates on arbitrary bytes, as an update file and as a MANIFEST: neither reader may crash, hang or leak; an
// update accepted carries at least one file, each a known data file its MANIFEST lists, and a MANIFEST accepted lists
// known files with well-formed hashes and sources only for them.
#include "data/data_manifest.h"
#include "data/data_update.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace {

// The development key of tests/support/update_key, whose secret half signed the seeds.
const QString DEVELOPMENT_KEY = u"RWR/fX7JIRh+0RJUSC3N37D4q/HuGl1ovLjWrZJaJ83yMOuSup3pOUBz"_s;

void check_update(const QString& path)
{
    const UpdateCheck check = check_data_update(path, {DEVELOPMENT_KEY});
    if (check.ok == !check.error.isEmpty())
        std::abort();
    if (!check.ok)
        return;
    if (check.update.files.isEmpty() || check.update.files.size() != check.manifest.files.size())
        std::abort();
    for (const QString& name : check.update.files)
        if (!DATA_FILE_NAMES.contains(name))
            std::abort();
    if (check.update.key_id.size() != 16)
        std::abort();
}

void check_manifest(const QByteArray& bytes)
{
    QString error;
    const auto manifest = parse_manifest(bytes, &error);
    if (!manifest) {
        if (!error.startsWith(u"MANIFEST, line "_s))
            std::abort();
        return;
    }
    if (manifest->files.isEmpty() || manifest->publisher.isEmpty() || !manifest->as_of.isValid())
        std::abort();
    QStringList names;
    for (const ManifestFile& file : manifest->files) {
        if (!DATA_FILE_NAMES.contains(file.name) || names.contains(file.name) || file.sha256.size() != 64)
            std::abort();
        names << file.name;
    }
    for (auto it = manifest->sources.cbegin(); it != manifest->sources.cend(); ++it)
        if (!names.contains(it.key()) || !it->as_of.isValid())
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir dir;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString path = dir.filePath(u"input.vantrel"_s);
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    check_update(path);
    check_manifest(bytes);
    return 0;
}

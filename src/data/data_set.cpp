#include "data/data_set.h"

#include "civic/occupiers_in_use.h"
#include "data/installation_settings.h"
#include "data/log.h"
#include "data/regular_file.h"
#include "data/resource_path.h"
#include "data/text_rules.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// The context of this file's texts in the catalogues, shared with the as-of lines of the office holders.
struct DataSet
{
    Q_DECLARE_TR_FUNCTIONS(DataSet)
};

// An update file found at start and not used: listed for the "Data in use" window, and logged for a bug report.
void skip(DataSetInUse& in_use, const QString& path, const QString& reason)
{
    qCWarning(vantrel_data, "data update %s not used: %s", qUtf8Printable(QDir::toNativeSeparators(path)),
              qUtf8Printable(reason));
    in_use.skipped.append({path, reason});
}

} // namespace

QString DataSetInUse::path_of(const QString& name) const
{
    if (from_update(name))
        return QDir(unpacked_folder).filePath(name);
    return resources.path_of(name);
}

bool DataSetInUse::from_update(const QString& name) const
{
    return update && unpacked && update->update.files.contains(name);
}

quint64 DataSetInUse::serial() const
{
    return update ? update->update.serial : 0;
}

std::optional<FileSource> DataSetInUse::source_of(const QString& name) const
{
    if (from_update(name)) {
        if (const auto found = update->manifest.sources.find(name); found != update->manifest.sources.end())
            return *found;
        return FileSource{update->update.as_of, false, update->update.publisher};
    }
    if (shipped)
        if (const auto found = shipped->sources.find(name); found != shipped->sources.end())
            return *found;
    return std::nullopt;
}

QString user_update_folder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"vantrel/updates"_s);
}

QStringList update_folders(const ResourcePaths& resources)
{
    return {user_update_folder(), resources.path_of(u"updates"_s)};
}

QStringList trusted_update_keys(const QString& ini_path)
{
    // QSettings splits a value at its commas into a list itself.
    const QVariant value = installation_setting(u"updates/trusted_keys"_s, ini_path);
    const QStringList parts =
        value.typeId() == QMetaType::QStringList ? value.toStringList() : value.toString().split(u',');
    QStringList keys;
    for (const QString& part : parts)
        if (const QString key = trim_white_space(part); !key.isEmpty())
            keys << key;
    return keys;
}

std::optional<DataManifest> load_shipped_manifest(QString* error, const ResourcePaths& resources)
{
    const QString path = resources.path_of(u"MANIFEST"_s);
    const RegularFile file = read_regular_file(path, 64 * 1024);
    if (!file.ok()) {
        *error = file.error;
        return std::nullopt;
    }
    QString reason;
    std::optional<DataManifest> manifest = parse_manifest(file.bytes, &reason);
    if (!manifest)
        *error = QDir::toNativeSeparators(path) + u": "_s + reason;
    return manifest;
}

bool is_preferred_update(const DataUpdate& candidate, const DataUpdate& than)
{
    if (candidate.serial != than.serial)
        return candidate.serial > than.serial;
    return candidate.as_of > than.as_of;
}

DataSetInUse choose_data_set(const QStringList& folders, const QStringList& trusted_keys,
                             const ResourcePaths& resources)
{
    DataSetInUse in_use;
    in_use.resources = resources;
    QString error;
    in_use.shipped = load_shipped_manifest(&error, resources);
    in_use.shipped_error = error;
    if (!in_use.shipped)
        qCWarning(vantrel_data, "the shipped data set's description could not be read: %s", qUtf8Printable(error));

    QStringList candidates;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({u"*.vantrel"_s}, QDir::Files | QDir::Readable, QDir::Name))
            candidates << dir.filePath(name);
    }
    if (candidates.isEmpty())
        return in_use; // the usual start: nothing to unpack, no temporary folder made
    auto work = std::make_shared<QTemporaryDir>();
    if (!work->isValid()) {
        for (const QString& path : std::as_const(candidates))
            skip(in_use, path, DataSet::tr("No temporary folder could be made to read it."));
        return in_use;
    }

    QString best_folder;
    QList<UpdateCheck> valid;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QString folder = QDir(work->path()).filePath(QString::number(i));
        QDir().mkpath(folder);
        UpdateCheck check =
            unpack_data_update(candidates[i], trusted_keys, folder, resources.path_of(u"elections.tsv"_s));
        if (!check.ok) {
            skip(in_use, candidates[i], check.error);
            QDir(folder).removeRecursively();
            continue;
        }
        if (in_use.update && !is_preferred_update(check.update, in_use.update->update)) {
            valid.append(check);
            QDir(folder).removeRecursively();
            continue;
        }
        if (in_use.update) {
            valid.append(*in_use.update);
            QDir(best_folder).removeRecursively();
        }
        in_use.update = std::move(check);
        best_folder = folder;
    }
    if (!in_use.update)
        return in_use;
    for (const UpdateCheck& older : std::as_const(valid))
        skip(in_use, older.update.path,
             DataSet::tr("A newer update (number %1) is in use.").arg(in_use.update->update.serial));
    in_use.unpacked = std::move(work);
    in_use.unpacked_folder = best_folder;
    return in_use;
}

void use_occupiers_of(const DataSetInUse& data_set, const OccupierTable& table)
{
    const QString name = u"occupiers.tsv"_s;
    if (data_set.from_update(name) && table.ok()) {
        const DataUpdate& update = data_set.update->update;
        const std::optional<FileSource> source = data_set.source_of(name);
        use_occupiers(table.rows,
                      {source ? source->as_of : update.as_of, source && source->month_only, update.publisher});
        return;
    }
    const std::optional<FileSource> shipped = data_set.source_of(name);
    use_shipped_occupiers({shipped ? shipped->as_of : QDate(), shipped && shipped->month_only, QString()});
}

#pragma once

#include "civic/occupiers_file.h"
#include "data/data_manifest.h"
#include "data/data_update.h"
#include "data/resource_path.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTemporaryDir;

// The data set in use: the files shipped in the resource folder, described by its MANIFEST (unsigned, trusted
// because it is installed), and on top of them the newest valid data update installed, whose files replace their
// shipped twins. Pure logic: the program chooses it at start, off the interface's thread.

// An update file found at start and not used, with why.
struct SkippedUpdate
{
    QString path;
    QString reason;
};

struct DataSetInUse
{
    // The shipped data set's MANIFEST; nullopt (with shipped_error) when missing or damaged.
    std::optional<DataManifest> shipped;
    QString shipped_error;
    // The update in use, verified, and the folder its files were unpacked into (inside `unpacked`, a temporary
    // folder that goes with the last copy of this value).
    std::optional<UpdateCheck> update;
    std::shared_ptr<QTemporaryDir> unpacked;
    QString unpacked_folder;
    QList<SkippedUpdate> skipped;
    // Where the shipped files are read from.
    ResourcePaths resources;

    // Where the program reads a data file from: the update's copy when it carries the file, else the shipped one,
    // where `resources` has it.
    QString path_of(const QString& name) const;
    // Whether the update in use carries the file.
    bool from_update(const QString& name) const;
    // The serial of the update in use, 0 for the shipped data.
    quint64 serial() const;
    // The file's own source line and date: the update's when it carries the file (its `source` line, else its
    // as_of and publisher), else the shipped MANIFEST's.
    std::optional<FileSource> source_of(const QString& name) const;
};

// <user data folder>/vantrel/updates (QStandardPaths::GenericDataLocation, so $XDG_DATA_HOME is honoured): where an
// update the user chose to use is kept.
QString user_update_folder();
// The folders searched at start: the user's, then the updates/ of `resources`.
QStringList update_folders(const ResourcePaths& resources = {});
// The public keys (minisign.pub's second line) whose updates this installation accepts: vantrel.ini (at `ini_path`;
// empty: resource_path's), section [updates], key trusted_keys, comma-separated.
QStringList trusted_update_keys(const QString& ini_path = {});
// The shipped data set's MANIFEST, where `resources` has it.
std::optional<DataManifest> load_shipped_manifest(QString* error, const ResourcePaths& resources = {});

// Which of two valid updates wins: the higher serial, then the later as_of.
bool is_preferred_update(const DataUpdate& candidate, const DataUpdate& than);

// Finds every *.vantrel in `folders`, checks each against `trusted_keys` and keeps the preferred one unpacked in a
// temporary folder; the others are listed as skipped with the reason (invalid, or older than the one used).
// `resources` is where the shipped files are: resolved, nothing here asks the application object, so that the choice
// can run on a thread of its own.
DataSetInUse choose_data_set(const QStringList& folders, const QStringList& trusted_keys,
                             const ResourcePaths& resources = {});

// Puts the office holders of the data set in use in place (occupiers_in_use.h): `table` as read from the update's
// occupiers.tsv when the update carries one and it was read, else the compiled texts, as of the shipped MANIFEST.
void use_occupiers_of(const DataSetInUse& data_set, const OccupierTable& table);

#pragma once

#include "data/data_manifest.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Data updates: one signed file that replaces any of the program's data files. A tar archive, plain or gzip'd, named
// <anything>.vantrel, holding at its top level MANIFEST (data_manifest.h), MANIFEST.minisig (its minisign signature)
// and the data files MANIFEST lists, nothing else. The signature must be by one of the keys the installation trusts
// (minisign.pub's second line), each file's SHA-256 must be the one MANIFEST gives, and each file must pass the same
// reader as the file it replaces. Anything else refuses the whole update: a voter never sees half of one.

struct DataUpdate
{
    QString path; // the file it was read from
    QString publisher;
    QDate as_of;
    quint64 serial = 0;
    QString key_id; // the signing key's id, 16 uppercase hex digits as minisign prints it
    QString note;
    QStringList files; // the data files it carries, in MANIFEST order
};

struct UpdateCheck
{
    bool ok = false;
    QString error; // one sentence a voter can act on, when !ok
    DataUpdate update;
    DataManifest manifest; // the verified MANIFEST, when ok (sources per file)
};

// Reads and verifies an update file: archive, manifest, signature by one of `trusted_keys`, each file's hash and
// content. A list of candidates is checked against the update's own calendar, else against `installed_calendar`
// (empty: the resource folder's elections.tsv). Never throws; reads at most the caps.
UpdateCheck check_data_update(const QString& path, const QStringList& trusted_keys,
                              const QString& installed_calendar = {});

// The same, and on success writes the verified data files into `folder` (an existing folder the caller owns) under
// their own names, for the program to read them from there, with the MANIFEST and MANIFEST.minisig they came with.
// On failure the caller discards the folder.
UpdateCheck unpack_data_update(const QString& path, const QStringList& trusted_keys, const QString& folder,
                               const QString& installed_calendar = {});

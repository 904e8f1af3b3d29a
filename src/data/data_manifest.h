#pragma once

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The MANIFEST of a data set: who publishes it, how recent it is, and each data file it carries with the SHA-256 of
// its bytes and, optionally, where that file's facts come from. UTF-8 text, LF line ends, tab-separated lines:
//
//   vantrel-data-update	1
//   publisher	<text>
//   as_of	<YYYY-MM-DD>
//   serial	<decimal>
//   note	<text>                                 (optional, at most once)
//   file	<name>	<sha256, 64 lowercase hex>     (one or more, each name once)
//   source	<name>	<YYYY-MM-DD or YYYY-MM>	<text>  (optional, at most one a file that has a file line)

// The data files a data set may carry, in the order the data window lists them.
inline const QStringList DATA_FILE_NAMES = {QStringLiteral("lagos_data.json"), QStringLiteral("wards.tsv"),
                                            QStringLiteral("elections.tsv"), QStringLiteral("occupiers.tsv"),
                                            QStringLiteral("candidates.tsv")};

// The largest MANIFEST read: a real one is a few hundred bytes.
constexpr qint64 MAX_MANIFEST_SIZE = 64 * 1024;

struct ManifestFile
{
    QString name;
    QString sha256; // lowercase hex
};

// Where one file's facts come from, and how recent they are (to the day, or to the month when month_only).
struct FileSource
{
    QDate as_of;
    bool month_only = false;
    QString text;
};

struct DataManifest
{
    QString publisher;
    QDate as_of;
    quint64 serial = 0;
    QString note;
    QList<ManifestFile> files;          // in MANIFEST order
    QHash<QString, FileSource> sources; // by file name, only those given
};

// Parses a MANIFEST strictly; nullopt with one line in *error ("MANIFEST, line N: what") otherwise.
std::optional<DataManifest> parse_manifest(const QByteArray& text, QString* error);

#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Reading the files the program opens at start. Only a regular file is read: a pipe or a device in its place could
// block the open for ever or never end, and a folder is no file. The read stops one byte past the cap, so a file
// larger than any real one costs no more memory than the cap.
struct RegularFile
{
    QByteArray bytes;
    QString error; // one line naming the file and what is wrong, in the interface's language; empty when read

    bool ok() const { return error.isEmpty(); }
};

// The whole file at `path` when it is a regular file (a link to one counts) of at most `cap` bytes.
RegularFile read_regular_file(const QString& path, qint64 cap);

// Whether `path` names a regular file (after links), so that opening it cannot block.
bool is_regular_file(const QString& path);

// Opens `file` for reading on `path` when that is a regular file (after links); otherwise false with one line in
// *error naming the file and what it is. On Unix the open itself cannot block: a pipe put in place of the file
// between a check and the open is found on what was opened.
[[nodiscard]] bool open_regular_file(QFile& file, const QString& path, QString* error);

#pragma once

#include <QByteArray>
#include <QString>

// Reading the files the program opens at start. Only a regular file is read: a pipe or a device in its place could
// block the open for ever or never end, and a folder is no file. The read stops one byte past the cap, so a file
// larger than any real one costs no more memory than the cap.
struct RegularFile
{
    QByteArray bytes;
    QString error; // one line naming the file and what is wrong; empty when read

    bool ok() const { return error.isEmpty(); }
};

// The whole file at `path` when it is a regular file (a link to one counts) of at most `cap` bytes.
RegularFile read_regular_file(const QString& path, qint64 cap);

// Whether `path` names a regular file (after links), so that opening it cannot block.
bool is_regular_file(const QString& path);

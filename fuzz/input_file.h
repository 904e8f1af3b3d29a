// What the targets that read files share: the input written to a file of its own, as the readers take a path, and
// the program's shipped resource files (the build tree's resource folder).
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// `size` bytes at `data` as the whole of the file `name` in a folder of this process, replaced on every call.
inline QString input_file(const uint8_t* data, size_t size, const QString& name)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort(); // the fuzzer's own machinery failed, not the reader
    return path;
}

inline QString shipped_resource(const QString& name)
{
    return QDir(QStringLiteral(VANTREL_RESOURCES)).filePath(name);
}

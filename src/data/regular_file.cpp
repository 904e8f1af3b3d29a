#include "data/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

bool is_regular_file(const QString& path)
{
    // QFileInfo follows links; isFile() is false for folders, pipes, sockets and devices.
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

RegularFile read_regular_file(const QString& path, qint64 cap)
{
    const QString where = QDir::toNativeSeparators(path);
    RegularFile out;
    const QFileInfo info(path);
    if (!info.exists()) {
        out.error = u"%1: not found"_s.arg(where);
        return out;
    }
    if (!info.isFile()) {
        out.error = u"%1: not a regular file"_s.arg(where);
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = u"%1: cannot be read (%2)"_s.arg(where, file.errorString());
        return out;
    }
    // The size is checked again on what is read: the file may grow between the check and the read.
    out.bytes = file.read(cap + 1);
    if (file.error() != QFileDevice::NoError)
        out.error = u"%1: cannot be read (%2)"_s.arg(where, file.errorString());
    else if (out.bytes.size() > cap)
        out.error = u"%1: larger than %2 bytes, far more than such a file holds"_s.arg(where).arg(cap);
    if (!out.ok())
        out.bytes.clear();
    return out;
}

#include "data/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The context of the reasons in the catalogues: each reader shows them to the voter inside a sentence of its own.
struct DataFiles
{
    Q_DECLARE_TR_FUNCTIONS(DataFiles)
};

} // namespace

bool is_regular_file(const QString& path)
{
    // QFileInfo follows links; isFile() is false for folders, pipes, sockets and devices.
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

bool open_regular_file(QFile& file, const QString& path, QString* error)
{
    const QString where = QDir::toNativeSeparators(path);
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
#ifdef Q_OS_UNIX
    // Opened without waiting, then judged by what was opened: a pipe opens at once this way and is refused, where a
    // check before a plain open could be passed by the file and the open then block on a pipe put in its place.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // "No such file or directory" for a missing file, as a plain open would say.
        return fail(DataFiles::tr("%1: cannot be read (%2)").arg(where, QString::fromLocal8Bit(std::strerror(errno))));
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return fail(folder ? DataFiles::tr("%1: a folder, not a file").arg(where)
                           : DataFiles::tr("%1: not a regular file (a pipe, socket or device)").arg(where));
    }
    // Reads of a regular file never wait, so the flag changes nothing from here on.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(DataFiles::tr("%1: cannot be read (%2)").arg(where, file.errorString()));
    }
    return true;
#else
    const QFileInfo info(path);
    if (!info.exists())
        return fail(DataFiles::tr("%1: cannot be read (no such file)").arg(where));
    if (info.isDir())
        return fail(DataFiles::tr("%1: a folder, not a file").arg(where));
    if (!info.isFile())
        return fail(DataFiles::tr("%1: not a regular file (a pipe, socket or device)").arg(where));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(DataFiles::tr("%1: cannot be read (%2)").arg(where, file.errorString()));
    return true;
#endif
}

RegularFile read_regular_file(const QString& path, qint64 cap)
{
    const QString where = QDir::toNativeSeparators(path);
    RegularFile out;
    QFile file;
    if (!open_regular_file(file, path, &out.error))
        return out;
    // The cap is checked on what is read rather than on a size taken before: the file may grow meanwhile.
    out.bytes = file.read(cap + 1);
    if (file.error() != QFileDevice::NoError)
        out.error = DataFiles::tr("%1: cannot be read (%2)").arg(where, file.errorString());
    else if (out.bytes.size() > cap)
        out.error = DataFiles::tr("%1: larger than %2 bytes, far more than such a file holds").arg(where).arg(cap);
    if (!out.ok())
        out.bytes.clear();
    return out;
}

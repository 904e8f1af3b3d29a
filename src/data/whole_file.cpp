#include "data/whole_file.h"

#include "data/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cerrno>

bool write_whole_file(const QString& path, const QByteArray& bytes, QString* error)
{
    const auto fail = [&path, error](const QString& reason) {
        qCWarning(vantrel_data, "%s cannot be written: %s", qUtf8Printable(QDir::toNativeSeparators(path)),
                  qUtf8Printable(reason));
        if (error)
            *error = reason;
        return false;
    };
    // Unbuffered, and written until all is taken: Qt reports a write cut short (a disk filling up) as a success of
    // fewer bytes, with no reason, and a buffered write cut short at commit() not at all. The next write after a
    // short one fails with the system's reason. Never written in place, which would cut the older file first.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(describe_write_failure(file.error(), file.errorString(), errno));
    for (qint64 written = 0; written < bytes.size();) {
        errno = 0;
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const int system_error = errno; // before anything else can change it
            const QString reason = describe_write_failure(file.error(), file.errorString(), system_error);
            file.cancelWriting();
            return fail(reason);
        }
        written += count;
    }
    errno = 0;
    if (!file.commit())
        return fail(describe_write_failure(file.error(), file.errorString(), errno));
    return true;
}

QString describe_write_failure(QFileDevice::FileError error, const QString& qt_reason, int system_error)
{
    if (system_error == ENOSPC)
        return QCoreApplication::translate("VantrelApp", "The disk is full.");
#ifdef EDQUOT
    if (system_error == EDQUOT)
        return QCoreApplication::translate("VantrelApp", "Your share of the disk is used up (disk quota exceeded).");
#endif
    // QIODevice's text when nothing was recorded, in English or in the language of a loaded Qt catalogue.
    const bool qt_knows = error != QFileDevice::NoError && error != QFileDevice::UnspecifiedError &&
                          !qt_reason.isEmpty() && qt_reason != QLatin1String("Unknown error") &&
                          qt_reason != QCoreApplication::translate("QIODevice", "Unknown error");
    if (qt_knows)
        return qt_reason;
    if (system_error != 0)
        return qt_error_string(system_error);
    return QCoreApplication::translate("VantrelApp", "The file could not be written completely.");
}

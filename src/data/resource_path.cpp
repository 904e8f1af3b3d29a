#include "data/resource_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
namespace {

// The configuration folder of a program installed under `prefix`: /etc/vantrel for the system's own
// prefix /usr, otherwise <prefix>/etc/vantrel.
QString config_folder(const QString& prefix)
{
    return prefix == QLatin1String("/usr") ? QStringLiteral("/etc/vantrel") : prefix + QStringLiteral("/etc/vantrel");
}

} // namespace
#endif

QString resource_path(const QString& relative_path)
{
    QString folder;
    if (QCoreApplication::instance()) {
        const QString exe_dir = QCoreApplication::applicationDirPath();
#ifdef Q_OS_MACOS
        const QString installed = exe_dir + QStringLiteral("/../Resources");
#else
        const QString installed = exe_dir + QStringLiteral("/../share/vantrel");
#endif
        if (QFileInfo(installed).isDir()) {
            folder = QDir(installed).absolutePath();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
            // A file the installation keeps among its configuration (vantrel.ini, a conffile of the package, so that
            // a publisher's key survives upgrades) takes the place of the resource folder's.
            const QString configured =
                QDir(config_folder(QDir::cleanPath(exe_dir + QStringLiteral("/..")))).filePath(relative_path);
            if (QFileInfo(configured).isFile())
                return configured;
#endif
        }
    }
    if (folder.isEmpty())
        folder = QDir::currentPath();
    return QDir(folder).filePath(relative_path);
}

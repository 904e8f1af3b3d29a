#include "data/resource_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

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

namespace {

// The files that may be named, under their usual names.
constexpr std::pair<QStringView, QString ResourcePaths::*> NAMED_FILES[] = {
    {u"lagos_data.json", &ResourcePaths::database}, {u"wards.tsv", &ResourcePaths::wards},
    {u"elections.tsv", &ResourcePaths::elections},  {u"candidates.tsv", &ResourcePaths::candidates},
    {u"MANIFEST", &ResourcePaths::manifest},        {u"vantrel.ini", &ResourcePaths::ini},
    {u"updates", &ResourcePaths::updates},
};

} // namespace

QString ResourcePaths::path_of(const QString& name) const
{
    for (const auto& [file_name, member] : NAMED_FILES)
        if (file_name == name && !(this->*member).isEmpty())
            return this->*member;
    return folder.isEmpty() ? resource_path(name) : QDir(folder).filePath(name);
}

ResourcePaths ResourcePaths::resolved() const
{
    ResourcePaths paths = *this;
    // The installation's settings and updates as resource_path finds them, the configuration folder first; the data
    // files in the resource folder alone, where the data set's MANIFEST describes them.
    paths.ini = path_of(QStringLiteral("vantrel.ini"));
    paths.updates = path_of(QStringLiteral("updates"));
    if (paths.folder.isEmpty())
        paths.folder = QFileInfo(resource_path(QStringLiteral("lagos_data.json"))).absolutePath();
    for (const auto& [file_name, member] : NAMED_FILES)
        paths.*member = paths.path_of(file_name.toString());
    return paths;
}

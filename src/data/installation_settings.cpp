#include "data/installation_settings.h"

#include "data/regular_file.h"
#include "data/resource_path.h"

#include <QFileInfo>
#include <QSettings>

QVariant installation_setting(const QString& key, const QString& ini_path)
{
    const QString path = ini_path.isEmpty() ? resource_path(QStringLiteral("vantrel.ini")) : ini_path;
    // A file of a few lines is far below the cap.
    constexpr qint64 max_ini_size = 1024 * 1024;
    if (!is_regular_file(path) || QFileInfo(path).size() > max_ini_size)
        return {};
    return QSettings(path, QSettings::IniFormat).value(key);
}

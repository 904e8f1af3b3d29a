#pragma once

#include <QString>
#include <QVariant>

// A value of vantrel.ini, the installation's settings, at `ini_path` (empty: where resource_path finds it, the
// configuration folder of an installed program first). Invalid when the file is missing, is no regular file, or is
// larger than any real one: QSettings reads the whole file on the calling thread, and a pipe or device in its place
// would hold it for ever.
QVariant installation_setting(const QString& key, const QString& ini_path = {});

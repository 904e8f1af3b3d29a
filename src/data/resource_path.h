#pragma once

#include <QString>

// Full path of a file in the resource folder: <prefix>/share/vantrel beside an installed executable (the bundle's
// Resources on macOS), otherwise the current working directory. On Unix systems other than macOS a program installed
// under <prefix> reads a file from its configuration folder first when it is there: /etc/vantrel for the prefix /usr,
// otherwise <prefix>/etc/vantrel.
QString resource_path(const QString& relative_path);

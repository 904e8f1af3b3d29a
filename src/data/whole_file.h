#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Writing a file the user asked for (an export, a card, a calendar) so that it is either whole or not there: the
// bytes go to a temporary file beside the target, renamed over it only once all are written. A failure leaves an
// older file as it was and says why.

// Writes `bytes` to `path`. False when it could not, with the reason (see describe_write_failure) in *error when
// given; the failure is logged under vantrel.data (data/log.h).
[[nodiscard]] bool write_whole_file(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Why a write failed, in the user's words: the disk full or a quota used up said plainly, else Qt's reason when it
// recorded one, else the system's (`system_error`, an errno value), else that the file could not be written whole.
QString describe_write_failure(QFileDevice::FileError error, const QString& qt_reason, int system_error);

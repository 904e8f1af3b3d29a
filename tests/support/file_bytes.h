#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Reading back what a test had the program write.

// The file's bytes, or "<unreadable>", which no expected content equals.
inline QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A text file's bytes as the program writes them on this platform: CR LF line ends on Windows.
inline QByteArray native_line_ends(QByteArray text)
{
#ifdef Q_OS_WIN
    text.replace("\n", "\r\n");
#endif
    return text;
}

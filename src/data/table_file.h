#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The program's own tables (wards.tsv, elections.tsv): read strictly, since a table that is off by one column or
// line would put a voter in the wrong constituency or on the wrong day. A regular UTF-8 file of at most `cap` bytes,
// LF line ends and a final line feed, no control character but the tab, the exact header, then rows of exactly
// `columns` tab-separated fields, none empty.

// Reads the table at `path`, handing each row's fields to `row` in order; a text `row` returns stops the reading as
// that line's error. Returns the first error in one line ("<file>, line N: what", or what is wrong with the file
// itself), or an empty text. `kind` names the table in an error ("a ward table"); *lines gets the number of lines.
QString read_table_file(const QString& path, qint64 cap, const QString& header, qsizetype columns, const QString& kind,
                        const std::function<QString(const QStringList& fields)>& row, qsizetype* lines = nullptr);

// A field's value quoted for an error line: control and line-breaking characters shown as U+FFFD so the message
// stays one line, long values cut.
QString quoted_field(const QString& value);

// "<file>, line N: what", for a table's own checks after its rows.
QString table_line_error(const QString& path, qsizetype line, const QString& what);

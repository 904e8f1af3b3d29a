#include "data/table_file.h"

#include "data/regular_file.h"
#include "data/text_rules.h"

#include <QDir>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QString quoted_field(const QString& value)
{
    QString shown = value.left(60);
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QChar::ReplacementCharacter;
    if (shown.size() < value.size())
        shown += u"..."_s;
    return u'"' + shown + u'"';
}

QString table_line_error(const QString& path, qsizetype line, const QString& what)
{
    return u"%1, line %2: %3"_s.arg(QDir::toNativeSeparators(path)).arg(line).arg(what);
}

QString read_table_file(const QString& path, qint64 cap, const QString& header, qsizetype columns, const QString& kind,
                        const std::function<QString(const QStringList& fields)>& row, qsizetype* lines_read)
{
    const auto at_line = [&path](qsizetype line, const QString& what) { return table_line_error(path, line, what); };
    if (lines_read)
        *lines_read = 0;
    // Only a regular file is opened: a pipe in its place would hold the loading thread, and the window with it.
    const RegularFile file = read_regular_file(path, cap);
    if (!file.ok())
        return file.error;
    if (file.bytes.isEmpty())
        return at_line(1, u"the file is empty"_s);
    QList<QByteArray> lines = file.bytes.split('\n');
    // Every line ends with LF, so splitting leaves an empty piece after the last; anything there is a line cut
    // short, as when a copy or download stops early.
    if (!lines.last().isEmpty())
        return at_line(lines.size(), u"the last line is cut short (no line end)"_s);
    lines.removeLast();
    if (lines_read)
        *lines_read = lines.size();

    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype line = i + 1;
        // Stateless: a sequence cut at the line's end is an error too. The byte order mark is kept, so that a file
        // starting with one fails on its header like any other stray character.
        QStringDecoder decode(QStringDecoder::Utf8,
                              QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString text = decode(lines[i]);
        if (decode.hasError())
            return at_line(line, u"not valid UTF-8"_s);
        if (text.contains(u'\r'))
            return at_line(line, u"a carriage return (the file has LF line ends)"_s);
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c != u'\t' && is_control(c.unicode()); }))
            return at_line(line, u"a control character"_s);
        if (line == 1) {
            if (text.startsWith(QChar::ByteOrderMark))
                return at_line(line, u"a byte order mark before the header"_s);
            if (text != header)
                return at_line(line, u"not the header of %1"_s.arg(kind));
            continue;
        }
        if (text.isEmpty())
            return at_line(line, u"an empty line"_s);
        const QStringList fields = text.split(u'\t');
        if (fields.size() != columns)
            return at_line(line, u"%1 columns instead of %2"_s.arg(fields.size()).arg(columns));
        if (const QString wrong = row(fields); !wrong.isEmpty())
            return at_line(line, wrong);
    }
    return {};
}

#include "data/data_manifest.h"

#include "data/text_rules.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString FORMAT_LINE = u"vantrel-data-update\t1"_s;

bool all_digits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A day written YYYY-MM-DD, or with `month_only` allowed a month written YYYY-MM (its first day, *month_only set);
// years 2000 to 2100, for a data set's dates lie nowhere else. Invalid otherwise.
QDate manifest_date(const QString& text, bool allow_month, bool* month_only = nullptr)
{
    const bool month = allow_month && text.size() == 7;
    if (!month && text.size() != 10)
        return {};
    if (!all_digits(QStringView(text).left(4)) || text[4] != u'-' || !all_digits(QStringView(text).mid(5, 2)))
        return {};
    if (!month && (text[7] != u'-' || !all_digits(QStringView(text).mid(8, 2))))
        return {};
    const int year = text.left(4).toInt();
    if (year < 2000 || year > 2100)
        return {};
    if (month_only)
        *month_only = month;
    return QDate(year, text.mid(5, 2).toInt(), month ? 1 : text.mid(8, 2).toInt());
}

bool is_sha256(const QString& text)
{
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

// Checks one line's fields against its kind; what is wrong, or an empty text.
QString expect_fields(const QStringList& fields, qsizetype count)
{
    if (fields.size() != count)
        return u"%1 fields instead of %2"_s.arg(fields.size()).arg(count);
    for (qsizetype i = 1; i < fields.size(); ++i)
        if (fields[i].trimmed().isEmpty())
            return u"field %1 of %2 is empty"_s.arg(i + 1).arg(fields[0]);
    return {};
}

} // namespace

std::optional<DataManifest> parse_manifest(const QByteArray& text, QString* error)
{
    const auto fail = [error](qsizetype line, const QString& what) -> std::optional<DataManifest> {
        if (error)
            *error = u"MANIFEST, line %1: %2"_s.arg(line).arg(what);
        return std::nullopt;
    };
    if (text.size() > MAX_MANIFEST_SIZE)
        return fail(1, u"the file is larger than %1 bytes"_s.arg(MAX_MANIFEST_SIZE));
    if (text.isEmpty())
        return fail(1, u"the file is empty"_s);
    QList<QByteArray> lines = text.split('\n');
    if (!lines.last().isEmpty())
        return fail(lines.size(), u"the last line is cut short (no line end)"_s);
    lines.removeLast();

    DataManifest manifest;
    QSet<QString> names;
    QHash<QString, qsizetype> source_lines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qsizetype line = i + 1;
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString content = decode(lines[i]);
        if (decode.hasError())
            return fail(line, u"not valid UTF-8"_s);
        if (content.contains(u'\r'))
            return fail(line, u"a carriage return (the file has LF line ends)"_s);
        if (std::any_of(content.begin(), content.end(), [](QChar c) {
                return c != u'\t' && (is_control(c.unicode()) || c == QChar::ByteOrderMark ||
                                      c == QChar::LineSeparator || c == QChar::ParagraphSeparator);
            }))
            return fail(line, u"a control character"_s);
        if (content.isEmpty())
            return fail(line, u"an empty line"_s);
        const QStringList fields = content.split(u'\t');
        const QString& kind = fields[0];

        // The header: its lines in their places, the note only after the serial.
        if (line == 1) {
            if (content != FORMAT_LINE)
                return fail(line, u"not \"vantrel-data-update<tab>1\", the first line of a MANIFEST this program "
                                  u"reads"_s);
            continue;
        }
        static const QStringList HEADER_KINDS{u"publisher"_s, u"as_of"_s, u"serial"_s};
        if (line <= 4) {
            if (kind != HEADER_KINDS[line - 2])
                return fail(line, u"%1 expected here"_s.arg(HEADER_KINDS[line - 2]));
        } else if (HEADER_KINDS.contains(kind) || (kind == u"note"_s && line != 5)) {
            return fail(line, u"%1 out of place (the header lines come once, in order)"_s.arg(kind));
        }
        QString wrong;
        if (kind == u"publisher"_s || kind == u"note"_s) {
            if (wrong = expect_fields(fields, 2); wrong.isEmpty())
                (kind == u"note"_s ? manifest.note : manifest.publisher) = fields[1];
        } else if (kind == u"as_of"_s) {
            if (wrong = expect_fields(fields, 2); wrong.isEmpty()) {
                manifest.as_of = manifest_date(fields[1], false);
                if (!manifest.as_of.isValid())
                    wrong = u"as_of is not a day written YYYY-MM-DD in 2000 to 2100"_s;
            }
        } else if (kind == u"serial"_s) {
            if (wrong = expect_fields(fields, 2); wrong.isEmpty()) {
                const QString& digits = fields[1];
                bool fits = false;
                if (all_digits(digits) && (digits.size() == 1 || digits[0] != u'0'))
                    manifest.serial = digits.toULongLong(&fits);
                if (!fits)
                    wrong = u"serial is not a whole number written in digits without leading zeros"_s;
            }
        } else if (kind == u"file"_s) {
            if (wrong = expect_fields(fields, 3); wrong.isEmpty()) {
                if (!DATA_FILE_NAMES.contains(fields[1]))
                    wrong = u"unknown file name \"%1\""_s.arg(fields[1].left(60));
                else if (names.contains(fields[1]))
                    wrong = u"%1 listed twice"_s.arg(fields[1]);
                else if (!is_sha256(fields[2]))
                    wrong = u"the SHA-256 of %1 is not 64 lower-case hexadecimal digits"_s.arg(fields[1]);
                else {
                    names.insert(fields[1]);
                    manifest.files.append({fields[1], fields[2]});
                }
            }
        } else if (kind == u"source"_s) {
            if (wrong = expect_fields(fields, 4); wrong.isEmpty()) {
                FileSource source;
                source.as_of = manifest_date(fields[2], true, &source.month_only);
                source.text = fields[3];
                if (!DATA_FILE_NAMES.contains(fields[1]))
                    wrong = u"unknown file name \"%1\""_s.arg(fields[1].left(60));
                else if (manifest.sources.contains(fields[1]))
                    wrong = u"a second source for %1"_s.arg(fields[1]);
                else if (!source.as_of.isValid())
                    wrong = u"the date of %1's source is not written YYYY-MM-DD or YYYY-MM in 2000 to 2100"_s.arg(
                        fields[1]);
                else {
                    manifest.sources.insert(fields[1], source);
                    source_lines.insert(fields[1], line);
                }
            }
        } else {
            wrong = u"unknown line kind \"%1\""_s.arg(kind.left(60));
        }
        if (!wrong.isEmpty())
            return fail(line, wrong);
    }
    if (lines.size() < 4)
        return fail(lines.size() + 1, u"the header ends early (serial missing)"_s);
    if (manifest.files.isEmpty())
        return fail(lines.size() + 1, u"no file line: the data set carries no file"_s);
    // The first such line, whatever the hash's order.
    qsizetype orphan = 0;
    QString orphan_name;
    for (auto it = source_lines.cbegin(); it != source_lines.cend(); ++it)
        if (!names.contains(it.key()) && (orphan == 0 || it.value() < orphan)) {
            orphan = it.value();
            orphan_name = it.key();
        }
    if (orphan)
        return fail(orphan, u"a source for %1, which has no file line"_s.arg(orphan_name));
    return manifest;
}

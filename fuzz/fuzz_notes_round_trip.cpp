// Export then import into an empty store gives the same store back, for any store whose keys start with the
// folder symbol and whose notes are trimmed, except where the text format cannot carry it:
//   - a key that is the bare folder symbol, or ends in white space, or holds a line break;
//   - a note holding a carriage return (line breaks come back as line feeds) or a line that reads as a title line.
// The input is read as records separated by U+0001, each a key and a note separated by U+0002.
#include "data/text_rules.h"
#include "notes/notes_format.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QString FOLDER = QStringLiteral("\U0001F4C2");

bool has_line_break(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r'));
}

// A line the import would take for a title: digits, ".", one white-space character, the folder symbol, more.
bool looks_like_title(const QString& line)
{
    const QList<uint> cps = line.toUcs4();
    qsizetype i = 0;
    while (i < cps.size() && is_decimal_digit(cps[i]))
        ++i;
    return i > 0 && i + 3 < cps.size() && cps[i] == '.' && is_white_space(cps[i + 1]) && cps[i + 2] == 0x1F4C2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    NotesStore store;
    for (const QString& record : input.split(QChar(1))) {
        const qsizetype cut = record.indexOf(QChar(2));
        const QString key = FOLDER + (cut < 0 ? record : record.left(cut));
        const QString note = trim_white_space(cut < 0 ? QString() : record.mid(cut + 1));
        if (key == FOLDER || trim_white_space(key) != key || has_line_break(key))
            return 0;
        if (note.contains(QLatin1Char('\r')))
            return 0;
        for (const QString& line : note.split(QLatin1Char('\n')))
            if (looks_like_title(line))
                return 0;
        store[key] = note;
    }
    NotesStore back;
    merge_notes_import(back, format_notes_export(store));
    if (!(back == store))
        std::abort();
    return 0;
}

#include "notes/notes_format.h"

#include "data/text_rules.h"

#include <QStringList>
#include <QStringView>

#include <optional>

namespace {

constexpr char32_t FOLDER_SYMBOL = 0x1F4C2;

// The code point starting at `pos`, and how many UTF-16 units it takes.
char32_t code_point_at(QStringView text, qsizetype pos, qsizetype* units)
{
    const QChar c = text[pos];
    if (c.isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text[pos + 1]);
    }
    *units = 1;
    return c.unicode();
}

// Where the path key of a title line starts (at its folder symbol), or nothing when the line is no title line.
std::optional<qsizetype> title_key_start(QStringView line)
{
    qsizetype pos = 0;
    qsizetype units = 0;
    qsizetype digits = 0;
    while (pos < line.size() && is_decimal_digit(code_point_at(line, pos, &units))) {
        pos += units;
        ++digits;
    }
    if (digits == 0 || pos >= line.size() || line[pos] != u'.')
        return std::nullopt;
    ++pos;
    if (pos >= line.size() || !is_white_space(code_point_at(line, pos, &units)))
        return std::nullopt;
    pos += units;
    if (pos >= line.size() || code_point_at(line, pos, &units) != FOLDER_SYMBOL)
        return std::nullopt;
    const qsizetype key_start = pos;
    if (pos + units >= line.size()) // the folder symbol must be followed by something
        return std::nullopt;
    return key_start;
}

// Lines as a text file holds them: LF, CR LF and CR each end one; a break at the very end opens no further line.
QList<QStringView> split_lines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const QChar c = text[pos];
        if (c == u'\n' || c == u'\r') {
            lines.append(text.sliced(start, pos - start));
            pos += (c == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n') ? 2 : 1;
            start = pos;
        } else {
            ++pos;
        }
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}

} // namespace

QString export_title_line(qsizetype number, const QString& key)
{
    return QString::number(number) + QStringLiteral(". ") + key + u'\n';
}

QString export_note_body(const QString& note)
{
    return note + QStringLiteral("\n\n");
}

QString format_notes_export(const NotesStore& notes)
{
    QString text;
    qsizetype number = 0;
    for (const auto& [key, note] : notes) {
        text += export_title_line(++number, key);
        text += export_note_body(note);
    }
    return text;
}

void NotesExport::add_next()
{
    if (complete())
        return;
    const auto& [key, note] = m_notes.at(m_added++);
    if (!export_carries_key(key)) {
        m_left_out << key;
        return;
    }
    m_text += export_title_line(++m_carried, key);
    m_text += export_note_body(note);
}

NotesStore NotesExport::carried() const
{
    if (complete() && m_left_out.isEmpty())
        return m_notes;
    NotesStore carried;
    for (qsizetype i = 0; i < m_added; ++i)
        if (const auto& [key, note] = m_notes.at(i); export_carries_key(key))
            carried[key] = note;
    return carried;
}

void NotesExport::add_all()
{
    while (!complete())
        add_next();
}

bool export_carries_key(const QString& key)
{
    if (key.contains(u'\n') || key.contains(u'\r'))
        return false;
    // All white space is in the Basic Multilingual Plane, so the last UTF-16 unit tells.
    return key.isEmpty() || !is_white_space(key.back().unicode());
}

NotesStore read_notes_import(const QString& file_text)
{
    NotesStore records;
    std::optional<QString> current_path;
    QStringList gathered;

    const auto store_record = [&] {
        if (!current_path || gathered.isEmpty())
            return;
        records[*current_path] = trim_white_space(gathered.join(u'\n'));
    };

    for (const QStringView line : split_lines(file_text)) {
        if (const auto key_start = title_key_start(line)) {
            store_record();
            current_path = trim_white_space(line.sliced(*key_start).toString());
            gathered.clear();
        } else if (current_path) {
            gathered.append(line.toString());
        }
    }
    store_record();
    return records;
}

void merge_notes_import(NotesStore& notes, const QString& file_text)
{
    // A key new to `notes` goes last in the order of its first record; an existing one keeps its place.
    for (const auto& [key, note] : read_notes_import(file_text))
        notes[key] = note;
}

qsizetype count_unexported_notes(const NotesStore& now, const NotesStore& exported, const NotesStore& imported)
{
    const auto holds = [](const NotesStore& file, const QString& key, const QString& note) {
        const QString* held = file.find(key);
        return held && *held == note;
    };
    qsizetype count = 0;
    for (const auto& [key, note] : now)
        if (!holds(exported, key, note) && !holds(imported, key, note))
            ++count;
    for (const auto& [key, note] : exported)
        if (!now.contains(key))
            ++count;
    return count;
}

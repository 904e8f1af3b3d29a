#pragma once

#include "data/registry_model.h"
#include "data/whole_file.h" // describe_write_failure, which the export reports with

#include <QString>
#include <QStringList>

#include <utility>

// The notes export text: for each note in order, numbered from 1, the title line "{n}. {path key}", the note's
// lines, and one empty line. Line breaks are "\n"; the writer converts them to the platform's own.
QString format_notes_export(const NotesStore& notes);

// The two pieces of the record of note `number` in the export text: its title line, and its body with the empty
// line that ends the record. format_notes_export is these, note after note.
QString export_title_line(qsizetype number, const QString& key);
QString export_note_body(const QString& note);

// Whether the export text can carry a note on the row `key`: a line break in it (LF or CR, where the reader splits
// lines) would split its title line, and white space at its end would be trimmed when the title is read back.
bool export_carries_key(const QString& key);

// An export of the notes made a note at a time, for a store too large to format in one turn of the event loop. It
// keeps the notes as they were when it was made. text() is format_notes_export of the notes added so far whose keys
// the format can carry, carried() those notes, and left_out() the keys of the rest, in order. carried() is made when
// asked for: grown while adding, a store of a million notes would stop the loop for a tenth of a second at a time.
class NotesExport
{
public:
    explicit NotesExport(NotesStore notes) : m_notes(std::move(notes)) {}

    const NotesStore& notes() const { return m_notes; }
    bool complete() const { return m_added == m_notes.size(); }
    // Adds the next note, if one is left.
    void add_next();
    void add_all();

    const QString& text() const { return m_text; }
    NotesStore carried() const;
    const QStringList& left_out() const { return m_left_out; }

private:
    NotesStore m_notes;
    qsizetype m_added = 0;
    QString m_text;
    qsizetype m_carried = 0; // how many notes the text holds
    QStringList m_left_out;
};

// Merges the notes of an export text into `notes`: each title line (decimal digits, ".", one white-space
// character, the folder symbol and more) starts a record keyed by the text from the folder symbol on; the lines up
// to the next title line are its note. Records without lines are skipped. Line breaks may be LF, CR LF or CR.
void merge_notes_import(NotesStore& notes, const QString& file_text);

// The records of an export text as merge_notes_import reads them: each key once, in the order of its first record,
// with the note of its last. Empty when the text holds no note at all.
NotesStore read_notes_import(const QString& file_text);

// How many notes of the store `now` are in no file: each note whose text is neither the one `exported` nor the one
// `imported` holds for its key, and each note `exported` holds that has since been deleted.
qsizetype count_unexported_notes(const NotesStore& now, const NotesStore& exported, const NotesStore& imported);

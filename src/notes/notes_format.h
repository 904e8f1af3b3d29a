#pragma once

#include "data/registry_model.h"
#include "data/whole_file.h" // describe_write_failure, which the export reports with

#include <QString>

// The notes export text: for each note in order, numbered from 1, the title line "{n}. {path key}", the note's
// lines, and one empty line. Line breaks are "\n"; the writer converts them to the platform's own.
QString format_notes_export(const NotesStore& notes);

// Whether the export text can carry a note on the row `key`: a line break in it (LF or CR, where the reader splits
// lines) would split its title line, and white space at its end would be trimmed when the title is read back.
bool export_carries_key(const QString& key);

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

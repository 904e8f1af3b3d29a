// The notes import on arbitrary text, merged into a store that already holds notes: it must never crash, hang or
// leak; notes already there stay unless a record of the file replaces them; no stored note has white space at
// either end.
#include "data/text_rules.h"
#include "notes/notes_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    NotesStore notes;
    notes[QStringLiteral("\U0001F4C2 Epe")] = QStringLiteral("kept");
    notes[QStringLiteral("\U0001F4C2 Ikeja")] = QStringLiteral("also kept");
    merge_notes_import(notes, text);
    if (notes.size() < 2 || notes.at(0).first != QStringLiteral("\U0001F4C2 Epe") ||
        notes.at(1).first != QStringLiteral("\U0001F4C2 Ikeja"))
        std::abort();
    for (const auto& [key, note] : notes)
        if (!key.startsWith(QStringLiteral("\U0001F4C2")) || trim_white_space(note) != note)
            std::abort();
    return 0;
}

#pragma once

class QFont;
class QLineEdit;

// Whether the interface's own text goes through OpenType shaping (HarfBuzz: kerning, ligatures, the placing of
// combining marks). Latin text without combining marks reads the same without it, and shaping the first screen's
// texts was about a sixth of its work.
//   shaped = false  the application's font prefers no shaping (Qt still shapes the scripts that need it, Arabic or
//                   Devanagari); every face that leaves the strategy unset (app_font) follows it
//   shaped = true   every text is shaped, as Qt does by default
// Does nothing without a QApplication (the command-line check of an update).
void shape_interface_text(bool shaped);

// `face` for text that people type or paste, in any language (a note, a question): always shaped.
QFont typed_text_face(QFont face);

// A one-line field that holds codes and names: while what is typed in it has a combining mark (a tone mark), it is
// shaped, since only shaping places the mark over its letter; otherwise it is shaped as the interface is. The
// field's font strategy is this function's from then on.
void shape_when_marked(QLineEdit* field);

#pragma once

#include <QString>

// Text rules shared by every subsystem: the full Unicode white-space set (wider than QString::trimmed, which
// misses U+001C..U+001F), Unicode decimal digits, ordering by code point, text fit for a file and names cut short
// for a label.

bool is_white_space(char32_t c);
bool is_decimal_digit(char32_t c);

// The control characters (category Cc): the C0 controls, DEL and the C1 controls. Tested by range, as a file's
// every character passes through it.
constexpr bool is_control(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Removes white space, as defined above, from both ends.
QString trim_white_space(const QString& text);

// Orders by Unicode code point; QString's operator< compares UTF-16 units, which disagrees above U+FFFF.
bool code_point_less(const QString& a, const QString& b);

// `text` as a file, a calendar or the clipboard may carry it. The C0 controls but tab, DEL and the C1 controls are
// what plain text and iCalendar (RFC 5545) forbid: the white-space ones among them (line breaks, the separators)
// become a space, so that a name keeps its words apart and its one line; the others, NUL among them, are dropped.
QString text_for_file(const QString& text);

// `text` in at most `size` UTF-16 units, cut at the end with an ellipsis, never between the two halves of a
// character outside the Basic Multilingual Plane.
QString elided_text(const QString& text, qsizetype size);

// The most of a name a label shows: a longer one (a unit named with 32,000 combining marks) is cut with an ellipsis,
// as laying it out would hold up every selection. Its whole is in a tooltip and on the card.
inline constexpr qsizetype SHOWN_NAME_LIMIT = 300;
inline QString shown_name(const QString& name)
{
    return elided_text(name, SHOWN_NAME_LIMIT);
}

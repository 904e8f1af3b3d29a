#pragma once

#include <QString>

// Text rules shared by every subsystem: the full Unicode white-space set (wider than QString::trimmed, which
// misses U+001C..U+001F), Unicode decimal digits, and ordering by code point.

bool is_white_space(char32_t c);
bool is_decimal_digit(char32_t c);

// Removes white space, as defined above, from both ends.
QString trim_white_space(const QString& text);

// Orders by Unicode code point; QString's operator< compares UTF-16 units, which disagrees above U+FFFF.
bool code_point_less(const QString& a, const QString& b);

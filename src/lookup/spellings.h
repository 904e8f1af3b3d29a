#pragma once

// The other writings of the names' words that a query may use: abbreviations and their long forms, everyday and
// Yoruba spellings of place names, and ward numbers in digits or Roman numerals. Every word here is folded, as
// fold() leaves it.

#include <QStringList>
#include <QStringView>

#include <span>
#include <string_view>

// How many abbreviation groups there are: they are numbered from 0.
int abbreviation_group_count();
// The group of a word that is one of an abbreviation's forms (pry, pri, primary); -1 for any other word.
int abbreviation_group(QStringView word);
// Every form of a group, short and long.
std::span<const std::u16string_view> abbreviation_forms(int group);

// The data's words that a word stands for when it is another spelling of a place name (shomolu: somolu; etiosa: eti,
// osa); empty for any other word, the data's own spellings among them.
const QStringList& spelling_of(QStringView word);

// The highest ward number read.
constexpr int HIGHEST_NUMERAL = 39;
// The number a word writes, 1 to HIGHEST_NUMERAL in digits or lower-case Roman numerals (7, vii); 0 for any other.
int numeral_value(QStringView word);

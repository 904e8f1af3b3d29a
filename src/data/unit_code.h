#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

// A polling-unit code is four small numbers (state, LGA, ward, unit); kept packed in one integer, as
// state * 10^7 + LGA * 10^5 + ward * 10^3 + unit, a code costs four bytes and compares in code order.
using PackedCode = quint32;

// No code: a unit without one, or a place whose units do not agree on theirs.
constexpr PackedCode NO_CODE = 0;

// A code or the start of one, as read from text.
struct CodeParts
{
    int parts = 0; // 2: state and LGA, 3: and ward, 4: a whole code
    int state = 0, lga = 0, ward = 0, unit = 0;

    PackedCode packed() const
    {
        return PackedCode(state) * 10000000u + PackedCode(lga) * 100000u + PackedCode(ward) * 1000u + PackedCode(unit);
    }
};

// A code or the start of one in any common writing: 2 to 4 runs of digits separated by "/", "-", "." or white space
// (widths 1-2, 1-2, 1-2, 1-3), or 4, 6 or 9 digits written together; white space at either end is ignored.
std::optional<CodeParts> parse_code(QStringView text);

// The same after the labels a voter may type or copy before a code: "PU", "polling unit", "code" or "delim", in any
// case, each followed by a colon, white space or nothing ("PU 24/17/01/001", "Delim: 24-17-01-001", "PU code
// 240101001"). A text that is no code once its labels are dropped ("Code of Conduct Bureau") is none.
std::optional<CodeParts> parse_labelled_code(QStringView text);

// The packed code of a whole code in any writing, or NO_CODE.
PackedCode packed_unit_code(QStringView text);
// The same for the database's own writing, "24/01/01/001", in ASCII bytes; nullopt for anything else, which
// packed_unit_code then reads.
std::optional<PackedCode> packed_database_code(std::string_view ascii);

// "24/LL", "24/LL/WW" or "24/LL/WW/UUU" with zero padding: the first `parts` numbers of a packed code.
QString code_text(PackedCode packed, int parts = 4);

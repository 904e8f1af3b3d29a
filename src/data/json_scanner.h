#pragma once

// The strict JSON reader of the polling-unit database (data/database_loader.cpp), in a header of its own so that the
// reader and the building of the model from its members can be read apart. Internal to the loader: everything is
// inline, as the scan of every byte of the file goes through it.

#include <QString>

#include <bit>
#include <cstring>
#include <string_view>

// The database is read with a JSON scanner of our own rather than a library parser. simdjson (3.0, On-Demand)
// was measured beside it and does not pay for itself here:
// - Time: the scan is a small share of a load; the strings and lists of the model cost the most. simdjson's
//   parse of a million units is a few hundred milliseconds quicker, which leaves the load well above its goal.
// - Memory: simdjson needs its input padded and an index of four bytes per structural character, and keeps the
//   input whole while it parses, where our scan gives back what it has passed; a load's peak grows instead.
// - Rules: On-Demand checks only the values it is asked for, so NaN, a bad escape or a leading zero in a
//   member we ignore, or anything after a record that stops the load, would pass unless every value were
//   walked by hand; it refuses lone surrogate escapes, which we keep, and numbers beyond a double, which are
//   valid JSON; it has no depth limit, and its DOM, which has one, holds about twice the file in memory.
// The figures are in bench/bench_startup.cpp's simdjson benchmarks and bench/load_peak.cpp.

namespace json_scan {

// Length of the strict UTF-8 sequence (no overlong forms, no encoded surrogates, nothing above U+10FFFF) that
// starts with the non-ASCII byte at p, or 0 when there is none.
inline int utf8_sequence_length(const unsigned char* p, const unsigned char* end)
{
    const unsigned char c = *p;
    int extra;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        if (c == 0xE0)
            lo = 0xA0;
        else if (c == 0xED)
            hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        if (c == 0xF0)
            lo = 0x90;
        else if (c == 0xF4)
            hi = 0x8F;
    } else {
        return 0;
    }
    if (end - p <= extra || p[1] < lo || p[1] > hi)
        return 0;
    for (int i = 2; i <= extra; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return extra + 1;
}

// Eight bytes at a time: the high bit of each byte that is a quote, a backslash, a control
// character or not ASCII, the bytes that need a closer look inside a string; 0 when there is none.
inline quint64 special_bytes(quint64 x)
{
    constexpr quint64 low7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr quint64 ones = 0x0101010101010101ULL;
    const auto zero_bytes = [](quint64 v) { return ~(((v & low7) + low7) | v | low7); };
    // Adding 0x60 to a byte below 0x80 sets its high bit exactly when the byte is 0x20 or more.
    const quint64 control = ~(((x & low7) + ones * 0x60) | x | low7);
    return zero_bytes(x ^ (ones * '"')) | zero_bytes(x ^ (ones * '\\')) | control | (x & ~low7);
}

enum class Kind { Absent, String, Number, True, False, Null, Array, Object };

// A member value of interest: its kind, the decoded text of a string, the literal text of a number.
struct Member
{
    Kind kind = Kind::Absent;
    std::string_view raw; // source bytes of a string without quotes, or of a scalar literal
    bool escaped = false; // the string holds escapes and must be decoded
};

inline int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A strict JSON reader over a valid UTF-8 buffer: no recursion, so nesting depth costs only memory.
class Scanner
{
public:
    Scanner(const char* begin, const char* stop) : p(begin), end(stop) {}

    const char* p;
    const char* end;

    void skip_ws()
    {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }

    bool consume(char c)
    {
        skip_ws();
        if (p < end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }

    bool peek(char c)
    {
        skip_ws();
        return p < end && *p == c;
    }

    // At a quote: scans a string, leaving its raw contents in *raw. Checks escapes and UTF-8 as it goes.
    bool scan_string(std::string_view* raw, bool* escaped)
    {
        if (p >= end || *p != '"')
            return false;
        const char* start = ++p;
        bool esc = false;
        for (;;) {
            while (end - p >= 8) {
                quint64 chunk;
                std::memcpy(&chunk, p, 8);
                if (const quint64 special = special_bytes(chunk)) {
                    if constexpr (std::endian::native == std::endian::little)
                        p += std::countr_zero(special) / 8;
                    else
                        p += std::countl_zero(special) / 8;
                    break;
                }
                p += 8;
            }
            if (p >= end)
                return false;
            const auto c = static_cast<unsigned char>(*p);
            if (c == '"')
                break;
            if (c >= 0x80) {
                const int length = utf8_sequence_length(reinterpret_cast<const unsigned char*>(p),
                                                        reinterpret_cast<const unsigned char*>(end));
                if (length == 0)
                    return false;
                p += length;
            } else if (c < 0x20) {
                return false;
            } else if (c == '\\') {
                esc = true;
                if (++p >= end)
                    return false;
                switch (*p) {
                case '"':
                case '\\':
                case '/':
                case 'b':
                case 'f':
                case 'n':
                case 'r':
                case 't':
                    ++p;
                    break;
                case 'u':
                    if (end - p < 5)
                        return false;
                    for (int i = 1; i <= 4; ++i)
                        if (hex_value(p[i]) < 0)
                            return false;
                    p += 5;
                    break;
                default:
                    return false;
                }
            } else {
                ++p;
            }
        }
        if (raw)
            *raw = std::string_view(start, static_cast<size_t>(p - start));
        if (escaped)
            *escaped = esc;
        ++p;
        return true;
    }

    bool scan_number()
    {
        const char* start = p;
        if (p < end && *p == '-')
            ++p;
        if (p >= end)
            return false;
        if (*p == '0') {
            ++p;
        } else if (*p >= '1' && *p <= '9') {
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
        } else {
            return false;
        }
        if (p < end && *p == '.') {
            ++p;
            const char* digits = p;
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
            if (p == digits)
                return false;
        }
        if (p < end && (*p == 'e' || *p == 'E')) {
            ++p;
            if (p < end && (*p == '+' || *p == '-'))
                ++p;
            const char* digits = p;
            while (p < end && *p >= '0' && *p <= '9')
                ++p;
            if (p == digits)
                return false;
        }
        return p > start;
    }

    bool scan_literal(std::string_view word)
    {
        if (static_cast<size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word)
            return false;
        p += word.size();
        return true;
    }

    // Scans a value that is not a container; reports its kind.
    bool scan_scalar(Member* out)
    {
        skip_ws();
        if (p >= end)
            return false;
        const char* start = p;
        Kind kind;
        bool escaped = false;
        std::string_view raw;
        switch (*p) {
        case '"':
            if (!scan_string(&raw, &escaped))
                return false;
            kind = Kind::String;
            break;
        case 't':
            if (!scan_literal("true"))
                return false;
            kind = Kind::True;
            break;
        case 'f':
            if (!scan_literal("false"))
                return false;
            kind = Kind::False;
            break;
        case 'n':
            if (!scan_literal("null"))
                return false;
            kind = Kind::Null;
            break;
        default:
            if (!scan_number())
                return false;
            kind = Kind::Number;
            break;
        }
        if (out) {
            out->kind = kind;
            out->escaped = escaped;
            out->raw = kind == Kind::String ? raw : std::string_view(start, static_cast<size_t>(p - start));
        }
        return true;
    }

    bool scan_key(std::string_view* raw, bool* escaped)
    {
        skip_ws();
        return scan_string(raw, escaped) && consume(':');
    }

    // Skips any value, containers included, with an explicit stack instead of recursion.
    bool skip_value(Kind* kind = nullptr)
    {
        std::vector<char> stack;
        for (bool first = true;; first = false) {
            skip_ws();
            if (p >= end)
                return false;
            const char c = *p;
            if (first && kind)
                *kind = c == '{' ? Kind::Object : c == '[' ? Kind::Array : Kind::Absent;
            if (c == '{' || c == '[') {
                ++p;
                const char close = c == '{' ? '}' : ']';
                if (consume(close)) {
                    // an empty container is a complete value
                } else {
                    stack.push_back(close);
                    if (c == '{' && !scan_key(nullptr, nullptr))
                        return false;
                    continue;
                }
            } else if (!scan_scalar(nullptr)) {
                return false;
            }
            // A value ended: close what it ends, or move to the next element.
            for (;;) {
                if (stack.empty())
                    return true;
                if (consume(stack.back())) {
                    stack.pop_back();
                    continue;
                }
                if (!consume(','))
                    return false;
                if (stack.back() == '}' && !scan_key(nullptr, nullptr))
                    return false;
                break;
            }
        }
    }

    // Scans a member value, keeping scalars; containers are skipped and only their kind is kept.
    bool scan_member_value(Member* out)
    {
        skip_ws();
        if (p < end && (*p == '{' || *p == '[')) {
            out->raw = {};
            return skip_value(&out->kind);
        }
        return scan_scalar(out);
    }
};

inline QString decode_string(const Member& m)
{
    if (!m.escaped)
        return QString::fromUtf8(m.raw.data(), static_cast<qsizetype>(m.raw.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(m.raw.size()));
    const char* p = m.raw.data();
    const char* end = p + m.raw.size();
    while (p < end) {
        const char* run = p;
        while (p < end && *p != '\\')
            ++p;
        if (p > run)
            out += QString::fromUtf8(run, p - run);
        if (p >= end)
            break;
        ++p; // backslash; the scanner has checked what follows
        switch (*p) {
        case 'b':
            out += QChar(u'\b');
            break;
        case 'f':
            out += QChar(u'\f');
            break;
        case 'n':
            out += QChar(u'\n');
            break;
        case 'r':
            out += QChar(u'\r');
            break;
        case 't':
            out += QChar(u'\t');
            break;
        case 'u': {
            char16_t unit = 0;
            for (int i = 1; i <= 4; ++i)
                unit = static_cast<char16_t>(unit * 16 + hex_value(p[i]));
            // Each escape is one UTF-16 unit, so pairs rejoin and lone surrogates are kept as they are.
            out += QChar(unit);
            p += 4;
            break;
        }
        default:
            out += QChar(static_cast<char16_t>(*p));
            break;
        }
        ++p;
    }
    return out;
}

// Text of a member that the model stores as text: strings decoded, numbers and booleans as written.
inline QString member_text(const Member& m)
{
    if (m.kind == Kind::String)
        return decode_string(m);
    return QString::fromLatin1(m.raw.data(), static_cast<qsizetype>(m.raw.size()));
}

inline bool key_is(std::string_view raw, bool escaped, std::string_view name)
{
    if (!escaped)
        return raw == name;
    return decode_string(Member{Kind::String, raw, true}) == QLatin1String(name.data(), qsizetype(name.size()));
}

} // namespace json_scan

#include "data/text_rules.h"

#include <QChar>

#include <algorithm>

bool is_white_space(char32_t c)
{
    switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x1C:
    case 0x1D:
    case 0x1E:
    case 0x1F:
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

bool is_decimal_digit(char32_t c)
{
    return QChar::category(c) == QChar::Number_DecimalDigit;
}

QString trim_white_space(const QString& text)
{
    // Every white-space character lies in the BMP, so UTF-16 units can be tested one by one.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && is_white_space(text.at(begin).unicode()))
        ++begin;
    while (end > begin && is_white_space(text.at(end - 1).unicode()))
        --end;
    if (begin == 0 && end == text.size())
        return text;
    return text.sliced(begin, end - begin);
}

namespace {
// Maps a UTF-16 unit so that plain unit order becomes code-point order: surrogates (D800..DFFF) move above
// E000..FFFF. A lone surrogate sorts with the pairs, which keeps the order total.
inline char16_t fix_up(char16_t u)
{
    if (u >= 0xD800)
        return u >= 0xE000 ? char16_t(u - 0x800) : char16_t(u + 0x2000);
    return u;
}
} // namespace

bool code_point_less(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ua = pa[i].unicode();
        const char16_t ub = pb[i].unicode();
        if (ua != ub)
            return fix_up(ua) < fix_up(ub);
    }
    return a.size() < b.size();
}

QString text_for_file(const QString& text)
{
    const auto forbidden = [](char16_t u) { return u != u'\t' && is_control(u); };
    if (std::none_of(text.cbegin(), text.cend(), [&forbidden](QChar c) { return forbidden(c.unicode()); }))
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!forbidden(c.unicode()))
            out += c;
        else if (is_white_space(c.unicode()))
            out += u' ';
    }
    return out;
}

QString elided_text(const QString& text, qsizetype size)
{
    if (text.size() <= size)
        return text;
    if (size <= 0)
        return {};
    qsizetype cut = size - 1;
    if (cut > 0 && text[cut - 1].isHighSurrogate())
        --cut;
    return text.left(cut).trimmed() + QChar(0x2026);
}

#include "data/unit_code.h"

#include "data/text_rules.h"

#include <QVarLengthArray>

#include <string_view>

namespace {

// The database's own writing, "DD/DD/DD/DDD", read without the general splitter; nullopt for any other text.
template <class Char> std::optional<CodeParts> database_writing(const Char* text, qsizetype size)
{
    if (size != 12 || text[2] != '/' || text[5] != '/' || text[8] != '/')
        return std::nullopt;
    const auto digits = [text](int from, int count, int* out) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return false;
            value = value * 10 + int(text[i] - '0');
        }
        *out = value;
        return true;
    };
    CodeParts code;
    code.parts = 4;
    if (digits(0, 2, &code.state) && digits(3, 2, &code.lga) && digits(6, 2, &code.ward) && digits(9, 3, &code.unit))
        return code;
    return std::nullopt;
}

// The runs of digits of a code in a general writing, as the general rule reads them; nullopt when the text is not
// one. White space at either end is dropped without a copy.
std::optional<QVarLengthArray<QStringView, 4>> code_runs(QStringView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && is_white_space(text[from].unicode()))
        ++from;
    while (to > from && is_white_space(text[to - 1].unicode()))
        --to;
    const QStringView trimmed = text.mid(from, to - from);
    if (trimmed.isEmpty() || trimmed.size() > 40)
        return std::nullopt;
    QVarLengthArray<QStringView, 4> runs;
    qsizetype i = 0;
    const qsizetype n = trimmed.size();
    while (i < n) {
        qsizetype j = i;
        while (j < n && trimmed.at(j) >= u'0' && trimmed.at(j) <= u'9')
            ++j;
        if (j == i || runs.size() == 4)
            return std::nullopt;
        runs.append(trimmed.mid(i, j - i));
        i = j;
        if (i == n)
            break;
        const QChar sep = trimmed.at(i);
        if (sep == u'/' || sep == u'-' || sep == u'.') {
            ++i;
        } else if (is_white_space(sep.unicode())) {
            while (i < n && is_white_space(trimmed.at(i).unicode()))
                ++i;
        } else {
            return std::nullopt;
        }
        if (i == n)
            return std::nullopt;
    }
    if (runs.size() == 1) {
        // Digits written together: 4, 6 or 9 of them.
        const QStringView all = runs.front();
        runs.clear();
        if (all.size() == 9)
            runs = {all.mid(0, 2), all.mid(2, 2), all.mid(4, 2), all.mid(6, 3)};
        else if (all.size() == 6)
            runs = {all.mid(0, 2), all.mid(2, 2), all.mid(4, 2)};
        else if (all.size() == 4)
            runs = {all.mid(0, 2), all.mid(2, 2)};
        else
            return std::nullopt;
    }
    return runs;
}

QStringView without_leading_white_space(QStringView text)
{
    qsizetype from = 0;
    while (from < text.size() && is_white_space(text[from].unicode()))
        ++from;
    return text.mid(from);
}

// The text after one label at its start and the colon or white space after the label; the text itself when it
// begins with none. "polling unit" may be written with a hyphen or any white space between its words.
QStringView after_label(QStringView text)
{
    static constexpr std::u16string_view LABELS[] = {u"delim", u"code", u"pu", u"polling"};
    text = without_leading_white_space(text);
    for (const std::u16string_view label : LABELS) {
        if (!text.startsWith(QStringView(label), Qt::CaseInsensitive))
            continue;
        QStringView rest = text.mid(qsizetype(label.size()));
        if (label == u"polling") {
            const QStringView gap = without_leading_white_space(rest.startsWith(u'-') ? rest.mid(1) : rest);
            if (gap.size() == rest.size() || !gap.startsWith(QLatin1String("unit"), Qt::CaseInsensitive))
                return text;
            rest = gap.mid(4);
        }
        rest = without_leading_white_space(rest);
        return rest.startsWith(u':') ? rest.mid(1) : rest;
    }
    return text;
}

} // namespace

std::optional<CodeParts> parse_labelled_code(QStringView text)
{
    if (auto code = parse_code(text))
        return code;
    // Two labels at most: "polling unit code 24/17/01/001".
    const QStringView once = after_label(text);
    const QStringView twice = after_label(once);
    return twice.size() < text.size() ? parse_code(twice) : std::nullopt;
}

std::optional<CodeParts> parse_code(QStringView text)
{
    if (auto code = database_writing(text.utf16(), text.size()))
        return code;
    const auto runs = code_runs(text);
    if (!runs || runs->size() < 2)
        return std::nullopt;
    static constexpr int widths[] = {2, 2, 2, 3};
    CodeParts code;
    code.parts = int(runs->size());
    int* fields[] = {&code.state, &code.lga, &code.ward, &code.unit};
    for (int k = 0; k < code.parts; ++k) {
        if ((*runs)[k].size() > widths[k])
            return std::nullopt;
        *fields[k] = (*runs)[k].toInt();
    }
    return code;
}

PackedCode packed_unit_code(QStringView text)
{
    const auto code = parse_code(text);
    return code && code->parts == 4 ? code->packed() : NO_CODE;
}

std::optional<PackedCode> packed_database_code(std::string_view ascii)
{
    const auto code = database_writing(ascii.data(), qsizetype(ascii.size()));
    return code ? std::optional<PackedCode>(code->packed()) : std::nullopt;
}

QString code_text(PackedCode packed, int parts)
{
    const PackedCode state = packed / 10000000u, lga = packed / 100000u % 100u, ward = packed / 1000u % 100u,
                     unit = packed % 1000u;
    QString out = QStringLiteral("%1/%2").arg(state, 2, 10, QLatin1Char('0')).arg(lga, 2, 10, QLatin1Char('0'));
    if (parts >= 3)
        out += QStringLiteral("/%1").arg(ward, 2, 10, QLatin1Char('0'));
    if (parts >= 4)
        out += QStringLiteral("/%1").arg(unit, 3, 10, QLatin1Char('0'));
    return out;
}

#include "lookup/words.h"

#include <algorithm>
#include <array>

namespace {

// The compatibility decomposition of `text` without its non-spacing marks, appended to `out`. Each character is
// decomposed on its own: normalising the whole text would also put every run of combining marks in canonical order,
// which Qt does in time that grows with the square of the run's length, only for the marks to be dropped.
void decompose_without_marks(QStringView text, QString& out)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        char32_t c = text[i].unicode();
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            length = 2;
        }
        const QStringView one = text.mid(i, length);
        i += length;
        if (QChar::category(c) == QChar::Mark_NonSpacing)
            continue;
        if (QChar::decompositionTag(c) == QChar::NoDecomposition && !(c >= 0xAC00 && c <= 0xD7A3)) { // Hangul
            out += one;
            continue;
        }
        QString decomposed = one.toString().normalized(QString::NormalizationForm_KD);
        decomposed.removeIf([](QChar ch) { return ch.category() == QChar::Mark_NonSpacing; });
        out += decomposed;
    }
}

} // namespace

void fold_into(QStringView text, QString& out)
{
    const qsizetype n = text.size();
    out.resize(n);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80) {
            out.truncate(i);
            QString rest;
            rest.reserve(n - i);
            decompose_without_marks(text.sliced(i), rest);
            out += rest.toCaseFolded();
            return;
        }
        dst[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
    }
}

QString fold(QStringView text)
{
    QString out;
    fold_into(text, out);
    return out;
}

QStringList search_words(const QString& text)
{
    QStringList out;
    for_each_word(fold(text), [&](QStringView w) { out.append(w.toString()); });
    return out;
}

QStringView query_read_part(const QString& query)
{
    if (query.size() <= QUERY_READ_LIMIT)
        return query;
    qsizetype end = QUERY_READ_LIMIT;
    if (query[end - 1].isHighSurrogate() && query[end].isLowSurrogate())
        --end; // a character is read whole or not at all
    return QStringView(query).first(end);
}

QStringList query_words(const QString& query)
{
    QStringList out;
    for_each_word(fold(query_read_part(query)), [&](QStringView w) { out.append(w.toString()); });
    return out;
}

// Rows of the table stop as soon as every cell is over the bound.
bool within_edits(std::u16string_view a, std::u16string_view b, int max)
{
    constexpr size_t WIDEST = 63;
    const size_t n = a.size(), m = b.size();
    if (n > WIDEST || m > WIDEST || (n > m ? n - m : m - n) > size_t(max))
        return false;
    std::array<int, WIDEST + 1> before{}, previous{}, current{};
    for (size_t j = 0; j <= m; ++j)
        previous[j] = int(j);
    for (size_t i = 1; i <= n; ++i) {
        current[0] = int(i);
        int row_min = current[0];
        for (size_t j = 1; j <= m; ++j) {
            int v = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1] ? 1 : 0)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                v = std::min(v, before[j - 2] + 1);
            current[j] = v;
            row_min = std::min(row_min, v);
        }
        if (row_min > max)
            return false;
        before = previous;
        previous = current;
    }
    return previous[m] <= max;
}

int edits_allowed(qsizetype length)
{
    return length >= 8 ? 2 : length >= 4 ? 1 : 0;
}

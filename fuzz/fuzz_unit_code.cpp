// A unit's code read from any text: parse_code and canonical_pu_code must never crash, and agree. A code read has
// 2 to 4 parts of at most 2, 2, 2 and 3 digits; its canonical text reads back to the same code; canonical_pu_code is
// that text for a whole code and empty otherwise; the packed forms read from text and from the database's bytes
// agree with it.
#include "data/unit_code.h"
#include "data/unit_index.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    const QString text = QString::fromUtf8(bytes, qsizetype(size));
    const auto parts = parse_code(text);
    const QString whole = canonical_pu_code(text);
    const QString prefix = canonical_code_prefix(text);
    if (!parts) {
        if (!whole.isEmpty() || !prefix.isEmpty() || packed_unit_code(text) != NO_CODE)
            std::abort();
    } else {
        if (parts->parts < 2 || parts->parts > 4 || parts->state < 0 || parts->state > 99 || parts->lga < 0 ||
            parts->lga > 99 || parts->ward < 0 || parts->ward > 99 || parts->unit < 0 || parts->unit > 999)
            std::abort();
        if (parts->parts < 4 && parts->unit != 0)
            std::abort();
        if (parts->parts < 3 && parts->ward != 0)
            std::abort();
        if (prefix != code_text(parts->packed(), parts->parts) ||
            prefix.size() != 3 * parts->parts - 1 + (parts->parts == 4))
            std::abort();
        const auto again = parse_code(prefix);
        if (!again || again->parts != parts->parts || again->packed() != parts->packed())
            std::abort();
        if ((parts->parts == 4) != !whole.isEmpty() || (parts->parts == 4 && whole != prefix))
            std::abort();
        if (packed_unit_code(text) != (parts->parts == 4 ? parts->packed() : NO_CODE))
            std::abort();
    }
    // The database's own writing, read from its bytes, is read as the text would be.
    if (const auto packed = packed_database_code(std::string_view(bytes, size)))
        if (*packed != packed_unit_code(QString::fromLatin1(bytes, qsizetype(size))))
            std::abort();
    return 0;
}

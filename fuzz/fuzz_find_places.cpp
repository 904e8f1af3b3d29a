// The find bar's search on the shipped database, for any query: it must never crash, hang or leak, and what it
// answers holds together. At most the limit of hits, no more than the total, the exact ones first; each hit a known
// kind whose code is its place's own; a unit's code finds that unit; a query that reads as a code finds only places
// under it.
#include "data/database_loader.h"
#include "data/unit_index.h"

#include "input_file.h"

namespace {

constexpr int LIMIT = 50;

const UnitIndex& shipped_index()
{
    static const UnitIndex index = [] {
        UnitIndex made = build_unit_index(shipped_resource(QStringLiteral("lagos_data.json")));
        made.prepare();
        return made;
    }();
    return index;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const UnitIndex& index = shipped_index();
    if (index.unit_count() == 0)
        std::abort(); // the shipped database loads
    const QString query = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const FindResult found = find_places(index, query, query_words(query), LIMIT);
    if (found.hits.size() > LIMIT || found.total < found.hits.size() || found.exact > found.hits.size() ||
        found.exact < 0)
        std::abort();
    const QString under = canonical_code_prefix(query);
    for (const UnitHit& hit : found.hits) {
        if (hit.lga.isEmpty())
            std::abort();
        if (hit.kind == KIND_LGA) {
            if (!hit.ward.isEmpty() || hit.code != code_of_place(index, hit.lga))
                std::abort();
        } else if (hit.kind == KIND_WARD) {
            if (hit.ward.isNull() || hit.code != code_of_place(index, hit.lga, hit.ward))
                std::abort();
        } else if (hit.kind == KIND_PU) {
            if (!hit.code.isEmpty()) {
                const auto unit = unit_of_code(index, hit.code);
                if (!unit || unit->lga != hit.lga || unit->ward != hit.ward || unit->unit != hit.unit)
                    std::abort();
            }
        } else {
            std::abort();
        }
        if (!under.isEmpty() && !hit.code.startsWith(under))
            std::abort();
    }
    if (!under.isEmpty() && found.exact != found.hits.size())
        std::abort(); // a code has no near matches
    return 0;
}

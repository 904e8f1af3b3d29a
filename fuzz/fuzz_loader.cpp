// The database loader on arbitrary bytes: it must never crash, hang or leak, it always keeps the 20 official LGAs
// first, in table order, and it gives one packed code for each unit it keeps.
#include "data/database_loader.h"
#include "data/reference_tables.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* begin = reinterpret_cast<const char*>(data);
    std::vector<PackedCode> codes;
    const RegistryModel model = load_registry_bytes(begin, begin + size, &codes);
    if (model.size() < 20 || model.size() > 21)
        std::abort();
    for (qsizetype i = 0; i < 20; ++i)
        if (model.at(i).first != OFFICIAL_LGA_STATS.at(i).first)
            std::abort();
    if (model.size() == 21 && model.at(20).first != OTHER_LGAS)
        std::abort();
    size_t units = 0;
    for (const auto& lga : model)
        for (const auto& ward : lga.second)
            units += size_t(ward.second.size());
    if (codes.size() != units)
        std::abort();
    return 0;
}

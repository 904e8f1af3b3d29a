// The database loader on a file cut at any point: the input's first two bytes say where (a share of the rest), the
// rest is the file before the cut. Reading the file gives what reading its bytes gives, with the file's name before
// the same reason; and a database cut before its last non-blank byte never loads as whole: a cut file is an error,
// never a smaller registry.
#include "data/database_loader.h"

#include "input_file.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t whole = size - 2;
    const size_t cut = whole * ((size_t(data[0]) << 8) | data[1]) / 0xFFFF;
    const char* begin = reinterpret_cast<const char*>(data + 2);
    const QString path = input_file(data + 2, cut, QStringLiteral("lagos_data.json"));

    std::vector<PackedCode> file_codes{NO_CODE}, byte_codes{NO_CODE};
    QString file_error, byte_error;
    const RegistryModel from_file = load_registry_file(path, &file_codes, &file_error);
    const RegistryModel from_bytes = load_registry_bytes(begin, begin + cut, &byte_codes, &byte_error);
    if (!(from_file == from_bytes) || file_codes != byte_codes)
        std::abort();
    const QString named =
        byte_error.isEmpty() ? QString() : QDir::toNativeSeparators(path) + QStringLiteral(": ") + byte_error;
    if (file_error != named)
        std::abort();

    // Cut before a byte that is not white space, a database that loads whole is no longer one.
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    bool cut_matters = false;
    for (size_t i = cut; i < whole && !cut_matters; ++i)
        cut_matters = !blank(begin[i]);
    if (cut_matters) {
        QString whole_error;
        load_registry_bytes(begin, begin + whole, nullptr, &whole_error);
        if (whole_error.isEmpty() && file_error.isEmpty())
            std::abort();
    }
    return 0;
}

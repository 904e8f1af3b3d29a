#include "data/archive_library.h"

#include "data/log.h"

#ifdef VANTREL_LOAD_LIBARCHIVE_LATE
#include <QLibrary>
#endif

namespace {

struct Loaded
{
    ArchiveLibrary functions;
    bool ok = false;
    QString error;
};

#ifdef VANTREL_LOAD_LIBARCHIVE_LATE

// libarchive 3 has kept the soname libarchive.so.13 since its first release.
static_assert(ARCHIVE_VERSION_NUMBER >= 3000000, "libarchive 3 is needed");
constexpr int SONAME_VERSION = 13;

template <class Function> bool resolve(QLibrary& library, const char* name, Function* out)
{
    *out = reinterpret_cast<Function>(library.resolve(name));
    return *out != nullptr;
}

Loaded load()
{
    Loaded out;
    QLibrary library(QStringLiteral("archive"), SONAME_VERSION);
    if (!library.load()) {
        out.error = library.errorString();
        qCWarning(vantrel_data, "libarchive could not be loaded: %s", qUtf8Printable(out.error));
        return out;
    }
    ArchiveLibrary& f = out.functions;
    // The library stays loaded for the rest of the run: QLibrary unloads nothing it was not told to.
    out.ok = resolve(library, "archive_read_new", &f.read_new) && resolve(library, "archive_read_free", &f.read_free) &&
             resolve(library, "archive_read_support_format_tar", &f.read_support_format_tar) &&
             resolve(library, "archive_read_support_filter_gzip", &f.read_support_filter_gzip) &&
             resolve(library, "archive_read_open", &f.read_open) &&
             resolve(library, "archive_read_next_header", &f.read_next_header) &&
             resolve(library, "archive_read_data", &f.read_data) &&
             resolve(library, "archive_filter_bytes", &f.filter_bytes) &&
             resolve(library, "archive_set_error", &f.set_error) &&
             resolve(library, "archive_error_string", &f.error_string) &&
             resolve(library, "archive_entry_pathname", &f.entry_pathname) &&
             resolve(library, "archive_entry_filetype", &f.entry_filetype) &&
             resolve(library, "archive_entry_hardlink", &f.entry_hardlink) &&
             resolve(library, "archive_entry_size_is_set", &f.entry_size_is_set) &&
             resolve(library, "archive_entry_size", &f.entry_size);
    if (!out.ok) {
        out.error = library.errorString();
        qCWarning(vantrel_data, "libarchive lacks a function: %s", qUtf8Printable(out.error));
    }
    return out;
}

#else

Loaded load()
{
    return {{&::archive_read_new, &::archive_read_free, &::archive_read_support_format_tar,
             &::archive_read_support_filter_gzip, &::archive_read_open, &::archive_read_next_header,
             &::archive_read_data, &::archive_filter_bytes, &::archive_set_error, &::archive_error_string,
             &::archive_entry_pathname, &::archive_entry_filetype, &::archive_entry_hardlink,
             &::archive_entry_size_is_set, &::archive_entry_size},
            true,
            {}};
}

#endif

} // namespace

const ArchiveLibrary* archive_library(QString* error)
{
    static const Loaded loaded = load();
    if (!loaded.ok && error)
        *error = loaded.error;
    return loaded.ok ? &loaded.functions : nullptr;
}

#pragma once

#include <QString>

#include <archive.h>
#include <archive_entry.h>

// The functions of libarchive that reading a data update uses. On Linux the library is loaded when an update is
// first read rather than at every start: it and what it loads in turn (libxml2, nettle, the ACL library, four
// compressors) took about one and a half milliseconds of each start, though only an update needs them. It stays
// the system's shared library, which the system's security updates reach; elsewhere it is linked as usual.
struct ArchiveLibrary
{
    decltype(&::archive_read_new) read_new = nullptr;
    decltype(&::archive_read_free) read_free = nullptr;
    decltype(&::archive_read_support_format_tar) read_support_format_tar = nullptr;
    decltype(&::archive_read_support_filter_gzip) read_support_filter_gzip = nullptr;
    decltype(&::archive_read_open) read_open = nullptr;
    decltype(&::archive_read_next_header) read_next_header = nullptr;
    decltype(&::archive_read_data) read_data = nullptr;
    decltype(&::archive_filter_bytes) filter_bytes = nullptr;
    decltype(&::archive_set_error) set_error = nullptr;
    decltype(&::archive_error_string) error_string = nullptr;
    decltype(&::archive_entry_pathname) entry_pathname = nullptr;
    decltype(&::archive_entry_filetype) entry_filetype = nullptr;
    decltype(&::archive_entry_hardlink) entry_hardlink = nullptr;
    decltype(&::archive_entry_size_is_set) entry_size_is_set = nullptr;
    decltype(&::archive_entry_size) entry_size = nullptr;
};

// The functions, loaded once; nullptr when the library or one of them cannot be found, and then *error says why.
[[nodiscard]] const ArchiveLibrary* archive_library(QString* error = nullptr);

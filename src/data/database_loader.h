#pragma once

#include "data/registry_model.h"
#include "data/unit_code.h"

#include <QString>

#include <vector>

// Reads a polling-unit database into the registry model. Never fails: whatever cannot be read leaves the model built
// so far (at least the 20 official LGAs, empty).
// When unit_codes is given, it receives in the same pass each unit's `pu_code`, packed (NO_CODE where a record has
// no whole code in text), one a unit in the model's order: LGAs, their wards and their units as the model lists them.
// When error is given, it receives why the file could not be read, in one line naming the file (missing or
// unreadable, not a regular file, larger than MAX_DATABASE_SIZE, changed while it was read, empty, a byte-order
// mark, cut short, not JSON), in the interface's language; it is empty when the whole file was read. A failure is
// logged under vantrel.data (data/log.h).
RegistryModel load_registry_file(const QString& file_path, std::vector<PackedCode>* unit_codes = nullptr,
                                 QString* error = nullptr);

// The same on the bytes of a database file; *error, when given, says what is wrong without naming a file.
RegistryModel load_registry_bytes(const char* begin, const char* end, std::vector<PackedCode>* unit_codes = nullptr,
                                  QString* error = nullptr);

// The largest database read: 256 MiB. The shipped file is under 2 MB and a million units take about 151 MB, so
// anything larger is not a polling-unit database (a link to a device, say), and reading it would only take memory.
constexpr qint64 MAX_DATABASE_SIZE = qint64(256) * 1024 * 1024;

// The registry model of the installed database, lagos_data.json in the resource folder.
RegistryModel sanitize_lagos_data();
// The same, with the units' codes read in the same pass (see load_registry_file).
RegistryModel sanitize_lagos_data(std::vector<PackedCode>* unit_codes);

// The model before any record: the 20 official LGAs in table order, each without wards.
RegistryModel empty_registry();

// The official LGA a raw database name is filed under, or "Other LGAs".
QString match_official_lga(const QString& raw_lga_name);

inline const QString OTHER_LGAS = QStringLiteral("Other LGAs");

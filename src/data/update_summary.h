#pragma once

#include "civic/elections.h"
#include "civic/representatives.h"
#include "data/data_update.h"
#include "data/registry_model.h"

#include <QString>
#include <QStringList>

// What a data update would change, said in words a voter understands, for the box that offers it and for
// `vantrel --check-update`.

// Why an update cannot replace the data in use, whose serial is `serial_in_use` (0 for the shipped data): an old
// signed file sent again must not roll facts back. Empty when it is newer.
QString not_newer_reason(const DataUpdate& update, quint64 serial_in_use);

// The update's publisher, as-of date and note, then for each file it carries what changes against the data in use:
// each election day as it is and as it would be ("Saturday 6 February 2027 becomes Saturday 13 February 2027"), the
// office holders that change, the wards whose seats change, the polling units added and removed. `folder` holds the
// update's files as unpack_data_update wrote them.
QStringList describe_update(const UpdateCheck& check, const QString& folder, const ElectionCalendar& elections,
                            const WardSeats& wards, const RegistryModel& raw_data);

// The whole check of `vantrel --check-update`: the update at `path` against the data this installation uses now
// (its resource folder and installed updates), as text for a terminal. *ok tells whether the update is valid and
// newer than the data in use.
QString check_update_report(const QString& path, bool* ok);

#pragma once

#include "data/unit_place.h"

#include <QModelIndexList>
#include <QString>

class RegistryTreeModel;
class UnitIndex;

// A row of the registry tree as the widgets beside it take it: its place with the code the index knows for it.
UnitPlace row_place(const RegistryTreeModel& model, const UnitIndex& index, const QModelIndex& row);

// What Ctrl+C on the tree copies, in tree order: "CODE  UNIT, WARD, LGA" for a unit, the name of a ward or an LGA;
// one line a row.
QString rows_copy_text(const RegistryTreeModel& model, const UnitIndex& index, const QModelIndexList& rows);

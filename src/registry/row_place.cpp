/*
 * Reads a tree row's place from the model and asks the unit index for the code, either for one row
 * or for the text of a whole selection.
 */
#include "registry/row_place.h"

#include "data/unit_index.h"
#include "registry/registry_tree_model.h"

#include <algorithm>

UnitPlace row_place(const RegistryTreeModel& model, const UnitIndex& index, const QModelIndex& row)
{
    UnitPlace place = model.place_of(row);
    // An invalid row keeps the place just as the model returns it, with no lookup in the index.
    if (row.isValid())
        place.code = code_of_place(index, place.lga, place.ward, place.unit_position);
    return place;
}

QString rows_copy_text(const RegistryTreeModel& model, const UnitIndex& index, const QModelIndexList& rows)
{
    // The caller's list is const and may be in any order, so a copy is sorted.
    QModelIndexList sorted = rows;
    std::sort(sorted.begin(), sorted.end(),
              [&model](const QModelIndex& a, const QModelIndex& b) { return model.tree_order_less(a, b); });
    QStringList lines;
    for (const QModelIndex& row : std::as_const(sorted)) {
        // A selection can hold an index for several columns of one row; taking column 0 alone
        // keeps it to one line.
        if (row.column() != 0)
            continue;
        const UnitPlace place = model.place_of(row);
        switch (model.kind(row)) {
        case PlaceKind::Lga:
            lines << place.lga;
            break;
        case PlaceKind::Ward:
            lines << place.ward;
            break;
        case PlaceKind::Pu: {
            const QString code = code_of_place(index, place.lga, place.ward, place.unit_position);
            const QString names = place.unit + QStringLiteral(", ") + place.ward + QStringLiteral(", ") + place.lga;
            // Without a code the line starts at the unit's name, with no leading gap.
            lines << (code.isEmpty() ? names : code + QStringLiteral("  ") + names);
            break;
        }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

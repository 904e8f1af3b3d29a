#pragma once

#include "data/registry_model.h"
#include "data/unit_place.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QString>

#include <vector>

class UnitIndex;

// The registry as an LGA > ward > polling-unit tree, read straight from the registry model: nothing is stored per
// row, so a database of a million units costs only the two sorted index tables built here. LGAs and wards are shown
// in code-point order of their names, polling units in file order.
//
// Display text (Qt::DisplayRole) is the name behind its level's icon; Qt::UserRole is the kind: KIND_LGA, KIND_WARD or
// KIND_PU; Qt::AccessibleTextRole is what a screen reader reads for the row: the name without the icon, and for a
// unit also its code. The registry model (and the unit index, when given) must outlive this model and must not
// change while it is shown.
class RegistryTreeModel : public QAbstractItemModel
{
public:
    using Kind = PlaceKind;

    static const QString LGA_PREFIX;  // U+1F4C2 and a space
    static const QString WARD_PREFIX; // U+1F4CD and a space
    static const QString PU_PREFIX;   // U+1F5F3 U+FE0F and a space

    // `codes` gives the units' codes; without it a unit is read without one.
    explicit RegistryTreeModel(const RegistryModel& data, const UnitIndex* codes = nullptr, QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(RegistryTreeModel)

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // For a valid index of this model.
    Kind kind(const QModelIndex& index) const;
    QString display_text(const QModelIndex& index) const;
    // Qt::AccessibleTextRole: "Agege", "ISALE/IDIMANGORO", "ST. JOSEPH SECONDARY SCHOOL, polling unit 24/01/01/001".
    QString accessible_text(const QModelIndex& index) const;
    // Qt::AccessibleDescriptionRole: the row's kind and counts, as the hover tooltip gives them.
    QString accessible_description(const QModelIndex& index) const;

    // The row of an LGA, of a ward of it, or of the unit at a position of the ward's list; invalid when absent.
    QModelIndex index_of(const QString& lga, const QString& ward = {}, qsizetype unit_position = -1) const;

    // The LGA and ward a row lies in (ward empty for an LGA row) and a unit row's name and position in its ward's
    // list; the code is left empty, the tree does not know it.
    UnitPlace place_of(const QModelIndex& index) const;
    // The wards and units under a row.
    PlaceCounts counts_of(const QModelIndex& index) const;

    // The polling units under a row: all of an LGA's wards' units, a ward's own; 0 for a unit.
    qint64 unit_count(const QModelIndex& index) const;

    // Position of a row in the tree's pre-order (a parent before its children): a < b when a comes first.
    bool tree_order_less(const QModelIndex& a, const QModelIndex& b) const;

    // The row the user means among the selected ones: the current row when it is selected, else the first selected
    // row in tree order; invalid when nothing is selected. The strip, the panel and the keyboard's note menu all
    // follow it, so that they never speak of different rows.
    QModelIndex chosen_row(const QItemSelectionModel& selection) const;

private:
    struct LgaRow
    {
        qsizetype source;     // position in the registry model
        qsizetype first_ward; // its first ward in m_wards
        qsizetype ward_count;
    };
    struct WardRow
    {
        qsizetype lga_row; // the LGA's row in the tree
        const OrderedMap<QString, QStringList>::value_type* entry;
    };

    // internalId: 0 for an LGA; 1 + the LGA's row for a ward; 1 + LGA count + the ward's position in m_wards for
    // a polling unit. A row's id therefore names its parent.
    quintptr pu_id_base() const { return 1 + m_lgas.size(); }
    const LgaRow* lga_of_ward_id(quintptr id) const;
    const WardRow* ward_of_pu_id(quintptr id) const;

    const RegistryModel& m_data;
    const UnitIndex* m_codes;
    std::vector<LgaRow> m_lgas;   // tree order
    std::vector<WardRow> m_wards; // tree order: all wards of the first LGA, then of the second, ...
};

#include "registry/registry_tree_model.h"

#include "data/reference_tables.h"
#include "data/text_rules.h"
#include "data/unit_index.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <numeric>

const QString RegistryTreeModel::LGA_PREFIX = QStringLiteral("\U0001F4C2 ");
const QString RegistryTreeModel::WARD_PREFIX = QStringLiteral("\U0001F4CD ");
const QString RegistryTreeModel::PU_PREFIX = QStringLiteral("\U0001F5F3\uFE0F ");

namespace {

template <class Map> std::vector<qsizetype> sorted_positions(const Map& map)
{
    std::vector<qsizetype> order(static_cast<size_t>(map.size()));
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&map](qsizetype a, qsizetype b) { return code_point_less(map.at(a).first, map.at(b).first); });
    return order;
}

// The path of a row from the top: {LGA row, ward row, unit row}, -1 below its own level, so that comparing paths
// gives pre-order.
using TreePath = std::array<qsizetype, 3>;

} // namespace

RegistryTreeModel::RegistryTreeModel(const RegistryModel& data, const UnitIndex* codes, QObject* parent)
    : QAbstractItemModel(parent), m_data(data), m_codes(codes)
{
    for (const qsizetype lga_pos : sorted_positions(m_data)) {
        const auto& wards = m_data.at(lga_pos).second;
        const auto lga_row = static_cast<qsizetype>(m_lgas.size());
        m_lgas.push_back({lga_pos, static_cast<qsizetype>(m_wards.size()), wards.size()});
        for (const qsizetype ward_pos : sorted_positions(wards))
            m_wards.push_back({lga_row, &wards.at(ward_pos)});
    }
}

const RegistryTreeModel::LgaRow* RegistryTreeModel::lga_of_ward_id(quintptr id) const
{
    return &m_lgas[id - 1];
}

const RegistryTreeModel::WardRow* RegistryTreeModel::ward_of_pu_id(quintptr id) const
{
    return &m_wards[id - pu_id_base()];
}

QModelIndex RegistryTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column != 0 || row >= rowCount(parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, 0, quintptr(0));
    switch (kind(parent)) {
    case Kind::Lga:
        return createIndex(row, 0, quintptr(1 + parent.row()));
    case Kind::Ward:
        return createIndex(row, 0,
                           pu_id_base() + quintptr(lga_of_ward_id(parent.internalId())->first_ward + parent.row()));
    case Kind::Pu:
        break;
    }
    return {};
}

QModelIndex RegistryTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const quintptr id = child.internalId();
    if (id == 0)
        return {};
    if (id < pu_id_base())
        return createIndex(int(id - 1), 0, quintptr(0));
    const WardRow* ward = ward_of_pu_id(id);
    const LgaRow& lga = m_lgas[static_cast<size_t>(ward->lga_row)];
    return createIndex(int(id - pu_id_base() - quintptr(lga.first_ward)), 0, quintptr(1 + ward->lga_row));
}

int RegistryTreeModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return int(m_lgas.size());
    if (parent.column() != 0)
        return 0;
    switch (kind(parent)) {
    case Kind::Lga:
        return int(m_lgas[static_cast<size_t>(parent.row())].ward_count);
    case Kind::Ward: {
        const LgaRow* lga = lga_of_ward_id(parent.internalId());
        return int(m_wards[static_cast<size_t>(lga->first_ward + parent.row())].entry->second.size());
    }
    case Kind::Pu:
        break;
    }
    return 0;
}

int RegistryTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool RegistryTreeModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

RegistryTreeModel::Kind RegistryTreeModel::kind(const QModelIndex& index) const
{
    const quintptr id = index.internalId();
    return id == 0 ? Kind::Lga : id < pu_id_base() ? Kind::Ward : Kind::Pu;
}

QString RegistryTreeModel::display_text(const QModelIndex& index) const
{
    const quintptr id = index.internalId();
    switch (kind(index)) {
    case Kind::Lga:
        return LGA_PREFIX + m_data.at(m_lgas[static_cast<size_t>(index.row())].source).first;
    case Kind::Ward:
        return WARD_PREFIX + m_wards[static_cast<size_t>(lga_of_ward_id(id)->first_ward + index.row())].entry->first;
    case Kind::Pu:
        return PU_PREFIX + ward_of_pu_id(id)->entry->second.at(index.row());
    }
    return {};
}

QVariant RegistryTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return display_text(index);
    if (role == Qt::AccessibleTextRole)
        return accessible_text(index);
    if (role == Qt::AccessibleDescriptionRole)
        return accessible_description(index);
    if (role == Qt::UserRole) {
        switch (kind(index)) {
        case Kind::Lga:
            return QString(KIND_LGA);
        case Kind::Ward:
            return QString(KIND_WARD);
        case Kind::Pu:
            return QString(KIND_PU);
        }
    }
    return {};
}

QString RegistryTreeModel::accessible_text(const QModelIndex& index) const
{
    // The icons are for the eye: a screen reader would read them out by name before every row.
    const UnitPlace place = place_of(index);
    switch (kind(index)) {
    case Kind::Lga:
        return place.lga;
    case Kind::Ward:
        return place.ward;
    case Kind::Pu: {
        const QString code = m_codes ? code_of_place(*m_codes, place.lga, place.ward, place.unit_position) : QString();
        if (code.isEmpty())
            return QCoreApplication::translate("RegistryTreeModel", "%1, polling unit with no code in the database")
                .arg(place.unit);
        return QCoreApplication::translate("RegistryTreeModel", "%1, polling unit %2").arg(place.unit, code);
    }
    }
    return {};
}

QString RegistryTreeModel::accessible_description(const QModelIndex& index) const
{
    // What the hover tooltip tells, for a screen reader and a keyboard: the kind and the counts.
    switch (kind(index)) {
    case Kind::Lga: {
        const int wards = rowCount(index);
        const qint64 units = unit_count(index);
        const int* official = OFFICIAL_LGA_STATS.find(m_data.at(m_lgas[static_cast<size_t>(index.row())].source).first);
        return QCoreApplication::translate("RegistryTreeModel",
                                           "LGA, %1 wards, %2 polling units in the database, official INEC count %3")
            .arg(QString::number(wards), QString::number(units),
                 official ? QString::number(*official) : QCoreApplication::translate("RegistryTreeModel", "N/A"));
    }
    case Kind::Ward:
        return QCoreApplication::translate("RegistryTreeModel", "Ward, %1 polling units in the database")
            .arg(rowCount(index));
    case Kind::Pu:
        return QCoreApplication::translate("RegistryTreeModel", "Polling unit");
    }
    return {};
}

QVariant RegistryTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return QCoreApplication::translate("RegistryTreeModel", "Lagos Hierarchy (LGA > Ward > PU)");
    return {};
}

Qt::ItemFlags RegistryTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Tells the view it need not ask a unit for children, which matters when a ward of thousands is opened.
    if (kind(index) == Kind::Pu)
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

QModelIndex RegistryTreeModel::chosen_row(const QItemSelectionModel& selection) const
{
    const QModelIndex current = selection.currentIndex();
    if (current.isValid() && selection.isSelected(current))
        return current.siblingAtColumn(0);
    const QModelIndexList rows = selection.selectedRows();
    if (rows.isEmpty())
        return {};
    return *std::min_element(rows.begin(), rows.end(),
                             [this](const QModelIndex& a, const QModelIndex& b) { return tree_order_less(a, b); });
}

bool RegistryTreeModel::tree_order_less(const QModelIndex& a, const QModelIndex& b) const
{
    const auto path = [this](const QModelIndex& index) -> TreePath {
        switch (kind(index)) {
        case Kind::Lga:
            return {index.row(), -1, -1};
        case Kind::Ward:
            return {qsizetype(index.internalId() - 1), index.row(), -1};
        case Kind::Pu: {
            const WardRow* ward = ward_of_pu_id(index.internalId());
            const qsizetype ward_row =
                qsizetype(index.internalId() - pu_id_base()) - m_lgas[static_cast<size_t>(ward->lga_row)].first_ward;
            return {ward->lga_row, ward_row, index.row()};
        }
        }
        return {};
    };
    return path(a) < path(b);
}

QModelIndex RegistryTreeModel::index_of(const QString& lga, const QString& ward, qsizetype unit_position) const
{
    for (size_t l = 0; l < m_lgas.size(); ++l) {
        if (m_data.at(m_lgas[l].source).first != lga)
            continue;
        const QModelIndex lga_index = index(int(l), 0);
        if (ward.isNull() && unit_position < 0)
            return lga_index;
        for (qsizetype w = 0; w < m_lgas[l].ward_count; ++w) {
            const WardRow& row = m_wards[static_cast<size_t>(m_lgas[l].first_ward + w)];
            if (row.entry->first != ward)
                continue;
            const QModelIndex ward_index = index(int(w), 0, lga_index);
            return unit_position < 0 ? ward_index : index(int(unit_position), 0, ward_index);
        }
        return {};
    }
    return {};
}

UnitPlace RegistryTreeModel::place_of(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    const quintptr id = index.internalId();
    switch (kind(index)) {
    case Kind::Lga:
        return {m_data.at(m_lgas[static_cast<size_t>(index.row())].source).first, {}, {}, -1, {}};
    case Kind::Ward: {
        const LgaRow* lga = lga_of_ward_id(id);
        return {m_data.at(lga->source).first,
                m_wards[static_cast<size_t>(lga->first_ward + index.row())].entry->first,
                {},
                -1,
                {}};
    }
    case Kind::Pu: {
        const WardRow* ward = ward_of_pu_id(id);
        return {m_data.at(m_lgas[static_cast<size_t>(ward->lga_row)].source).first,
                ward->entry->first,
                ward->entry->second.at(index.row()),
                index.row(),
                {}};
    }
    }
    return {};
}

PlaceCounts RegistryTreeModel::counts_of(const QModelIndex& index) const
{
    return {kind(index) == Kind::Lga ? rowCount(index) : 0, unit_count(index)};
}

qint64 RegistryTreeModel::unit_count(const QModelIndex& index) const
{
    switch (kind(index)) {
    case Kind::Lga: {
        qint64 units = 0;
        for (int i = 0; i < rowCount(index); ++i)
            units += rowCount(this->index(i, 0, index));
        return units;
    }
    case Kind::Ward:
        return rowCount(index);
    case Kind::Pu:
        break;
    }
    return 0;
}

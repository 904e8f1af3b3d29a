#include "find/unit_strip.h"

#include "data/reference_tables.h"
#include "data/unit_index.h"
#include "registry/registry_tree_model.h"

#include <algorithm>

UnitStrip::UnitStrip(const RegistryTreeModel& model, const UnitIndex& index, QWidget* parent)
    : QLabel(parent), m_model(model), m_index(index)
{
    setObjectName(QStringLiteral("unit_strip"));
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setWordWrap(true);
    // A long unit name wraps rather than widening the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setContentsMargins(4, 4, 4, 2);
    setAccessibleName(tr("Selected row"));
}

void UnitStrip::show_row(const QModelIndex& row)
{
    if (!row.isValid()) {
        clear();
        return;
    }
    const RegistryTreeModel::Place place = m_model.place_of(row);
    QString text;
    switch (m_model.kind(row)) {
    case RegistryTreeModel::Kind::Lga: {
        const int wards = m_model.rowCount(row);
        const qint64 units = m_model.unit_count(row);
        const int* official = OFFICIAL_LGA_STATS.find(place.lga);
        const QString code = code_of_place(m_index, place.lga);
        text =
            place.lga + (code.isEmpty() ? QString() : tr(" \u00b7 LGA %1").arg(code)) +
            tr(" \u00b7 Official INEC count: %1 PUs \u00b7 Database count: %2 PUs \u00b7 %3 wards")
                .arg(official ? QString::number(*official) : tr("N/A"), QString::number(units), QString::number(wards));
        break;
    }
    case RegistryTreeModel::Kind::Ward: {
        const QString code = code_of_place(m_index, place.lga, place.ward);
        text = place.path() + (code.isEmpty() ? QString() : tr(" \u00b7 Ward %1").arg(code)) +
               tr(" \u00b7 Database count: %1 polling units").arg(m_model.rowCount(row));
        break;
    }
    case RegistryTreeModel::Kind::Pu: {
        const QString code = code_of_place(m_index, place.lga, place.ward, place.unit_position);
        text = place.path() + QStringLiteral(" \u00b7 ") +
               (code.isEmpty() ? tr("no code in the database") : tr("Code %1").arg(code));
        break;
    }
    }
    setText(text);
}

void UnitStrip::show_message(const QString& message)
{
    setText(message);
}

QString UnitStrip::copy_text(const QModelIndexList& rows) const
{
    QModelIndexList sorted = rows;
    std::sort(sorted.begin(), sorted.end(),
              [this](const QModelIndex& a, const QModelIndex& b) { return m_model.tree_order_less(a, b); });
    QStringList lines;
    for (const QModelIndex& row : std::as_const(sorted)) {
        if (row.column() != 0)
            continue;
        const RegistryTreeModel::Place place = m_model.place_of(row);
        switch (m_model.kind(row)) {
        case RegistryTreeModel::Kind::Lga:
            lines << place.lga;
            break;
        case RegistryTreeModel::Kind::Ward:
            lines << place.ward;
            break;
        case RegistryTreeModel::Kind::Pu: {
            const QString code = code_of_place(m_index, place.lga, place.ward, place.unit_position);
            const QString names = place.unit + QStringLiteral(", ") + place.ward + QStringLiteral(", ") + place.lga;
            lines << (code.isEmpty() ? names : code + QStringLiteral("  ") + names);
            break;
        }
        }
    }
    return lines.join(QLatin1Char('\n'));
}

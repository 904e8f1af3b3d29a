#pragma once

#include <QLabel>
#include <QModelIndexList>

class RegistryTreeModel;
class UnitIndex;

// The line under the registry tree: the selected row's path with its code and counts, so what a tooltip shows on
// hover can also be read without a pointer; or a message about the last jump.
class UnitStrip : public QLabel
{
    Q_OBJECT

public:
    UnitStrip(const RegistryTreeModel& model, const UnitIndex& index, QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UnitStrip)

    void show_row(const QModelIndex& row);
    void show_message(const QString& message);

    // What Ctrl+C on the rows copies: "CODE  UNIT, WARD, LGA" for a unit, the names of wards and LGAs; one line a row.
    QString copy_text(const QModelIndexList& rows) const;

private:
    const RegistryTreeModel& m_model;
    const UnitIndex& m_index;
};

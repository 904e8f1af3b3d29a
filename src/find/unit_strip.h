#pragma once

#include "data/unit_place.h"

#include <QLabel>

// The line under the registry tree: the selected row's path with its code and counts, so what a tooltip shows on
// hover can also be read without a pointer; or a message about the last jump.
class UnitStrip : public QLabel
{
    Q_OBJECT

public:
    explicit UnitStrip(QWidget* parent = nullptr);
    Q_DISABLE_COPY_MOVE(UnitStrip)

    // Describes a place: its path, its code (empty: none known) and, for an LGA or a ward, what lies under it.
    void show_place(const UnitPlace& place, PlaceKind kind, const PlaceCounts& counts);
    void show_message(const QString& message);
};

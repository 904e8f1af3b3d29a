#pragma once

#include "data/ordered_map.h"

#include <QList>
#include <QString>
#include <QStringList>

// The official structure of Lagos State, compiled in and never changed at run time.

struct OfficeRole
{
    QString Office;
    QString Occupier;
    QString Delimitation;
};

struct OfficeCategory
{
    int id;
    QString btn_label;
    QString category_title;
    QList<OfficeRole> roles;
};

// LGA name -> official polling-unit count, largest first (Epe before Apapa at equal count).
extern const OrderedMap<QString, int> OFFICIAL_LGA_STATS;
// LGA name -> official wards, LGAs in alphabetical order.
extern const OrderedMap<QString, QStringList> OFFICIAL_WARDS;
extern const QList<OfficeCategory> ELECTIVE_HIERARCHY;

// Derived from OFFICIAL_LGA_STATS on demand.
int official_grand_total();
int official_lga_count();
int official_lga_average();     // grand total / number of LGAs, rounded down
QString official_highest_lga(); // first LGA with the largest count
QString official_lowest_lga();  // first LGA with the smallest count

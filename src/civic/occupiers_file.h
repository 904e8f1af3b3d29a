#pragma once

#include <QList>
#include <QString>

// occupiers.tsv: who holds each elective office, by category index of ELECTIVE_HIERARCHY and the role's `Office`
// text. A data update replaces the holders compiled into the offices tables with it, so it is read as strictly as the
// other tables (see table_file.h) and must name every role of every category exactly once: a voter never sees a
// table half from one data set and half from another.

struct OccupierRow
{
    int category = 0;
    QString office;
    QString occupier;
};

struct OccupierTable
{
    QList<OccupierRow> rows; // in the file's order
    QString error;           // one line naming the file and the line at fault; empty when read

    bool ok() const { return error.isEmpty() && !rows.isEmpty(); }
};

// Reads occupiers.tsv: header "category<tab>office<tab>occupier", a category 0 to 5, an `Office` of that category,
// no role twice, none missing, an occupier on each. Never partial: rows are empty when error is not.
OccupierTable load_occupiers(const QString& path);

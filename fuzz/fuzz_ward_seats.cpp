// The ward table reader on arbitrary bytes: it must never crash, hang or leak, and a table is whole or empty. Whole:
// ok, its rows in ward-code order, each code a ward's "24/LL/WW" once, found again by its code and by its LGA and
// ward name, with seats over every ward and every official LGA. Empty: not ok, no rows, no seats, and one line
// naming the file.
#include "civic/representatives.h"
#include "data/reference_tables.h"
#include "data/unit_index.h"

#include "input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = input_file(data, size, QStringLiteral("wards.tsv"));
    const WardSeats seats = load_ward_seats(path);
    if (seats.ok() != seats.error().isEmpty())
        std::abort();
    if (!seats.ok()) {
        if (!seats.rows().isEmpty() || !seats.error().startsWith(QDir::toNativeSeparators(path)) ||
            seats.error().contains(QLatin1Char('\n')) ||
            !representatives_for(seats, QStringLiteral("24/01/01")).isEmpty())
            std::abort();
        return 0;
    }
    QString previous;
    for (const WardRow& row : seats.rows()) {
        if (row.ward_code <= previous || row.ward_code.size() != 8 ||
            canonical_code_prefix(row.ward_code) != row.ward_code)
            std::abort();
        if (ward_row(seats, row.ward_code) != &row || ward_code_of(seats, row.lga, row.ward_name) != row.ward_code)
            std::abort();
        if (representatives_for(seats, row.ward_code).isEmpty())
            std::abort();
        previous = row.ward_code;
    }
    for (const auto& lga : OFFICIAL_LGA_STATS)
        if (representatives_for_lga(seats, lga.first).isEmpty())
            std::abort();
    return 0;
}

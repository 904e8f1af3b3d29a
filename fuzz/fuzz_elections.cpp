// The election calendar reader on arbitrary bytes: it must never crash, hang or leak, and a calendar is whole or
// empty. Whole: its days in date order, each a real day of the years 2000 to 2100, announced no later, with known
// seats each on one day only; a unit's calendar file then holds one event a day, reads back with libical and carries
// no byte RFC 5545 forbids in its text (no control but tab and the CR LF line ends). Empty: not ok, no days, and one
// line naming the file.
#include "civic/elections.h"

#include "input_file.h"

#include <QSet>

#include <libical/ical.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const WardSeats seats = load_ward_seats(shipped_resource(QStringLiteral("wards.tsv")));
    if (!seats.ok())
        std::abort(); // the shipped table is whole
    const QString path = input_file(data, size, QStringLiteral("elections.tsv"));
    const ElectionCalendar calendar = load_elections(path);
    if (calendar.ok() != calendar.error().isEmpty())
        std::abort();
    if (!calendar.ok()) {
        if (!calendar.elections().isEmpty() || !calendar.error().startsWith(QDir::toNativeSeparators(path)) ||
            calendar.error().contains(QLatin1Char('\n')))
            std::abort();
        return 0;
    }
    QDate previous;
    QSet<QString> keys, seat_keys;
    for (const Election& election : calendar.elections()) {
        if (!election.date.isValid() || election.date.year() < 2000 || election.date.year() > 2100)
            std::abort();
        if (!election.announced.isValid() || election.announced > election.date || election.announced.year() < 2000)
            std::abort();
        if ((previous.isValid() && election.date <= previous) || keys.contains(election.key) ||
            election.seats.isEmpty())
            std::abort();
        for (const QString& seat : election.seats) {
            if (seat_keys.contains(seat) || (seat != SEAT_PRESIDENT && seat_category(seat) < 0))
                std::abort();
            seat_keys.insert(seat);
        }
        keys.insert(election.key);
        previous = election.date;
    }
    // The unit's names from the file's sources, so that whatever text the file holds reaches the calendar's text.
    const QString name = calendar.elections().first().source;
    const QByteArray text = ballot_calendar(calendar, seats, QStringLiteral("24/17/01/001"), name, name, name);
    if (text.isEmpty())
        std::abort(); // the ward has seats on every ballot
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool line_end = (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ||
                              (byte == '\n' && i > 0 && text[i - 1] == '\r');
        if (!line_end && byte != '\t' && (byte < 0x20 || byte == 0x7f))
            std::abort();
        if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f)
            std::abort(); // a C1 control in UTF-8
    }
    icalcomponent* file = icalparser_parse_string(text.constData());
    if (!file)
        std::abort();
    const int events = icalcomponent_count_components(file, ICAL_VEVENT_COMPONENT);
    icalcomponent_free(file);
    if (events != calendar.elections().size())
        std::abort();
    return 0;
}

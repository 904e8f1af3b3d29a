#include "civic/clock.h"

namespace {

QDate& set_day()
{
    static QDate day;
    return day;
}

} // namespace

QDate today()
{
    return set_day().isValid() ? set_day() : QDate::currentDate();
}

void set_today(const QDate& day)
{
    set_day() = day;
}

#pragma once

#include <QDate>

// The day the views count from: the clock's, unless a test sets another to see the days before and after an
// election. Read on the interface's thread.
QDate today();
// An invalid date goes back to the clock's day.
void set_today(const QDate& day);

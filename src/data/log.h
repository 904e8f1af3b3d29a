#pragma once

#include <QLoggingCategory>

// What failed, for a bug report: a file that could not be read or written, a data update not used, a print module
// that could not be loaded. Silent unless asked for, as with QT_LOGGING_RULES="vantrel.*=true": a voter's terminal
// stays quiet, and the screen already says what went wrong.
Q_DECLARE_LOGGING_CATEGORY(vantrel_data)  // "vantrel.data": the database, data updates, files written
Q_DECLARE_LOGGING_CATEGORY(vantrel_print) // "vantrel.print": the print module and the printer

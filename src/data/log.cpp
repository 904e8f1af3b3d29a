#include "data/log.h"

// Only critical messages pass by default, and nothing here is critical: every line waits for a rule to enable it.
Q_LOGGING_CATEGORY(vantrel_data, "vantrel.data", QtCriticalMsg)
Q_LOGGING_CATEGORY(vantrel_print, "vantrel.print", QtCriticalMsg)

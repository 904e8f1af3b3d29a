#pragma once

// Moved to the civic facts' folder; this path stays for code outside src/ that includes it.
#include "civic/candidates.h"

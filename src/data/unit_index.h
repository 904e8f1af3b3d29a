#pragma once

// Moved to the find engine's folder; this path stays for code outside src/ that includes it.
#include "lookup/unit_index.h"

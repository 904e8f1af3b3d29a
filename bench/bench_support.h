#pragma once

#include <QString>

// Writes (once per run) a synthetic database of `units` polling units: 20 LGAs, about 250 wards, names of
// realistic length. Returns its path.
QString synthetic_database(int units);

// Peak resident memory of this process so far, in MB (Linux; 0 elsewhere).
double peak_memory_mb();

// How many two-player matches the given servers hold at once: load runs of more and more
// matches, until the slowest hundredth of the deliveries takes longer than the limit.
#pragma once

#include "load_run.h"

struct CapacityOptions {
    double limitMilliseconds = 50;
    int firstMatches = 100;
    int mostMatches = 20000;
};

// Prints each run's figures to the error stream and, last, on the standard output,
// "capacity: matches=N p99_ms=X mb_per_match=Y". False when not even the first run held.
bool FindCapacity(const LoadOptions& base, const CapacityOptions& capacity);

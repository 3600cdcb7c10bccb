// Counts the program's heap allocations, so that a benchmark can show that it makes none.
#pragma once

#include <cstddef>

std::size_t AllocationCount();

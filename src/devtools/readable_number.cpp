/*
 * Prints the float in fmt's shortest round-trip form and parses that text as a double.
 */
#include "devtools/readable_number.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

double ReadableNumber(float value) {
    const std::string shortest = fmt::format("{}", value);
    return std::strtod(shortest.c_str(), nullptr);
}

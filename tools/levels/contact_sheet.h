// A picture of every formation, entry, stream and stone field in the library.
#pragma once

#include <string>

#include "levels/library.h"

namespace levels {

/// As the text of an SVG file.
std::string DrawContactSheet(const Library& library);

}  // namespace levels

// Lays out every sprite of an art folder, or of one file, in a single labelled picture on the
// game's deep blue. It is how artists look at their work.
#pragma once

#include "atlas/files.h"

namespace atlas {

void WriteContactSheet(const Path& source, const Path& output);

}  // namespace atlas

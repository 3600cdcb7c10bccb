// Bakes the art folder into atlas pages and their index. Rendered sprites and finished pages are
// kept in a cache under the hash of what made them, so only what changed is drawn again.
#pragma once

#include "atlas/files.h"

namespace atlas {

void Bake(const Path& artRoot, const Path& output, const Path& cache);

}  // namespace atlas

// The list of baked level files that the build leaves in the data folder, `levels.manifest`, one
// path a line. A level whose waves are partly there would play with holes in it, so the game checks
// the list before it starts.
#pragma once

#include <string>
#include <vector>

/// The listed files that the data folder lacks; the manifest itself when it is missing.
std::vector<std::string> MissingLevelFiles();

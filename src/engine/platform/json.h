// Json is a JSON value whose objects keep their members in written order. The definition is slow to
// compile, so only source files include it; headers use json_fwd.h.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/platform/json_fwd.h"

// The files that a script names, such as a tournament's data or a battle's waves.
#pragma once

#include <string>

#include "engine/platform/json_fwd.h"

/// As given, or beside the journey that names it. Fails the script when it cannot be read or is
/// not JSON.
Json ReadJourneyJson(const std::string& name);

// Declares Json without the cost of its definition. Headers include this file and sources json.h.
#pragma once

#include <nlohmann/json_fwd.hpp>

using Json = nlohmann::ordered_json;

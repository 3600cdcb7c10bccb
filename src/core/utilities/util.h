// Forgiving readers for loosely typed records, a delay, and the only random draws that may be made
// from another thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json_fwd.h"
#include "engine/scene/sequence.h"
#include "engine/scene/signal.h"

namespace Util {

/// Both bounds included. These three have a generator of their own, which no seed controls.
int RandomSyncLockInt(int min, int max);
int RandomSyncLockData(std::span<const int> datas);
/// A whole part from ceil(min) to ceil(max), plus two random decimals.
float RandomSyncLockFloat(float min, float max);

/// Empty, or 0, for a member that is missing, null or not of that kind.
std::string TryGetDictString(const Json& dict, std::string_view key);
float TryGetDictFloat(const Json& dict, std::string_view key);
int TryGetDictInt(const Json& dict, std::string_view key);
/// Throws when the list holds something that is no number.
std::optional<std::vector<float>> TryGetDictFloats(const Json& dict, std::string_view key);
/// Null unless the member is itself an object.
const Json* TryGetDictByDict(const Json& topUser, std::string_view key);

/// Calls back after game seconds and ends a frame later.
Sequence IDelayForSecond(float second, Action callback);
void ShowIndicator();

}  // namespace Util

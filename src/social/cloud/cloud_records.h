// The records of the cloud data as JSON objects keyed by their field names, read into the lists
// that GAMESTATE hands over to the views. A value of the wrong kind reads as its field's default,
// and a list keeps at most `MAX_RECORDS` entries.
#pragma once

#include <vector>

#include "engine/platform/json_fwd.h"
#include "social/players/user.h"

struct EventGame;
struct WorldBossUser;

namespace CloudRecords {

inline constexpr std::size_t MAX_RECORDS = 1000;

User ReadUser(const Json& object);
UserEndless ReadUserEndless(const Json& object);
WorldBossUser ReadWorldBossUser(const Json& object);
EventGame ReadEventGame(const Json& object);
UserLucky ReadUserLucky(const Json& object);

/// Each object of an array, in order; anything that is not an object is skipped.
template <class Record>
std::vector<Record> ReadList(const Json& array, Record (*read)(const Json&));

}  // namespace CloudRecords

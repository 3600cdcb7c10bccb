/*
 * Turns parsed JSON into typed records without trusting its shape. ReadList walks an array and
 * hands each object to the reader it was given, and the reader fetches field by field through Text
 * and Whole. Those two replace a missing or unsuitable value with an empty string or 0, so one bad
 * field does not cost the rest of its record.
 */
#include "social/cloud/cloud_records.h"

#include <limits>

#include "battle/world_boss/world_boss_config.h"
#include "engine/platform/json.h"
#include "rewards/events/event_info.h"

namespace {

std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Reads any integer as 64 bits first and narrows it only once it is known to fit. Fractions,
// strings and missing keys give 0.
template <class Number>
Number Whole(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        return 0;
    }
    const auto value = found->get<std::int64_t>();
    // For an int field, 3000000000 becomes 0 here instead of wrapping round to a negative number.
    // For a 64-bit field the test cannot fail.
    if (value < std::numeric_limits<Number>::min() || value > std::numeric_limits<Number>::max()) {
        return 0;
    }
    return static_cast<Number>(value);
}

}  // namespace

User CloudRecords::ReadUser(const Json& o) {
    User user;
    user.n = Text(o, "n");
    user.a = Whole<int>(o, "a");
    user.b = Whole<int>(o, "b");
    user.c = Whole<int>(o, "c");
    user.d = Whole<int>(o, "d");
    user.e = Whole<int>(o, "e");
    user.f = Whole<int>(o, "f");
    user.g = Whole<int>(o, "g");
    user.h = Whole<int>(o, "h");
    user.k = Text(o, "k");
    user.idCountry = Text(o, "idCountry");
    user.timeSpan = Whole<int>(o, "timeSpan");
    user.pvpPoint = Whole<int>(o, "pvpPoint");
    // This and listCard are read at 64 bits; as int, a larger value would be dropped to 0.
    user.listSpaceShip = Whole<std::int64_t>(o, "listSpaceShip");
    user.listCard = Whole<std::int64_t>(o, "listCard");
    user.listMiniShip = Whole<int>(o, "listMiniShip");
    user.vip = Whole<int>(o, "vip");
    user.clanName = Text(o, "clanName");
    user.clanAvatar = Whole<int>(o, "clanAvatar");
    user.clanAvatarVip = Whole<int>(o, "clanAvatarVip");
    return user;
}

UserEndless CloudRecords::ReadUserEndless(const Json& o) {
    // The values fill the fields by position, so their order must follow the struct's declaration.
    // The keys must match the data letter for letter, odd spellings included, or the field reads
    // as its default.
    return {Text(o, "id"),           Text(o, "name"),
            Whole<int>(o, "score"),  Whole<int>(o, "hightWave"),
            Whole<int>(o, "Second"), Text(o, "idCountry")};
}

WorldBossUser CloudRecords::ReadWorldBossUser(const Json& o) {
    return {Text(o, "id"), Text(o, "name"), Whole<int>(o, "bossId"),
            Whole<std::int64_t>(o, "damage"), Whole<std::int64_t>(o, "totalDamage")};
}

EventGame CloudRecords::ReadEventGame(const Json& o) {
    return {Whole<int>(o, "a"), Text(o, "b"), Text(o, "c"), Whole<int>(o, "d"), Whole<int>(o, "e")};
}

UserLucky CloudRecords::ReadUserLucky(const Json& o) {
    return {Text(o, "id"), Text(o, "name"), Whole<int>(o, "idLukyReward")};
}

template <class Record>
std::vector<Record> CloudRecords::ReadList(const Json& array, Record (*read)(const Json&)) {
    std::vector<Record> records;
    if (!array.is_array()) {
        return records;
    }
    for (const Json& element : array) {
        // Counts the records kept, not the elements seen: after 200 skipped numbers, 1000 objects
        // still fit.
        if (records.size() >= MAX_RECORDS) {
            break;
        }
        if (element.is_object()) {
            records.push_back(read(element));
        }
    }
    return records;
}

// The template's body is visible only here, so a record type listed from another source file needs
// its own line below, or linking fails.
template std::vector<User> CloudRecords::ReadList(const Json&, User (*)(const Json&));
template std::vector<UserEndless> CloudRecords::ReadList(const Json&, UserEndless (*)(const Json&));
template std::vector<WorldBossUser> CloudRecords::ReadList(const Json&,
                                                           WorldBossUser (*)(const Json&));
template std::vector<EventGame> CloudRecords::ReadList(const Json&, EventGame (*)(const Json&));

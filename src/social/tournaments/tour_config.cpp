/*
 * Turns the tournament service's JSON into a typed configuration, a tournament detail and a list
 * of slot times. The readers share Find and the small converters below it, but differ in how they
 * answer odd input: the strict and array readers throw TourParseError, while the readers of single
 * values fall back to an empty string, 0 or false. TournamentConfig::Parse limits the periods and
 * the slot count and tries the start date, and TournamentTimeInfo::ParseList later steps through
 * the day with those values.
 */
#include "social/tournaments/tour_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <ranges>

#include "core/time/date_time_utils.h"
#include "engine/platform/json.h"
#include "engine/platform/parse_number.h"

namespace {

// A slot's times are times of day, so a period longer than a day means nothing, and a huge one
// would run the dates off the calendar.
constexpr int MAX_PERIOD_MINUTES = 24 * 60;
// One slot a minute at most: a larger count is not a day's configuration.
constexpr int MAX_SLOTS = 24 * 60;
constexpr int SECONDS_PER_DAY = 24 * 60 * 60;
// A tournament's list is ranked and shown by the top; a longer one is cut.
constexpr std::size_t MAX_PLAYERS = 1000;

// A missing key, a null value and a dictionary that is not an object all give a null pointer, so
// callers need one test. The pointer leads into the dictionary and must not outlive it.
const Json* Find(const Json& dictionary, std::string_view key) {
    if (!dictionary.is_object()) {
        return nullptr;
    }
    const auto found = dictionary.find(key);
    return found == dictionary.end() || found->is_null() ? nullptr : &*found;
}

// A string comes back without quotes; another value comes back as its JSON text, so the number 5
// reads "5".
std::string TextOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return value.is_null() ? std::string() : value.dump();
}

// Takes a JSON integer or text that parses as one; 3.0 is a floating-point value and gives
// nothing. The number is read as 64 bits and checked before the cast, so 3000000000 gives nothing
// instead of a wrapped int.
std::optional<int> IntOf(const Json& value) {
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
        return std::nullopt;
    }
    return value.is_string() ? ParseNumber<int>(value.get<std::string>()) : std::nullopt;
}

std::optional<float> FloatOf(const Json& value) {
    if (value.is_number()) {
        return value.get<float>();
    }
    return value.is_string() ? ParseNumber<float>(value.get<std::string>()) : std::nullopt;
}

/// A present key must hold a whole number; a missing one is 0.
int StrictInt(const Json& dictionary, std::string_view key) {
    // Find hides null as well, so an explicit null also reads as 0.
    const Json* value = Find(dictionary, key);
    if (!value) {
        return 0;
    }
    const std::optional<int> number = IntOf(*value);
    if (!number) {
        throw TourParseError(fmt::format("\"{}\" is not a whole number", key));
    }
    return *number;
}

// Both ends are allowed: 0 and 1440 minutes pass, 1441 throws.
int StrictPeriod(const Json& dictionary, std::string_view key) {
    const int minutes = StrictInt(dictionary, key);
    if (minutes < 0 || minutes > MAX_PERIOD_MINUTES) {
        throw TourParseError(fmt::format("\"{}\" of {} minutes is not a period", key, minutes));
    }
    return minutes;
}

// A missing key or a value that is not an array gives nothing, but one bad element throws.
// Skipping it would move the later elements up, and the reward arrays are matched by rank.
template <class Number>
std::optional<std::vector<Number>> ReadArray(const Json& dictionary, std::string_view key,
                                             auto read) {
    const Json* value = Find(dictionary, key);
    if (!value || !value->is_array()) {
        return std::nullopt;
    }
    std::vector<Number> numbers;
    for (const Json& element : *value) {
        const std::optional<Number> number = read(element);
        if (!number) {
            throw TourParseError(fmt::format("\"{}\" holds {}", key, element.dump()));
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// A number outside the range is moved to the nearer end, so the later cast to RewardType stays
// between NormalChess and Crystal. A value that is no number gives nothing, which makes ReadArray
// throw.
std::optional<int> ChestKindOf(const Json& value) {
    const std::optional<int> kind = IntOf(value);
    if (!kind) {
        return std::nullopt;
    }
    return std::clamp(*kind, static_cast<int>(RewardType::NormalChess),
                      static_cast<int>(RewardType::Crystal));
}

// Turns the date helper's std::invalid_argument into TourParseError, so callers of the parsers
// have one exception type to handle for bad input.
DateTime StartOf(const TournamentConfig& config) {
    try {
        return DateTimeUtils::ConvertToFullDateTime(config.date, config.startTime);
    } catch (const std::invalid_argument& error) {
        throw TourParseError(error.what());
    }
}

}  // namespace

std::string TourUtil::TryGetDictString(const Json& dictionary, std::string_view key) {
    const Json* value = Find(dictionary, key);
    return value ? TextOf(*value) : std::string();
}

int TourUtil::TryGetDictInt(const Json& dictionary, std::string_view key) {
    const Json* value = Find(dictionary, key);
    return value ? IntOf(*value).value_or(0) : 0;
}

bool TourUtil::TryGetDictBool(const Json& dictionary, std::string_view key) {
    const Json* value = Find(dictionary, key);
    if (!value) {
        return false;
    }
    if (value->is_boolean()) {
        return value->get<bool>();
    }
    // Values other than booleans are compared as lower-case text: "TRUE" is true, while the number
    // 1 becomes "1" and is false.
    std::string text = TextOf(*value);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

float TourUtil::TryGetDictFloat(const Json& dictionary, std::string_view key) {
    const Json* value = Find(dictionary, key);
    return value ? FloatOf(*value).value_or(0) : 0;
}

std::optional<std::vector<float>> TourUtil::TryGetDictFloats(const Json& dictionary,
                                                             std::string_view key) {
    return ReadArray<float>(dictionary, key, FloatOf);
}

std::optional<std::vector<std::uint8_t>> TourUtil::TryGetDictBytes(const Json& dictionary,
                                                                   std::string_view key) {
    return ReadArray<std::uint8_t>(dictionary, key, [](const Json& element) {
        const std::optional<int> number = IntOf(element);
        // The range is checked before the narrowing cast, so 256 makes ReadArray throw instead of
        // turning into 0.
        return number && *number >= 0 && *number <= 255
                   ? std::optional(static_cast<std::uint8_t>(*number))
                   : std::nullopt;
    });
}

// Tells a missing key from a wrong type: the first throws, the second, null included, returns a
// null pointer. A dictionary that is not an object counts as missing the key. The result points
// into the dictionary.
const Json* TourUtil::TryGetDictByDict(const Json& dictionary, std::string_view key) {
    if (!dictionary.is_object() || !dictionary.contains(key)) {
        throw TourParseError(fmt::format("there is no \"{}\"", key));
    }
    const Json& value = dictionary.at(std::string(key));
    return value.is_object() ? &value : nullptr;
}

TournamentConfig TournamentConfig::Parse(const Json& dictionary) {
    if (!dictionary.is_object()) {
        throw TourParseError("a configuration is an object");
    }
    using namespace TourConst;
    TournamentConfig config;
    config.level =
        TourUtil::TryGetDictBytes(dictionary, KEY_LEVEL).value_or(std::vector<std::uint8_t>{});
    // A missing fee is 0 and a negative one is raised to 0, but a value that is not a whole number
    // still throws.
    config.req = std::max(StrictInt(dictionary, KEY_REQUIRE), 0);
    config.bonusType = TourUtil::TryGetDictString(dictionary, KEY_BONUS_TYPE);
    config.date = TourUtil::TryGetDictString(dictionary, KEY_DATE);
    config.numTour = StrictInt(dictionary, KEY_NUM_TOUR);
    config.startTime = TourUtil::TryGetDictString(dictionary, KEY_START_TIME);
    config.playDur = StrictPeriod(dictionary, KEY_PLAY_DURATION);
    config.rewardDur = StrictPeriod(dictionary, KEY_REWARD_DURATION);
    config.waitDur = StrictPeriod(dictionary, KEY_WAIT_NEXT_DURATION);
    // This is an upper limit; a count below 1 passes and makes ParseList return nothing.
    if (config.numTour > MAX_SLOTS) {
        throw TourParseError(fmt::format("{} slots in a day", config.numTour));
    }
    // The result is dropped on purpose: the call makes a bad date or start time throw here, before
    // the configuration is handed out, and not later in ParseList.
    StartOf(config);
    config.rewardPercentage = TourUtil::TryGetDictFloats(dictionary, KEY_REWARD_PERCENTAGES)
                                  .value_or(std::vector<float>{});
    config.rewardScore =
        TourUtil::TryGetDictFloats(dictionary, KEY_REWARD_SCORES).value_or(std::vector<float>{});
    config.rewardQuality =
        ReadArray<int>(dictionary, KEY_REWARD_QUALITIES, IntOf).value_or(std::vector<int>{});
    for (const int kind : ReadArray<int>(dictionary, KEY_REWARD_CHESS_TYPES, ChestKindOf)
                              .value_or(std::vector<int>{})) {
        config.rewardChessType.push_back(static_cast<RewardType>(kind));
    }
    return config;
}

TournamentDetail TournamentDetail::Parse(const Json& dictionary) {
    TournamentDetail detail;
    // Totals are read leniently, unlike the configuration's numbers: an odd value becomes 0, and a
    // negative one is raised to 0.
    detail.players = std::max(TourUtil::TryGetDictInt(dictionary, TourConst::KEY_TOTAL_PLAYERS), 0);
    detail.rewards = std::max(TourUtil::TryGetDictInt(dictionary, TourConst::KEY_TOTAL_REWARDS), 0);
    if (const Json* players = Find(dictionary, TourConst::NODE_PLAYER_INFOS)) {
        detail.playerInfos = ParsePlayerInfoList(*players);
    }
    return detail;
}

std::vector<PlayerInfo> TournamentDetail::ParsePlayerInfoList(const Json& dictionary) {
    std::vector<PlayerInfo> players;
    if (!dictionary.is_object()) {
        return players;
    }
    for (const Json& value : dictionary) {
        // Tested before a record is added, so the list holds at most MAX_PLAYERS records.
        if (players.size() >= MAX_PLAYERS) {
            break;
        }
        PlayerInfo& player = players.emplace_back();
        player.Parse(value);
    }
    return players;
}

TournamentTimeInfo TournamentTimeInfo::Parse(std::string start, std::string reward,
                                             std::string end) {
    return {std::move(start), std::move(reward), std::move(end)};
}

std::optional<std::vector<TournamentTimeInfo>> TournamentTimeInfo::ParseList(
    const TournamentConfig& config) {
    if (config.numTour < 1) {
        return std::nullopt;
    }
    DateTime start = StartOf(config);
    std::vector<TournamentTimeInfo> slots;
    for (int slot = 0; slot < config.numTour; ++slot) {
        // With a start of 08:00:00, 60 minutes of play, 20 of reward and 10 of waiting, the slot
        // is 08:00:00, 09:00:00 and 09:20:00, and the next one starts at 09:30:00.
        const DateTime reward = start.AddMinutes(config.playDur);
        const DateTime end = reward.AddMinutes(config.rewardDur);
        slots.push_back(Parse(DateTimeUtils::ConvertOnlyTimeToString(start),
                              DateTimeUtils::ConvertOnlyTimeToString(reward),
                              DateTimeUtils::ConvertOnlyTimeToString(end)));
        // The full date is carried from slot to slot, and just the text drops it, so a slot that
        // passes midnight continues with the early hours.
        start = end.AddMinutes(config.waitDur);
    }
    return slots;
}

std::string TournamentTimeInfo::ConvertTimeToString(std::int64_t seconds) {
    // 90061 seconds leave 90061 % 86400 = 3661, which is 1 hour, 1 minute and 1 second.
    const std::int64_t inDay = seconds % SECONDS_PER_DAY;
    return DateTimeUtils::FormatTime(static_cast<int>(inDay / 3600),
                                     static_cast<int>(inDay / 60 % 60),
                                     static_cast<int>(inDay % 60));
}

std::int64_t TournamentTimeInfo::ConvertStringTimeToLong(std::string_view text) {
    std::int64_t total = 0;
    int fields = 0;
    for (const auto part : text | std::views::split(':')) {
        const std::optional<int> number =
            ParseNumber<int>(std::string_view(part.begin(), part.end()));
        if (!number) {
            throw TourParseError(fmt::format("\"{}\" is not a time", text));
        }
        // Each field shifts the earlier ones up by a factor of 60: "1:2:3" goes 1, then 62, then
        // 3723.
        total = total * 60 + *number;
        ++fields;
    }
    // Without the count, "10:30" would pass as 630 seconds, ten minutes and a half, instead of
    // being refused.
    if (fields != 3) {
        throw TourParseError(fmt::format("\"{}\" is not a time", text));
    }
    return total;
}

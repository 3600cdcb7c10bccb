// One day's tournament configuration, the detail of the running tournament and the time slots
// that the configuration gives, with the readers of their JSON form.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/date_time.h"
#include "social/tournaments/tour_records.h"

/// A value of the tournament service's JSON that cannot be what its key says.
class TourParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TournamentConfig {
    std::vector<std::uint8_t> level;
    /// The entry fee, in the prize currency; also the price of a revive.
    int req = 0;
    /// Exactly "Gold" means gold; anything else crystals.
    std::string bonusType;
    /// "y/m/d".
    std::string date;
    int numTour = 0;
    /// "h:m:s".
    std::string startTime;
    int playDur = 0;
    int rewardDur = 0;
    int waitDur = 0;
    /// By rank; a rank is paid while all four reach it.
    std::vector<float> rewardPercentage;
    std::vector<float> rewardScore;
    std::vector<int> rewardQuality;
    std::vector<RewardType> rewardChessType;

    /// Throws TourParseError for a date, a time or a number that is not one, so that a
    /// configuration is either whole or not taken at all.
    static TournamentConfig Parse(const Json& dictionary);
};

struct TournamentDetail {
    int players = 0;
    int rewards = 0;
    std::vector<PlayerInfo> playerInfos;

    static TournamentDetail Parse(const Json& dictionary);
    /// One record a value of the object, in the object's order; anything else gives none.
    static std::vector<PlayerInfo> ParsePlayerInfoList(const Json& dictionary);
};

/// A slot's times of day, "hh:mm:ss"; they are always placed on the configuration's date.
struct TournamentTimeInfo {
    std::string start;
    std::string reward;
    std::string end;

    static TournamentTimeInfo Parse(std::string start, std::string reward, std::string end);
    /// Nothing when the configuration has no slot.
    static std::optional<std::vector<TournamentTimeInfo>> ParseList(const TournamentConfig& config);
    /// Whole days are dropped.
    static std::string ConvertTimeToString(std::int64_t seconds);
    /// "h:m:s" as seconds. Throws TourParseError for anything else.
    static std::int64_t ConvertStringTimeToLong(std::string_view text);
};

/// Readers of one key of a JSON object, each with its own answer for a missing or odd value.
namespace TourUtil {

std::string TryGetDictString(const Json& dictionary, std::string_view key);
int TryGetDictInt(const Json& dictionary, std::string_view key);
bool TryGetDictBool(const Json& dictionary, std::string_view key);
float TryGetDictFloat(const Json& dictionary, std::string_view key);
/// Nothing for a missing key or a value that is not an array; throws TourParseError for an array
/// with an element that is not a number (or not a byte).
std::optional<std::vector<float>> TryGetDictFloats(const Json& dictionary, std::string_view key);
std::optional<std::vector<std::uint8_t>> TryGetDictBytes(const Json& dictionary,
                                                         std::string_view key);
/// Null when the value is not an object. Throws TourParseError for a missing key.
const Json* TryGetDictByDict(const Json& dictionary, std::string_view key);

}  // namespace TourUtil

/// Orderings of the tournament lists.
namespace ListUtils {

std::vector<PlayerInfo> SortTopUser(const std::vector<PlayerInfo>& players);
/// The highest score first; equal scores keep their order.
std::vector<TopPlayerInfo> SortTopAllUser(const std::vector<TopPlayerInfo>& players);
/// The highest wave first; equal waves keep their order.
std::vector<PlayerInfo> SortTopCurrentUser(const std::vector<PlayerInfo>& players);
/// Leaves the object holding its ten best players by wave, each under its id.
void SortAndCutTopUser(Json& players);

}  // namespace ListUtils

#include "social/tournaments/tour_records.h"

#include <stdexcept>

#include "engine/platform/json.h"
#include "social/flags/flag_manager.h"
#include "social/tournaments/tour_config.h"

namespace {

int ByHigher(int mine, int theirs) {
    return mine > theirs ? -1 : (mine < theirs ? 1 : 0);
}

}  // namespace

PlayerInfo::PlayerInfo(std::string id, std::string userId, std::string nickname, int wave,
                       std::string maTime)
    : id(std::move(id)),
      userId(std::move(userId)),
      nickname(std::move(nickname)),
      wave(wave),
      maTime(std::move(maTime)),
      countryCode(FlagManager::Instance().GetMyContryCode()) {}

int PlayerInfo::CompareTo(const UserBase* other) const {
    if (!other) {
        return 1;
    }
    const auto* player = dynamic_cast<const PlayerInfo*>(other);
    if (!player) {
        throw std::invalid_argument("Object is not a PlayerInfo");
    }
    return ByHigher(wave, player->wave);
}

void PlayerInfo::Parse(const Json& dictionary) {
    using namespace TourConst;
    id = TourUtil::TryGetDictString(dictionary, KEY_ID);
    nickname = TourUtil::TryGetDictString(dictionary, KEY_NICKNAME);
    wave = TourUtil::TryGetDictInt(dictionary, KEY_WAVE);
    maTime = TourUtil::TryGetDictString(dictionary, KEY_MATCH_TIME);
}

Json PlayerInfo::ToDictionary() const {
    using namespace TourConst;
    return {{KEY_ID, id}, {KEY_NICKNAME, nickname}, {KEY_WAVE, wave}, {KEY_MATCH_TIME, maTime}};
}

TopPlayerInfo::TopPlayerInfo(std::string id, std::string nickname, std::string userId,
                             std::string countryCode)
    : id(std::move(id)),
      userId(std::move(userId)),
      nickname(std::move(nickname)),
      countryCode(std::move(countryCode)) {}

int TopPlayerInfo::CompareTo(const UserBase* other) const {
    if (!other) {
        return 1;
    }
    const auto* player = dynamic_cast<const TopPlayerInfo*>(other);
    if (!player) {
        throw std::invalid_argument("Object is not a TopPlayerInfo");
    }
    return ByHigher(score, player->score);
}

void TopPlayerInfo::Parse(const Json& dictionary) {
    using namespace TourConst;
    id = TourUtil::TryGetDictString(dictionary, KEY_ID);
    nickname = TourUtil::TryGetDictString(dictionary, KEY_NICKNAME);
    score = TourUtil::TryGetDictInt(dictionary, KEY_SCORE);
    totalMatchs = TourUtil::TryGetDictInt(dictionary, KEY_TOTAL_MATCHS);
}

Json TopPlayerInfo::ToDictionary() const {
    using namespace TourConst;
    return {{KEY_ID, id}, {KEY_NICKNAME, nickname}, {KEY_SCORE, score}};
}

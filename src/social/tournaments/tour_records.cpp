/*
 * Both kinds of player record read themselves from the service's JSON, write themselves back and
 * order themselves for a sorted list. The two CompareTo methods share one template and differ only
 * in the field they compare and the text of the refusal; a negative result puts this record ahead.
 */
#include "social/tournaments/tour_records.h"

#include <stdexcept>

#include "engine/platform/json.h"
#include "social/flags/flag_manager.h"
#include "social/tournaments/tour_config.h"

namespace {

/// The higher key first; nothing comes after every record, and another kind is refused.
template <class Record, class Key>
int CompareByHigher(const Record& mine, const UserBase* other, Key key, const char* refusal) {
    // Tested before the cast, because dynamic_cast turns a null into a null and the record would
    // then be refused.
    if (!other) {
        return 1;
    }
    const auto* theirs = dynamic_cast<const Record*>(other);
    if (!theirs) {
        throw std::invalid_argument(refusal);
    }
    const int a = mine.*key;
    const int b = theirs->*key;
    // Wave 12 against wave 9 gives -1, so 12 sorts ahead; equal keys give 0.
    return a > b ? -1 : (a < b ? 1 : 0);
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
    return CompareByHigher(*this, other, &PlayerInfo::wave, "Object is not a PlayerInfo");
}

// Leaves userId and countryCode as they were, so whoever needs them must keep them across a parse.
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

// The nickname comes before the userId here, the other way round from PlayerInfo, and as both are
// strings a swapped call still compiles.
TopPlayerInfo::TopPlayerInfo(std::string id, std::string nickname, std::string userId,
                             std::string countryCode)
    : id(std::move(id)),
      userId(std::move(userId)),
      nickname(std::move(nickname)),
      countryCode(std::move(countryCode)) {}

int TopPlayerInfo::CompareTo(const UserBase* other) const {
    return CompareByHigher(*this, other, &TopPlayerInfo::score, "Object is not a TopPlayerInfo");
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

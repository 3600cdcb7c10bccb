// The counters of missions, offers, videos and matches, and the forms in which dates are kept.
#include "core/inventory/item_manager.h"

#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/profile/standing.h"
#include "core/save/sync_data_util.h"

namespace {

// A profile with nothing stored starts at pack 1 with no showings counted.
constexpr StoredInt START_PACK_ON_OFFER{"CurrentStartPack", 1};
constexpr StoredInt START_PACK_SHOWINGS{"ShowStartPack"};
constexpr int MAX_START_PACK_SHOWINGS = 4;

constexpr StoredInt DAILY_CRYSTAL_STATE{"TimeReceiveCrystal"};
constexpr StoredInt DAYS_PLAYED{"DayPlayed"};
constexpr StoredFamily<StoredInt> SALE_PACK_OF_DAY{"CurrentSaleItem"};
constexpr StoredFamily<StoredInt> SUBSCRIPTION_SHOWINGS{"CountShowSub"};

constexpr StoredInt ARENA_WINS{"arenaWinCount"};
// A profile that has no count yet reads as having three hearts.
constexpr StoredInt ARENA_HEARTS{"arenaHeartCount", 3};

}  // namespace

int ItemManager::GetPassLevelSpecial(int level) {
    return Progress::SHIP_MISSION_PASSED[level].Get();
}

void ItemManager::SetPassLevelSpecial(int level) {
    Progress::SHIP_MISSION_PASSED[level].Set();
}

int ItemManager::GetPassSkinSpecial(int level) {
    return Progress::SKIN_MISSION_PASSED[level].Get();
}

void ItemManager::SetPassSkinSpecial(int level) {
    Progress::SKIN_MISSION_PASSED[level].Set();
}

// Missions are numbered from 0 and the last number is included, so a maximum of 10 would mean 11
// missions. Each gives up to two stars, one from each flag, and 22 would then be the most.
int ItemManager::SpecialMissionStars() {
    int total = 0;
    for (int mission = 0; mission <= SyncDataUtil::MAX_LEVEL_SPECIAL; ++mission) {
        total += GetPassLevelSpecial(mission) + GetPassSkinSpecial(mission);
    }
    return total;
}

int ItemManager::GetCurrentStartPack() {
    return START_PACK_ON_OFFER.Get();
}

void ItemManager::SetCurrentStartPack() {
    START_PACK_ON_OFFER.Add(1);
    // The showings belong to the pack on offer, so they start again from zero with the next one.
    START_PACK_SHOWINGS.Set(0);
}

int ItemManager::GetShowStartPack() {
    return START_PACK_SHOWINGS.Get();
}

void ItemManager::SetShowStartPack() {
    // Starting from 0, four calls raise the count to 4. The fifth finds the limit reached, so it
    // moves the offer on and leaves the count at 0, without counting itself for the new pack.
    if (GetShowStartPack() < MAX_START_PACK_SHOWINGS) {
        START_PACK_SHOWINGS.Add(1);
    } else {
        SetCurrentStartPack();
    }
}

int ItemManager::GetTimeReceiveCrystal() {
    return DAILY_CRYSTAL_STATE.Get();
}

void ItemManager::SetTimeReceiveCrystal(int value) {
    DAILY_CRYSTAL_STATE.Set(value);
}

int ItemManager::GetDayPlayed() {
    return DAYS_PLAYED.Get();
}

void ItemManager::SetDayPlayed() {
    DAYS_PLAYED.Set(GetDayPlayed());
}

int ItemManager::GetDaySaleItem(int day) {
    return SALE_PACK_OF_DAY[day].Get();
}

// Each day number has its own stored value, so setting one day leaves the others alone.
void ItemManager::SetDaySaleItem(int day, int value) {
    SALE_PACK_OF_DAY[day].Set(value);
}

int ItemManager::GetCountShowSub(int type) {
    return SUBSCRIPTION_SHOWINGS[type].Get();
}

void ItemManager::SetCountShowSub(int type, int value) {
    SUBSCRIPTION_SHOWINGS[type].Set(value);
}

int ItemManager::GetCountVideoReward() {
    return Offers::VIDEOS_WATCHED.Get();
}

// Takes no value: each call counts one video, so it should be called once per video watched.
void ItemManager::SetCountVideoReward() {
    Offers::VIDEOS_WATCHED.Add(1);
}

int ItemManager::GetCountClickVideoReward() {
    return Offers::VIDEOS_CLICKED.Get();
}

void ItemManager::SetCountClickVideoReward() {
    Offers::VIDEOS_CLICKED.Add(1);
}

int ItemManager::GetOpenVideoReward() {
    return Offers::VIDEOS_OPENED.Get();
}

void ItemManager::SetOpenVideoReward() {
    Offers::VIDEOS_OPENED.Add(1);
}

// The result goes into the single wlPercent whatever the number of players, so that holds the
// figure for the size asked about last.
void ItemManager::UpdateWLPercent(int players) {
    // Held in 64 bits so that multiplying by 100 below cannot overflow an int.
    const std::int64_t wins = PvPStanding::WINS[players].Get();
    const std::int64_t matches = wins + PvPStanding::LOSSES[players].Get();
    // No matches gives 0 and avoids dividing by zero. The fraction is cut off: 2 wins and 1 loss
    // give 200 / 3 = 66.
    wlPercent = matches == 0 ? 0 : static_cast<int>(wins * 100 / matches);
}

// Also refreshes the shared mirror, so asking for one size replaces the figure last worked out for
// another.
int ItemManager::GetWLPercent(int players) {
    UpdateWLPercent(players);
    return wlPercent;
}

// Reads totals kept apart from the counts by number of players that the percentage uses.
int ItemManager::GetWL(bool isWin) {
    return (isWin ? PvPStanding::UNSIZED_WINS : PvPStanding::UNSIZED_LOSSES).Get();
}

int ItemManager::GetRewardPVPRank(int levelRank) {
    return PvPStanding::RANK_REWARD_CLAIMED[levelRank].Get();
}

void ItemManager::SetRewardPVPRank(int levelRank) {
    PvPStanding::RANK_REWARD_CLAIMED[levelRank].Set();
}

int ItemManager::GetArenaWin() {
    return ARENA_WINS.Get();
}

// Replaces the stored count, so a caller that wants to add a win has to read the old count first.
void ItemManager::SetArenaWin(int value) {
    ARENA_WINS.Set(value);
}

int ItemManager::GetArenaRemainHeart() {
    return ARENA_HEARTS.Get();
}

void ItemManager::SetArenaRemainHeart(int value) {
    ARENA_HEARTS.Set(value);
}

// Uses the same key as WriteTimestamp; a key without a date gives the caller's default.
DateTime ItemManager::ReadTimestamp(std::string_view key, DateTime defaultValue) {
    return StoredDate(key).GetOr(defaultValue);
}

void ItemManager::WriteTimestamp(std::string_view key, DateTime time) {
    StoredDate(key).Set(time);
}

DateTime ItemManager::ConvertTimestampToUTCtime(std::int64_t timestamp) {
    // The value is a UTC clock reading, but its kind no longer says so, and callers have to
    // remember it. For example, 86400000 gives midnight on 2 January 1970.
    return DateTime::FromEpochMilliseconds(timestamp).WithKind(DateTimeKind::Unspecified);
}

std::int64_t ItemManager::ConvertUTCtimeToTimestamp(DateTime UTCtime) {
    return UTCtime.ToEpochMilliseconds();
}

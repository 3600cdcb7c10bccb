/*
 * Copies the profile between the key store and a `SyncData` record by walking tables that pair a
 * record field with a store key. Numbers, texts and numbered families have a table each, read in
 * one direction by the gathering method and in the other by the restoring one, so a new row takes
 * effect both ways. The device id and the wing states fall outside the tables and are handled by
 * hand. A restore writes numbers, then texts, families, wings and finally the level, and where a
 * key appears twice this order decides the value that stays.
 */
#include "core/save/sync_data_util.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "core/inventory/migrations.h"
#include "core/profile/activity.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/profile/settings.h"
#include "core/profile/standing.h"
#include "core/save/retired_keys.h"
#include "core/save/sync_data.h"
#include "engine/platform/device.h"
#include "engine/store/store.h"

namespace {

using Family = StoredFamily<StoredKey>;

constexpr Family ACHIEVEMENT_CLAIMED{"AchieveClaimed"};
constexpr Family DAILY_QUEST_CLAIMED{SharedKeyNames::PREF_CLAIM_DAILY_QUEST};
constexpr Family ITEM_QUEST_CLAIMED{SharedKeyNames::PREF_CLAIM_ITEM_QUEST};
constexpr Family ITEM_QUEST_PROGRESS{SharedKeyNames::PREF_ITEM_QUEST_PROGRESS};
constexpr Family ITEM_QUEST_ID{SharedKeyNames::PREF_ITEM_QUEST_ID};

// Part of the record's layout: `SkinKey` divides by it, so another value would send the skins of
// existing records to different keys.
constexpr int CARRIED_SKINS = 2;
constexpr int CARRIED_START_PACKS = 4;
// A wing's state must not contain this character, or `WriteWings` would split it and shift the
// states after it.
constexpr char WING_SEPARATOR = ',';

// The record has its own idea of a missing key, which is not always the game's.
struct NumberRow {
    int SyncData::*field;
    StoredKey key;
    // Used when gathering only. A restore stores what the record holds, so a music key absent at
    // the send, gathered as 1, comes back as a stored 1.
    int missing = 0;
};

struct TextRow {
    std::string SyncData::*field;
    StoredKey key;
    std::string_view missing;
};

/// What a restore does about the keys that a shorter, older record has no element for.
enum class IfShort { LeaveAlone, StoreZero };

struct FamilyRow {
    SyncData::Numbers SyncData::*field;
    // Takes the zero-based place in the array and gives the store key. It is a plain function
    // pointer, so a lambda here cannot capture.
    StoredKey (*keyOf)(int element);
    IfShort ifShort = IfShort::LeaveAlone;
};

template <const auto& FAMILY>
StoredKey FromZero(int element) {
    return FAMILY[element];
}

// For families counted from 1: element 4 is member 5, and member 0 is not carried.
template <const auto& FAMILY>
StoredKey FromOne(int element) {
    return FAMILY[element + 1];
}

// Undoes the flattening of ship and skin into one array, two skins to a ship, both counted from 1.
// Element 5 gives 5 / 2 + 1 = 3 and 5 % 2 + 1 = 2, so the key is `SKIN_OWNED[3][2]`.
StoredKey SkinKey(int element) {
    return Hangar::SKIN_OWNED[element / CARRIED_SKINS + 1][element % CARRIED_SKINS + 1];
}

// Lays the levels of the first group end to end, then those of the next. Element 3 is
// `CRYSTALS_DROPPED[1][4]`, the key that `crystalDrop14` carries as well, and element `LEVELS`
// opens the second group at `[2][1]`. Changing `MAX_LEVEL` would send the later groups of existing
// records to other keys.
StoredKey CrystalDropKey(int element) {
    constexpr int LEVELS = SyncDataUtil::MAX_LEVEL;
    return Progress::CRYSTALS_DROPPED[element / LEVELS + 1][element % LEVELS + 1];
}

// `missing` is left at 0 except for a few keys such as the music and sound switches, which read 1
// when absent. Names and indexes do not always agree: `clickOne` to `clickFour` use the zero-based
// `CHEST_CLAIMED[0]` to `[3]`, while the league claims use 1 to 5. The two restore counters sit
// here like other values, which is how a raised count reaches the store on a restore and goes out
// with the next send.
std::vector<NumberRow> NumberRows() {
    return {
        {&SyncData::syncCounter, StoredKey("syncCounter")},
        {&SyncData::reinstallSyncCounter, StoredKey("reinstallSyncCounter")},
        {&SyncData::level, Progress::LEVEL},
        {&SyncData::gold, Balance::GOLD},
        {&SyncData::crystals, Balance::CRYSTALS},
        {&SyncData::firstTutorialPass, Progress::TUTORIAL_PASSED},
        {&SyncData::eventCoins, RetiredKeys::EVENT_C_COINS},
        {&SyncData::eventLevel, RetiredKeys::EVENT_C_LEVEL},
        {&SyncData::seeBossLevel, Progress::BOSS_LEVEL_SEEN},
        {&SyncData::vipPoint, VipStatus::POINTS},
        {&SyncData::superTimeCard, Cards::SUPER_TIME, 1},
        {&SyncData::damageCard, Cards::DAMAGE},
        {&SyncData::powerCard, Cards::POWER},
        {&SyncData::slowBulletCard, Cards::SLOW_BULLET},
        {&SyncData::slowEnemyCard, Cards::SLOW_ENEMY},
        {&SyncData::sheildTimeCard, Cards::SHIELD_TIME},
        {&SyncData::bomdamageCard, Cards::BOMB_DAMAGE},
        {&SyncData::luckyShipCard, Cards::LUCKY_SHIP},
        {&SyncData::activeCard, Offers::CARDS_INTRODUCED},
        {&SyncData::activeDay, LoginDays::TOTAL},
        {&SyncData::activeBoomItem, EndlessSave::HAS_BOMB},
        {&SyncData::activeInviItem, EndlessSave::HAS_SHIELD},
        {&SyncData::activeLife, EndlessSave::HAS_SPARE_LIFE},
        {&SyncData::allDayReturn, LoginDays::STREAK},
        {&SyncData::begin, Progress::PROFILE_WAS_RESET},
        {&SyncData::clickFour, DailyTasks::CHEST_CLAIMED[3]},
        {&SyncData::clickOne, DailyTasks::CHEST_CLAIMED[0]},
        {&SyncData::clickThree, DailyTasks::CHEST_CLAIMED[2]},
        {&SyncData::clickTwo, DailyTasks::CHEST_CLAIMED[1]},
        {&SyncData::combatPower, Hangar::COMBAT_POWER},
        {&SyncData::coutBoosterUse, AchievementCounts::BOOSTERS_USED},
        {&SyncData::coutChickenKill, AchievementCounts::ENEMY_KILLS},
        {&SyncData::coutMake, DailyTasks::CHESTS_CLAIMED},
        {&SyncData::crystalDrop14, Progress::CRYSTALS_DROPPED[1][4]},
        {&SyncData::day, DailyTasks::DAY_OF_YEAR},
        {&SyncData::dayReturn, LoginDays::CYCLE_DAY},
        {&SyncData::DTBoss, DailyTasks::BOSS_GOLD},
        {&SyncData::DTCampaign, DailyTasks::CAMPAIGN_GOLD},
        {&SyncData::DTEndless, DailyTasks::ENDLESS_GOLD},
        {&SyncData::DTPVP, DailyTasks::PVP_GOLD},
        {&SyncData::firstLoginFB, Identity::LOGIN_GOLD_PAID},
        {&SyncData::mileStoneWave, EndlessProgress::MILESTONE},
        {&SyncData::highestEndlessWave, EndlessProgress::HIGHEST_WAVE},
        {&SyncData::isBottom, Settings::SHIP_ABOVE_FINGER},
        {&SyncData::isTouch, Settings::TOUCH_CONTROL},
        {&SyncData::itemSale, Offers::SALE_PACK},
        {&SyncData::levelBoss, Progress::BOSS_LEVEL},
        {&SyncData::levelBossCheck, RetiredKeys::BOSS_LEVEL_CHECK},
        {&SyncData::LoseMulti2Player, PvPStanding::LOSSES[2]},
        {&SyncData::LoseMulti4Player, PvPStanding::LOSSES[4]},
        {&SyncData::maxStagePassEndless, AchievementCounts::ENDLESS_MILESTONE},
        {&SyncData::music, Settings::MUSIC, 1},
        {&SyncData::newGame, Progress::BATTLE_SEEN},
        {&SyncData::numBoom, Stock::BOMBS},
        {&SyncData::numLife, Stock::LIVES},
        {&SyncData::numPower, Stock::POWER_UPS},
        {&SyncData::numShield, Stock::SHIELDS},
        {&SyncData::numSpin, Spins::TURNS},
        {&SyncData::numSuper, Stock::SUPERS},
        {&SyncData::rateGame, Progress::GAME_RATED},
        {&SyncData::removeAdsNew, Purchases::ADS_REMOVED},
        {&SyncData::saveGame, EndlessSave::RESUMABLE},
        {&SyncData::saveLife, EndlessSave::LIVES},
        {&SyncData::saveNumOfWave, EndlessSave::WAVE},
        {&SyncData::savePower, EndlessSave::POWER},
        {&SyncData::saveScore, RetiredKeys::SAVED_SCORE},
        {&SyncData::saveTime, RetiredKeys::SAVED_TIME},
        {&SyncData::saveTypeShip, EndlessSave::SHIP_TYPE},
        {&SyncData::endlessWaveIndex, EndlessProgress::WAVE_INDEX},
        {&SyncData::secFreeSpin, Spins::SECONDS_TO_FREE_TURN},
        {&SyncData::sound, Settings::SOUND, 1},
        {&SyncData::sumStar, RetiredKeys::STAR_TOTAL},
        {&SyncData::timeSale, RetiredKeys::SALE_DAY},
        {&SyncData::timesKillboss, AchievementCounts::BOSS_KILLS},
        {&SyncData::timesPassWaveCampaign, AchievementCounts::CAMPAIGN_WAVES},
        {&SyncData::timesPlayEndless, AchievementCounts::ENDLESS_RUNS},
        {&SyncData::timesPlayPVP, AchievementCounts::PVP_MATCHES},
        {&SyncData::timesRollLuckySpin, AchievementCounts::LUCKY_SPINS},
        {&SyncData::timesUpgradeSpaceship, AchievementCounts::SHIP_UPGRADES},
        {&SyncData::timesVictoryCampaign, AchievementCounts::CAMPAIGN_WINS},
        {&SyncData::orvetGraphicsQuality, RetiredKeys::GRAPHICS_QUALITY},
        {&SyncData::winMulti2Player, PvPStanding::WINS[2]},
        {&SyncData::winMulti4Player, PvPStanding::WINS[4]},
        {&SyncData::x2Crystal, Purchases::DOUBLE_CRYSTAL_PACKS},
        {&SyncData::x2Gold, Purchases::DOUBLE_BATTLE_GOLD},
        {&SyncData::year, DailyTasks::YEAR},
        {&SyncData::checkEvent, EventMarks::GIFT_TAKEN},
        {&SyncData::language, Settings::LANGUAGE},
        {&SyncData::vip, VipStatus::LEVEL},
        {&SyncData::checkupdate_v2, EventMarks::BOSS_LEVELS_UPDATED},
        {&SyncData::rankPoint, PvPStanding::RANK_POINTS},
        {&SyncData::wave, TournamentStanding::REPORTED_WAVE},
        {&SyncData::claimLeague1, TournamentStanding::REWARD_CLAIMED[1]},
        {&SyncData::claimLeague2, TournamentStanding::REWARD_CLAIMED[2]},
        {&SyncData::claimLeague3, TournamentStanding::REWARD_CLAIMED[3]},
        {&SyncData::claimLeague4, TournamentStanding::REWARD_CLAIMED[4]},
        {&SyncData::claimLeague5, TournamentStanding::REWARD_CLAIMED[5]},
        {&SyncData::tscore, TournamentStanding::TOTAL_SCORE},
        {&SyncData::mbscore, TournamentStanding::MIN_BEST_SCORE},
        {&SyncData::playerOnTop, TournamentStanding::ON_TOP},
        {&SyncData::checkAdShowFirstOpen, Offers::ADS_HELD_BACK},
        {&SyncData::highWaveTournament, TournamentStanding::BEST_WAVE_EVER},
        {&SyncData::loseMulti4Pvp, StoredKey("LoseMulti4Pvp")},
        {&SyncData::winMulti4PvP, StoredKey("WinMulti4PvP")},
        {&SyncData::levelBossCheck_v2, Migrations::BOSS_LEVEL_DERIVED},
        {&SyncData::rankPvP, StoredKey("RankPvP")},
        {&SyncData::claimVideo, StoredKey("ClaimVideo")},
        {&SyncData::checkFree, StoredKey("CheckFree")},
        {&SyncData::isCountSpin, Spins::COOLING_DOWN},
        {&SyncData::highScoreKey, StoredKey("highScoreKey")},
        {&SyncData::coutSpinS8, Spins::SHIP_WHEEL_TURNS},
        {&SyncData::claimDailyQuest1, DAILY_QUEST_CLAIMED[1]},
        {&SyncData::claimDailyQuest3, DAILY_QUEST_CLAIMED[3]},
        {&SyncData::claimDailyQuest5, DAILY_QUEST_CLAIMED[5]},
        {&SyncData::timeJoinTournament, AchievementCounts::TOURNAMENTS_JOINED},
        {&SyncData::timeJoinEvent, AchievementCounts::EVENTS_JOINED},
        {&SyncData::timeWinPVPConsecutive, AchievementCounts::PVP_WIN_STREAK},
        {&SyncData::ownSkinSpaceship, AchievementCounts::SKINS_OWNED},
        {&SyncData::ownDrone, AchievementCounts::DRONES_OWNED},
        {&SyncData::collectQuestItem, AchievementCounts::QUEST_ITEMS},
        {&SyncData::playWorldBoss, AchievementCounts::WORLD_BOSS_TURNS},
        {&SyncData::getFBFriend, AchievementCounts::FRIENDS},
        {&SyncData::getPVPRankLevel, AchievementCounts::PVP_RANK},
        {&SyncData::firstSwipShip, Migrations::SHIPS_RENUMBERED},
        {&SyncData::bestTimeEndless, StoredKey("BestTimeEndless")},
        {&SyncData::gun10StateEndless, EndlessSave::SHIP10_STATE, 1},
        {&SyncData::goldSubscription, Subscriptions::GOLDEN.active},
        {&SyncData::totalDayInGoldSubscription, Subscriptions::GOLDEN.daysPaid},
        {&SyncData::crystalSubscription, Subscriptions::CRYSTAL.active},
        {&SyncData::totalDayInCrystalSubscription, Subscriptions::CRYSTAL.daysPaid},
        {&SyncData::legendarySubscription, Subscriptions::LEGENDARY.active},
        {&SyncData::totalDayInLegendarySubscription, Subscriptions::LEGENDARY.daysPaid},
        {&SyncData::CheckClaimEndLess, StoredKey("CheckClaimEndLess")},
        {&SyncData::cardDroneTime, Cards::DRONE_TIME},
        {&SyncData::cardQuestDrop, Cards::QUEST_DROP},
        {&SyncData::countViewRewardedVideo, Offers::VIDEOS_WATCHED},
        {&SyncData::countOpenRewardedVideo, Offers::VIDEOS_OPENED},
        {&SyncData::countClickRewardedVideo, Offers::VIDEOS_CLICKED},
        {&SyncData::secWeekyQuest, RetiredKeys::WEEKLY_QUEST_SECONDS},
    };
}

// `ticketMiniship` and `ticket` share a key, so gathering gives both the same text, and `ticket`
// has to stay below for its text to be the one that a restore keeps. The fallback texts are
// carried as real ones: an absent name is gathered as "NoName", and a restore then stores that.
std::vector<TextRow> TextRows() {
    return {
        {&SyncData::userName, Identity::NAME, "NoName"},
        {&SyncData::currentID, Identity::ID, "empty"},
        {&SyncData::currentVRs, RetiredKeys::VERSION, "empty"},
        {&SyncData::normalChest, Stock::NORMAL_CHESTS},
        {&SyncData::epicChest, Stock::EPIC_CHESTS},
        {&SyncData::wingSuperUsing, Hangar::WING_IN_USE},
        {&SyncData::ticketMiniship, Stock::MINI_SHIP_TICKETS},
        {&SyncData::piece, Stock::PIECES},
        {&SyncData::ticket, Stock::MINI_SHIP_TICKETS},
        {&SyncData::timeGetGoldSubscription, Subscriptions::GOLDEN.end},
        {&SyncData::timeGetCrystalSubscription, Subscriptions::CRYSTAL.end},
        {&SyncData::timeGetLegendarySubscription, Subscriptions::LEGENDARY.end},
        {&SyncData::FriendListB, Identity::FRIENDS},
    };
}

// The length of a family is not given here: gathering takes it from the record's array, and
// restoring caps it at the array in a new `SyncData`. `archiverment` and `listAchievementClaimed`
// start at member 0, and `claimChestBoss` hands its element on unchanged. The lambdas spell out
// `StoredKey` because the function pointer needs that exact return type, whatever the called
// method returns.
constexpr std::array FAMILY_ROWS{
    FamilyRow{&SyncData::highScores, FromOne<Progress::HIGH_SCORE>},
    FamilyRow{&SyncData::litmitPowers, FromOne<Hangar::LIMIT>},
    FamilyRow{&SyncData::numSpaceships, FromOne<Stock::START_SHIPS>},
    FamilyRow{&SyncData::powerUpSpaceships, FromOne<Hangar::POWER>},
    FamilyRow{&SyncData::x2Inapps, FromOne<Purchases::DOUBLE_GOLD_PACK>},
    FamilyRow{&SyncData::skills, SkinKey},
    FamilyRow{&SyncData::ownedShips, [](int i) -> StoredKey { return Hangar::Owned(i + 1); }},
    FamilyRow{&SyncData::indexSkins, FromOne<Hangar::SKIN_WORN>},
    FamilyRow{&SyncData::passCampains, FromOne<Progress::STARS>},
    FamilyRow{&SyncData::archiverment, FromZero<AchievementCounts::TIERS_CLAIMED>},
    FamilyRow{&SyncData::goldInvites, FromOne<Identity::INVITE_REWARD_CLAIMED>},
    FamilyRow{&SyncData::starBoss, FromOne<Progress::BOSS_STARS>},
    FamilyRow{&SyncData::startPacks, FromOne<Purchases::START_PACK>},
    FamilyRow{&SyncData::collectVips, FromOne<VipStatus::REWARD>},
    FamilyRow{&SyncData::crystalDrops, CrystalDropKey, IfShort::StoreZero},
    FamilyRow{&SyncData::claimItemDailyQuest, FromOne<ITEM_QUEST_CLAIMED>},
    FamilyRow{&SyncData::progressItemDailyQuest, FromOne<ITEM_QUEST_PROGRESS>},
    FamilyRow{&SyncData::idItemDailyQuest, FromOne<ITEM_QUEST_ID>},
    FamilyRow{&SyncData::listAchievementClaimed, FromZero<ACHIEVEMENT_CLAIMED>, IfShort::StoreZero},
    FamilyRow{&SyncData::claimChestBoss,
              [](int i) -> StoredKey { return Progress::BossChestClaimed(i); }},
    FamilyRow{&SyncData::ownedMiniships, FromOne<Hangar::MINI_SHIP_OWNED>},
    FamilyRow{&SyncData::powerMiniships, FromOne<Hangar::MINI_SHIP_POWER>},
    FamilyRow{&SyncData::passLevelSpecial, FromOne<Progress::SHIP_MISSION_PASSED>},
    FamilyRow{&SyncData::passLevelSpecialSkin, FromOne<Progress::SKIN_MISSION_PASSED>},
    FamilyRow{&SyncData::rewardPVPRank, FromOne<PvPStanding::RANK_REWARD_CLAIMED>},
};

// Joins the wing states in order and drops the separators at the end. States of "a", "" and "b"
// followed by empty ones give "a,,b", so an empty state in the middle keeps its place.
std::string ReadWings() {
    std::string texts;
    for (int wing = 1; wing <= SyncDataUtil::MAX_WING; ++wing) {
        texts += Store::GetString(Hangar::WING_STATE[wing].Name(), "") + WING_SEPARATOR;
    }
    // With no state set, the search finds nothing and returns `npos`; adding 1 wraps to 0, and the
    // erase clears the whole text.
    return texts.erase(texts.find_last_not_of(WING_SEPARATOR) + 1);
}

// Overwrites the wings from 1 to `MAX_WING` even when the text names fewer, so a state that the
// device has and the record lacks is cleared.
void WriteWings(const std::string& texts) {
    std::istringstream stream(texts);
    for (int wing = 1; wing <= SyncDataUtil::MAX_WING; ++wing) {
        // Declared inside the loop so that it starts empty. Once the text runs out, `getline`
        // leaves it untouched, and the remaining wings are stored as empty instead of repeating
        // the last state. From "a,,b" wing 3 gets "b" and any wing after it gets an empty text.
        std::string text;
        std::getline(stream, text, WING_SEPARATOR);
        Store::SetString(Hangar::WING_STATE[wing].Name(), text);
    }
}

// With a full length of 10, an array of 7 writes 7 keys and leaves the last three as they are on
// the device, or writes zeros there under `StoreZero`; an array of 12 is cut to 10. `values` is a
// copy, so resizing it does not alter the record.
void WriteFamily(const FamilyRow& row, SyncData::Numbers values, std::size_t fullLength) {
    // Elements past the full length would spill into keys that the record does not own.
    if (values.size() > fullLength || row.ifShort == IfShort::StoreZero) {
        values.resize(fullLength);
    }
    for (int i = 0; i < std::ssize(values); ++i) {
        Store::SetInt(row.keyOf(i).Name(), values[i]);
    }
}

}  // namespace

SyncData SyncDataUtil::GetAllPlayerPrefData() {
    SyncData data;
    // Stamped with this device at gathering and not written back by a restore; the social check
    // compares it to tell whether a record came from elsewhere.
    data.deviceId = Device::Id();
    data.wingSuper = ReadWings();
    // The family loop reads as many keys as an array has elements, so the length has to be set
    // before it: 4 here means packs 1 to 4.
    data.startPacks.resize(CARRIED_START_PACKS);
    for (const NumberRow& row : NumberRows()) {
        data.*row.field = Store::GetInt(row.key.Name(), row.missing);
    }
    for (const TextRow& row : TextRows()) {
        data.*row.field = Store::GetString(row.key.Name(), row.missing);
    }
    for (const FamilyRow& row : FAMILY_ROWS) {
        SyncData::Numbers& values = data.*row.field;
        for (int i = 0; i < std::ssize(values); ++i) {
            values[i] = Store::GetInt(row.keyOf(i).Name(), 0);
        }
    }
    return data;
}

// Two keys are carried twice, and the later row wins: `ticket`, and the family `crystalDrops`.
void SyncDataUtil::SetAllPlayerPrefData(const SyncData& data) {
    for (const NumberRow& row : NumberRows()) {
        Store::SetInt(row.key.Name(), data.*row.field);
    }
    for (const TextRow& row : TextRows()) {
        Store::SetString(row.key.Name(), data.*row.field);
    }
    // Arrays in `data` may be shorter or longer than the current layout, so the full lengths come
    // from a new record.
    const SyncData full;
    for (const FamilyRow& row : FAMILY_ROWS) {
        WriteFamily(row, data.*row.field, (full.*row.field).size());
    }
    WriteWings(data.wingSuper);
    // The level is already stored by its row; it goes through `SetLevel` again at the end, when
    // the other keys are in place.
    Progress::SetLevel(data.level);
}

/*
 * Copies the profile between `Store` and a flat snapshot, and writes the snapshot as JSON. One
 * table, `ForEachNumber`, pairs each number's JSON name with its member and its stored key;
 * `getdata`, `setdata` and `GetJson` walk it with different visitors, so a number added there
 * reaches all three. The three texts are handled apart from it. `setdata` writes whatever the
 * members hold, so they must all be filled before it is called.
 */
#include "core/save/gamstate.h"

#include <optional>

#include "core/profile/activity.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/profile/settings.h"
#include "core/profile/standing.h"
#include "core/save/retired_keys.h"
#include "core/sound/sound_follow.h"
#include "engine/platform/json.h"
#include "engine/store/store.h"

namespace {

using MaybeKey = std::optional<StoredKey>;

// Calls `add(name, value, key)` for each number of the snapshot, in order.
template <class Snapshot, class Visitor>
void ForEachNumber(Snapshot& s, Visitor add) {
    // Numbers the elements of an array upwards from `number`, giving the JSON name and the stored
    // key the same number. The array's length decides how many entries there are, so lengthening
    // it also adds stored keys.
    const auto addFamily = [&](const std::string& word, auto& values, int number, auto keyOf) {
        for (auto& value : values) {
            add(word + std::to_string(number), value, keyOf(number));
            ++number;
        }
    };
    // The first argument is only the JSON name and may differ from the stored key, which comes
    // from the handle. Turning a handle into a `MaybeKey` keeps just its key name: its type and
    // its default for a missing key are lost.
    add("ActiveCard", s.ActiveCard, Offers::CARDS_INTRODUCED);
    add("ActiveDay", s.ActiveDay, LoginDays::TOTAL);
    add("ActiveItemBoom", s.ActiveItemBoom, EndlessSave::HAS_BOMB);
    add("ActiveItemInvi", s.ActiveItemInvi, EndlessSave::HAS_SHIELD);
    add("ActiveLife", s.ActiveLife, EndlessSave::HAS_SPARE_LIFE);
    add("AllDayReturn", s.AllDayReturn, LoginDays::STREAK);
    add("Archiverment0", s.Archiverment0, AchievementCounts::TIERS_CLAIMED[0]);
    add("Begin", s.Begin, Progress::PROFILE_WAS_RESET);
    add("CardDamage", s.CardDamage, Cards::DAMAGE);
    add("CardPower", s.CardPower, Cards::POWER);
    add("CardTimeSuper", s.CardTimeSuper, Cards::SUPER_TIME);
    // The words count from one and the family from 0, so the fourth chest is entry 3.
    add("ClickFour", s.ClickFour, DailyTasks::CHEST_CLAIMED[3]);
    add("ClickOne", s.ClickOne, DailyTasks::CHEST_CLAIMED[0]);
    add("ClickThree", s.ClickThree, DailyTasks::CHEST_CLAIMED[2]);
    add("ClickTwo", s.ClickTwo, DailyTasks::CHEST_CLAIMED[1]);
    add("CombatPower", s.CombatPower, Hangar::COMBAT_POWER);
    add("coutBoosterUse", s.coutBoosterUse, AchievementCounts::BOOSTERS_USED);
    add("coutChickenKill", s.coutChickenKill, AchievementCounts::ENEMY_KILLS);
    add("CoutMake", s.CoutMake, DailyTasks::CHESTS_CLAIMED);
    // Difficulty 1, then campaign level 4: the two numbers follow the word directly, giving
    // "CrystalDrop14".
    add("CrystalDrop14", s.CrystalDrop14, Progress::CRYSTALS_DROPPED[1][4]);
    add("Day", s.Day, DailyTasks::DAY_OF_YEAR);
    add("DayReturn", s.DayReturn, LoginDays::CYCLE_DAY);
    add("DTBoss", s.DTBoss, DailyTasks::BOSS_GOLD);
    add("DTCampaign", s.DTCampaign, DailyTasks::CAMPAIGN_GOLD);
    add("DTEndless", s.DTEndless, DailyTasks::ENDLESS_GOLD);
    add("DTPVP", s.DTPVP, DailyTasks::PVP_GOLD);
    add("FirstLoginFB", s.FirstLoginFB, Identity::LOGIN_GOLD_PAID);
    add("Gold", s.Gold, Balance::GOLD);
    add("GoldInvite1", s.GoldInvite1, Identity::INVITE_REWARD_CLAIMED[1]);
    add("GoldInvite2", s.GoldInvite2, Identity::INVITE_REWARD_CLAIMED[2]);
    addFamily("HighScore", s.HighScore, 1, [](int n) { return Progress::HIGH_SCORE[n]; });
    // Has no stored key: `getdata` and `setdata` pass over it, and it appears only in the JSON
    // with whatever the member holds.
    add("HighWave", s.HighWave, std::nullopt);
    add("IsBottom", s.IsBottom, Settings::SHIP_ABOVE_FINGER);
    add("IsTouch", s.IsTouch, Settings::TOUCH_CONTROL);
    add("ItemSale", s.ItemSale, Offers::SALE_PACK);
    // `setdata` stores this one twice, the second time through `Progress::SetLevel`.
    add("Level", s.Level, Progress::LEVEL);
    add("LevelBoss", s.LevelBoss, Progress::BOSS_LEVEL);
    add("LevelBossCheck", s.LevelBossCheck, RetiredKeys::BOSS_LEVEL_CHECK);
    add("LevelBossSee", s.LevelBossSee, Progress::BOSS_LEVEL_SEEN);
    addFamily("LimitPower", s.LimitPower, 1, [](int n) { return Hangar::LIMIT[n]; });
    // The bare word is a key of its own, apart from the entries by match size such as
    // "LoseMulti2". The same holds for "WinMulti" below.
    add("LoseMulti", s.LoseMulti, PvPStanding::UNSIZED_LOSSES);
    add("maxStagePassEndless", s.maxStagePassEndless, AchievementCounts::ENDLESS_MILESTONE);
    add("Music", s.Music, Settings::MUSIC);
    add("NewGame", s.NewGame, Progress::BATTLE_SEEN);
    add("NumBoom", s.NumBoom, Stock::BOMBS);
    add("NumLife", s.NumLife, Stock::LIVES);
    add("NumPower", s.NumPower, Stock::POWER_UPS);
    add("NumShield", s.NumShield, Stock::SHIELDS);
    addFamily("NumSpaceship", s.NumSpaceship, 1, [](int n) { return Stock::START_SHIPS[n]; });
    add("NumSpin", s.NumSpin, Spins::TURNS);
    add("NumSuper", s.NumSuper, Stock::SUPERS);
    addFamily("PassCampaign", s.PassCampaign, 1, [](int n) { return Progress::STARS[n]; });
    addFamily("PowerUpShip", s.PowerUpShip, 1, [](int n) { return Hangar::POWER[n]; });
    add("RateGame", s.RateGame, Progress::GAME_RATED);
    add("RemoveAdsNew", s.RemoveAdsNew, Purchases::ADS_REMOVED);
    // The JSON name and the key differ: the value lives under "SaveGameNew".
    add("SaveGame", s.SaveGame, EndlessSave::RESUMABLE);
    add("SaveLife", s.SaveLife, EndlessSave::LIVES);
    add("SaveNumOfWave", s.SaveNumOfWave, EndlessSave::WAVE);
    add("SavePower", s.SavePower, StoredKey(" SavePower"));
    add("SaveScore", s.SaveScore, RetiredKeys::SAVED_SCORE);
    add("SaveTime", s.SaveTime, RetiredKeys::SAVED_TIME);
    add("SaveTypeShip", s.SaveTypeShip, EndlessSave::SHIP_TYPE);
    add("SecFreeSpin", s.SecFreeSpin, Spins::SECONDS_TO_FREE_TURN);
    add("Sound", s.Sound, Settings::SOUND);
    // Starts at ship 4, so the first element is "SpaceShip4". The key comes from `Hangar::Owned`
    // rather than from the JSON name because ship 9 is stored under another word.
    addFamily("SpaceShip", s.SpaceShip, 4, [](int n) { return Hangar::Owned(n); });
    add("StarBoss4", s.StarBoss4, Progress::BOSS_STARS[4]);
    // Stored as "StartPackNew" without a number, so it is separate from
    // `Purchases::START_PACK[2]`, which is "StartPackNew2".
    add("StartPack", s.StartPack, Purchases::SINGLE_START_PACK);
    add("SumStar", s.SumStar, RetiredKeys::STAR_TOTAL);
    add("TimeSale", s.TimeSale, RetiredKeys::SALE_DAY);
    add("timesKillboss", s.timesKillboss, AchievementCounts::BOSS_KILLS);
    add("timesPassWaveCampaign", s.timesPassWaveCampaign, AchievementCounts::CAMPAIGN_WAVES);
    add("timesPlayEndless", s.timesPlayEndless, AchievementCounts::ENDLESS_RUNS);
    add("timesPlayPVP", s.timesPlayPVP, AchievementCounts::PVP_MATCHES);
    add("timesRollLuckySpin", s.timesRollLuckySpin, AchievementCounts::LUCKY_SPINS);
    add("timesUpgradeSpaceship", s.timesUpgradeSpaceship, AchievementCounts::SHIP_UPGRADES);
    add("timesVictoryCampaign", s.timesVictoryCampaign, AchievementCounts::CAMPAIGN_WINS);
    add("TotalCrystal", s.TotalCrystal, Balance::CRYSTALS);
    add("OrvetGraphicsQuality", s.OrvetGraphicsQuality, RetiredKeys::GRAPHICS_QUALITY);
    add("WinMulti", s.WinMulti, PvPStanding::UNSIZED_WINS);
    add("x2Crystal", s.x2Crystal, Purchases::DOUBLE_CRYSTAL_PACKS);
    add("x2Gold", s.x2Gold, Purchases::DOUBLE_BATTLE_GOLD);
    addFamily("x2Inapp", s.x2Inapp, 1, [](int n) { return Purchases::DOUBLE_GOLD_PACK[n]; });
    add("Year", s.Year, DailyTasks::YEAR);
    add("checkEvent", s.checkEvent, EventMarks::GIFT_TAKEN);
    add("levelEventC", s.levelEventC, RetiredKeys::EVENT_C_LEVEL);
    add("ccoin", s.ccoin, RetiredKeys::EVENT_C_COINS);
    add("language", s.language, Settings::LANGUAGE);
    // The JSON name begins with a small letter, but the key is "GoldInvite3", in the same family
    // as the first two tiers. Several names below differ from their keys in this way, so neither
    // can be derived from the other.
    add("goldInvite3", s.goldInvite3, Identity::INVITE_REWARD_CLAIMED[3]);
    add("goldInvite4", s.goldInvite4, Identity::INVITE_REWARD_CLAIMED[4]);
    add("pointVip", s.pointVip, VipStatus::POINTS);
    add("vip", s.vip, VipStatus::LEVEL);
    // The key is the word alone, with no VIP level after it, so it is none of the entries of
    // `VipStatus::REWARD`.
    add("collectVip", s.collectVip, StoredKey("CollectVip"));
    add("skinActive1", s.skinActive1, Hangar::SKIN_WORN[1]);
    add("skinActive2", s.skinActive2, Hangar::SKIN_WORN[2]);
    add("skinActive3", s.skinActive3, Hangar::SKIN_WORN[3]);
    add("skinActive4", s.skinActive4, Hangar::SKIN_WORN[4]);
    // Ships 5 and 6 have no entry here, so `setdata` leaves their stored skins as they are.
    add("skinActive7", s.skinActive7, Hangar::SKIN_WORN[7]);
    add("cardSnowBullet", s.cardSnowBullet, Cards::SLOW_BULLET);
    add("cardSnowEnemy", s.cardSnowEnemy, Cards::SLOW_ENEMY);
    // The key is spelled "CardSheildTime"; the handle supplies that spelling, while the JSON uses
    // the member's.
    add("cardShieldTime", s.cardShieldTime, Cards::SHIELD_TIME);
    add("cardBombDamage", s.cardBombDamage, Cards::BOMB_DAMAGE);
    add("SecWeekyQuest", s.SecWeekyQuest, RetiredKeys::WEEKLY_QUEST_SECONDS);
}

}  // namespace

void gamstate::getdata() {
    NameUser = Identity::NAME.Get();
    // The fallback is a visible word, not an empty text. If the member is left as it is, `setdata`
    // stores "empty" as the id.
    currentID = Identity::ID.GetOr("empty");
    currentVRs = Store::GetString(RetiredKeys::VERSION.Name(), "empty");
    ForEachNumber(*this, [](std::string_view, int& value, MaybeKey key) {
        if (key) {
            // A missing key reads as 0 whatever the handle's own default is. `Settings::LANGUAGE`,
            // for example, answers -1 when nothing is stored, but the snapshot gets 0.
            value = Store::GetInt(key->Name(), 0);
        }
    });
    // `Context::musicSetting` is a separate variable, so it must be set after the loop has filled
    // `Music`.
    Context::musicSetting = Music;
}

void gamstate::setdata() const {
    Identity::NAME.Set(NameUser);
    Identity::ID.Set(currentID);
    Store::SetString(RetiredKeys::VERSION.Name(), currentVRs);
    // Numbers are stored raw, not through the typed handles: a flag member holding 2 is stored as
    // 2, where `StoredFlag::Set` would write 1. Keys that were missing before exist afterwards,
    // even when their value is 0.
    ForEachNumber(*this, [](std::string_view, int value, MaybeKey key) {
        if (key) {
            Store::SetInt(key->Name(), value);
        }
    });
    // The loop stored the level but not the achievement manager's counter, from which that manager
    // rewrites the level when it saves. With `Level` 12 this sets the counter to 11; without it,
    // an old counter could undo the level just stored.
    Progress::SetLevel(Level);
}

std::string gamstate::GetJson() const {
    Json json{{"NameUser", NameUser}, {"currentID", currentID}, {"currentVRs", currentVRs}};
    // The key is ignored, so this reads the members and not `Store`: changes made to the profile
    // since `getdata` do not show.
    ForEachNumber(*this, [&](const std::string& name, int value, MaybeKey) { json[name] = value; });
    // An indent of -1 puts everything on one line. With `replace`, bytes that are not valid UTF-8,
    // say in the player's name, become replacement characters; the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The inventory's start-up, its once-a-second tick and the mirrors of the stored values.
#include "core/inventory/item_manager.h"

#include <algorithm>

#include "core/inventory/migrations.h"
#include "core/popups/popup_manager.h"
#include "core/power/combat_power_manager.h"
#include "core/profile/activity.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/profile/settings.h"
#include "core/save/saved_game_manager.h"
#include "core/save/sync_data_util.h"
#include "core/state/game_state.h"
#include "core/time/asyn_date_time.h"
#include "enemies/effects/zel_effect_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "pvp/room/room_manager.h"

namespace {

// The countdown carries on between runs: it is stored on destruction and read on the first frame.
// A profile without one starts with the full interval.
constexpr StoredInt SECONDS_TO_CLOUD_SAVE{"SaveDataDuraction", ItemManager::CLOUD_SAVE_SECONDS};

constexpr std::string_view THIS_BUILD = "6.18";
constexpr int FREE_SHIPS = 3;
constexpr int START_PACK_COUNT = 4;
constexpr int LEVELS_PER_BOSS = 4;
constexpr int FIRST_WEEKLY_QUEST_LEVEL = 4;
constexpr int HALLOWEEN_FIRST_DAY = 290;
constexpr int HALLOWEEN_LAST_DAY = 312;

constexpr int VIP_FOR_SHIELD_CARD = 1;
constexpr int VIP_FOR_EXTRA_CRYSTAL = 3;
constexpr int VIP_FOR_SLOW_BULLET_CARD = 7;

// Element n - 1 belongs to ship n, so the order matters. The array's size also sets which ships
// have skins, and every access by ship number has to pass HasSkins first.
constexpr std::array SKIN_MIRRORS{
    &ItemManager::indexSkinSpaceship1, &ItemManager::indexSkinSpaceship2,
    &ItemManager::indexSkinSpaceship3, &ItemManager::indexSkinSpaceship4,
    &ItemManager::indexSkinSpaceship5, &ItemManager::indexSkinSpaceship6,
    &ItemManager::indexSkinSpaceship7, &ItemManager::indexSkinSpaceship8};
constexpr int SKINNED_SHIPS = SKIN_MIRRORS.size();

bool HasSkins(int ship) {
    return ship >= 1 && ship <= SKINNED_SHIPS;
}

void GrantVipPerks() {
    const int level = VipStatus::LEVEL.Get();
    if (level >= VIP_FOR_SLOW_BULLET_CARD) {
        Cards::SLOW_BULLET.RaiseTo(1);
    }
    if (level >= VIP_FOR_SHIELD_CARD) {
        Cards::SHIELD_TIME.RaiseTo(1);
    }
    const int extraCrystals = level >= VIP_FOR_EXTRA_CRYSTAL ? 1 : 0;
    // The caps are worked out from the base table and not from their present values, so granting
    // the perks again does not add a second crystal.
    std::ranges::transform(SyncDataUtil::BASE_CRYSTAL_CAPS, SyncDataUtil::maxValueCr.begin(),
                           [&](int cap) { return cap + extraCrystals; });
}

bool OwnsEveryStartPack() {
    for (int pack = 1; pack <= START_PACK_COUNT; ++pack) {
        if (!Purchases::START_PACK[pack].Get()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ItemManager::OnCreate() {
    // Called only so that the popup manager exists from here on; the result is not needed.
    ZembraAPI::PopupManager::Instance();
}

void ItemManager::OnFirstFrame() {
    Offers::TRY_NOW_USER.Set();
    // Until the tutorial is passed, each start puts the campaign level back to 1.
    if (!Progress::TUTORIAL_PASSED.Get()) {
        Progress::SetLevel(1);
    }
    secSaveData = SECONDS_TO_CLOUD_SAVE.Get();
    ZelEffectManager::Init();
    Progress::BUILD_VERSION.Set(THIS_BUILD);
    AsynDateTime::Instance().AsynInternetTime();
    // Taken once for the whole run, whereas activeTourCP is worked out again with each UpdateCP.
    tournamentLeague = static_cast<int>(RoomManager::CalcCPRange());
    typeAds = TypeAds::NONE;
    if (Progress::LEVEL.Get() >= FIRST_WEEKLY_QUEST_LEVEL) {
        UpdateTimeWeekyQuest();
    }
    totalDameBossWorld = WorldBossProgress::DAMAGE.Get();
    GrantVipPerks();
    if (OwnsEveryStartPack()) {
        Offers::START_PACKS_OVER.Set();
    }
    Migrations::OpenLevel129();
    UpdateData();
    CheckVipForUpdateOnly();

    const int day = Clock::Now().DayOfYear();
    Log::Info("Day:{}", day);
    // Both ends are included. In a common year days 290 to 312 run from 17 October to 8 November;
    // in a leap year they fall one day earlier.
    isHalloween = day >= HALLOWEEN_FIRST_DAY && day <= HALLOWEEN_LAST_DAY;
}

void ItemManager::UpdateData() {
    Object().KeepAcrossScenes();
    lvBoss = Progress::BOSS_LEVEL.Get();
    lvBossSee = Progress::BOSS_LEVEL_SEEN.Get();
    if (GetSuperWingUsing() == 0) {
        SetSuperWingUsing(1);
    }
    // Tables of perks are indexed by it.
    vip = std::clamp(VipStatus::LEVEL.Get(), 0, VipStatus::MAX_LEVEL);
    // Reloads the worn skins from the store, which also undoes an earlier DisableSkinSuperLeague.
    EnableSkinSuperLeague();
    for (int ship = 1; ship <= FREE_SHIPS; ++ship) {
        Hangar::Owned(ship).Set();
    }
    UpdateValue();
    UpdateWLPercent(2);
    UpdateWLPercent(4);
    UpdateCP();

    UpdateNumBoom(true);
    UpdateNumLife(true);
    UpdateNumPower(true);
    UpdateNumSuper(true);
    UpdateNumShield(true);
    secFreeSpin = Spins::SECONDS_TO_FREE_TURN.Get();
    // Owning the single start pack counts as owning pack 2, so the purchase is copied to that
    // pack's flag.
    if (Purchases::SINGLE_START_PACK.Get()) {
        Purchases::START_PACK[2].Set();
    }
}

void ItemManager::OnFrame() {
    Audio::SetListenerPaused(pausAudioListener);
    sec -= Time::Delta();
    // Sixty steps add up to a hair less than a second, which must not cost a sixty-first.
    constexpr float ROUNDING_SECONDS = 1e-5f;
    if (sec <= ROUNDING_SECONDS) {
        // The count restarts at a full second and drops any remainder, so a frame of 2.5 seconds
        // still counts as one.
        sec = 1;
        CountSecond();
    }
}

void ItemManager::CountSecond() {
    // Raising the value to at least 1 before subtracting keeps it from going below zero: 5 becomes
    // 4, while 1, 0 and negative values all become 0.
    secFreeSpin = std::max(secFreeSpin, 1) - 1;
    Spins::SECONDS_TO_FREE_TURN.Set(secFreeSpin);

    secSaveData = std::max(secSaveData, 1) - 1;
    // A stored count of 0 or 1 gets here on the first tick. The countdown is refilled before
    // sending, so the next save is a full interval away.
    if (secSaveData == 0) {
        secSaveData = CLOUD_SAVE_SECONDS;
        SavedGameManager::Instance().SendSyncData(GAMESTATE::user_id, true);
        Log::Error("SendSyncData{}", Time::RealNow());
    }
}

void ItemManager::OnDestroy() {
    // Before the first frame the stored count has not been loaded yet.
    if (HasHadFirstFrame()) {
        SECONDS_TO_CLOUD_SAVE.Set(secSaveData);
    }
}

void ItemManager::UpdateCP() {
    combatPower = CombatPowerManager::CalculateTotalCP();
    Hangar::COMBAT_POWER.Set(combatPower);
    activeTourCP = RoomManager::CalcCPRange();
}

// Up to level 4 the stored boss progress is left alone, but the mirrors are reloaded in either
// case.
void ItemManager::UpdateValueBoss() {
    const int level = Progress::LEVEL.Get();
    if (level > LEVELS_PER_BOSS) {
        // Integer division rounds down to a multiple of four: level 11 gives 11 / 4 = 2, and so
        // boss level 8.
        const int bossLevel = level / LEVELS_PER_BOSS * LEVELS_PER_BOSS;
        Progress::BOSS_LEVEL.Set(bossLevel);
        Progress::BOSS_LEVEL_SEEN.Set(bossLevel);
        Migrations::BOSS_LEVEL_DERIVED.Set();
    }
    lvBoss = Progress::BOSS_LEVEL.Get();
    lvBossSee = Progress::BOSS_LEVEL_SEEN.Get();
}

void ItemManager::CheckVipForUpdateOnly() {
    if (Migrations::VIP_DERIVED.Get()) {
        return;
    }
    // Marks the profile so that the level is derived from the points just once; later starts
    // return above and keep the stored level.
    Migrations::VIP_DERIVED.Set();
    SetVip(VipStatus::LevelForPoints(VipStatus::POINTS.Get()), VipStatus::MAX_LEVEL);
}

// Stores the level as given, without the clamping that UpdateData applies to the mirror. The
// second argument limits only the rewards: with 5 and 3, level 5 is stored and rewards 1 to 3 are
// looked at.
void ItemManager::SetVip(int nVip, int lenghtVip) {
    vip = nVip;
    VipStatus::LEVEL.Set(nVip);
    for (int level = 1; level <= std::min(nVip, lenghtVip); ++level) {
        // Only locked rewards change, so calling this again does not reopen one that is in another
        // state.
        if (VipStatus::REWARD[level].Get() == VipStatus::REWARD_LOCKED) {
            VipStatus::REWARD[level].Set(VipStatus::REWARD_CLAIMABLE);
        }
    }
}

void ItemManager::UpdateValue() {
    isDrag = Settings::TOUCH_CONTROL.Get();
    isBottom = Settings::SHIP_ABOVE_FINGER.Get();
}

void ItemManager::ChangeDrag() {
    // Flips the mirror's value into the store and then reloads, so mirror and store agree
    // afterwards. The mirror must be up to date before the call.
    Settings::TOUCH_CONTROL.Set(!isDrag);
    UpdateValue();
}

void ItemManager::ChangePositionDrag() {
    Settings::SHIP_ABOVE_FINGER.Set(!isBottom);
    UpdateValue();
}

int ItemManager::GetWornSkin(int ship) {
    return HasSkins(ship) ? *SKIN_MIRRORS[ship - 1] : 0;
}

void ItemManager::SetWornSkin(int ship, int skin) {
    if (HasSkins(ship)) {
        *SKIN_MIRRORS[ship - 1] = skin;
    }
}

// Clears only the mirrors. The stored choices stay, which is what lets EnableSkinSuperLeague bring
// the skins back.
void ItemManager::DisableSkinSuperLeague() {
    for (int ship = 1; ship <= SKINNED_SHIPS; ++ship) {
        SetWornSkin(ship, 0);
    }
}

void ItemManager::EnableSkinSuperLeague() {
    for (int ship = 1; ship <= SKINNED_SHIPS; ++ship) {
        SetWornSkin(ship, Hangar::SKIN_WORN[ship].Get());
    }
}

// Writes the profile without calling UpdateData, so mirrors such as vip and lvBossSee keep their
// old values until that runs.
void ItemManager::Cheat() const {
    // Indexed by ship number less one: ship 1 gets skins 1 to 3, while ships 9 and 10 have a count
    // of 0 and skip the inner loop.
    constexpr std::array<int, Hangar::SHIP_COUNT> SKINS_PER_SHIP{3, 1, 1, 2, 2, 1, 2, 1, 0, 0};
    for (int ship = 1; ship <= Hangar::SHIP_COUNT; ++ship) {
        Hangar::Owned(ship).Set();
        for (int skin = 1; skin <= SKINS_PER_SHIP[ship - 1]; ++skin) {
            Hangar::SKIN_OWNED[ship][skin].Set();
        }
    }
    // Pieces and tickets are added, so they pile up with each call, unlike the gold and crystals
    // below, which are set to fixed amounts.
    AddPiece(2000);
    SetTicketMiniship(500);

    Progress::SetLevel(100);
    Progress::BOSS_LEVEL_SEEN.Set(4);
    for (int level = 1; level <= testLevel; ++level) {
        Progress::STARS[level].Set(3);
    }
    EndlessProgress::MILESTONE.Set(5);

    Balance::GOLD.Set(10000);
    Balance::CRYSTALS.Set(100);
    Purchases::DOUBLE_BATTLE_GOLD.Set();
    Offers::START_PACKS_OVER.Set();
    VipStatus::LEVEL.Set(1);
    VipStatus::POINTS.Set(2000);
    for (int level = 1; level <= 10; ++level) {
        VipStatus::REWARD[level].Set(VipStatus::REWARD_CLAIMABLE);
    }
}

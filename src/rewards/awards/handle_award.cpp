/*
 * Applies an award to the profile in two steps. Handle parses the three sets and at once gives the
 * level, VIP standing, mini ships and event coins of the first, but just collects its goods in
 * ID_Set1. HandleSet1Final then grants those goods, so it has to run after Handle. ShowAward
 * parses its own copy of the award and grants nothing.
 */
#include "rewards/awards/handle_award.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/save/sync_data_util.h"
#include "core/state/game_state.h"
#include "engine/platform/log.h"
#include "rewards/panel/reward.h"

namespace {

using enum TypeRewardAll;

// The ids missing here, 8 to 17, are the ten ships.
constexpr std::pair<int, TypeRewardAll> COUNTED_GOODS[] = {
    {1, GOLD},      {2, ITEM_POWER},  {3, CRYSTAL}, {4, ITEM_SUPER},    {5, ITEM_LIFE},
    {6, ITEM_BOMB}, {7, ITEM_SHIELD}, {18, PIECE},  {19, NORMAL_CHEST}, {20, EPIC_CHEST},
};

// Expects a level already held to the maximum, since the loop uses it to index the stars.
void GiveLevel(int level) {
    Progress::SetLevel(level);
    Log::Info("{} HandleAward", level);
    Progress::BOSS_LEVEL_SEEN.Set(level);
    for (int passed = 1; passed <= level; ++passed) {
        // Stars that were earned stay.
        Progress::STARS[passed].RaiseTo(1);
    }
}

}  // namespace

void HandleAward::OK_Start() {
    Log::Info("++===1{}", GAMESTATE::award.Set1);
    Handle(GAMESTATE::award);
}

void HandleAward::Handle(const Award& award) {
    // Without this, goods of an earlier award would be granted again with the new one.
    ID_Set1.clear();
    Log::Info("++===2{}", award.Set1);
    HandleSet1(Set1::Parse(award.Set1));
    Log::Info("++===3{}", award.Set2);
    HandleSet2(Set2::Parse(award.Set2));
    Log::Info("++===4{}", award.Set3);
    HandleSet3(Set3::Parse(award.Set3));
    Tit = award.Tit;
}

void HandleAward::HandleSet1(const Set1& set) {
    for (int id = 1; id <= Set1::GOODS_COUNT; ++id) {
        if (set.goods[id - 1] != 0) {
            ID_Set1.push_back({id, set.goods[id - 1]});
        }
    }
    if (set.level != 0) {
        GiveLevel(std::min(set.level, SyncDataUtil::MAX_LEVEL));
    }
    // VipPoint alone decides whether the VIP standing is touched. The value in memory and the
    // stored level are set together so that they agree.
    if (set.VipPoint != 0) {
        ItemManager::vip = std::min(set.Vip, VipStatus::MAX_LEVEL);
        VipStatus::LEVEL.Set(ItemManager::vip);
        VipStatus::POINTS.Set(set.VipPoint);
    }
    for (int miniShip = 1; miniShip <= Hangar::MINI_SHIP_COUNT; ++miniShip) {
        // The set has seven drone flags, so MINI_SHIP_COUNT must not exceed 7.
        if (set.drones[miniShip - 1]) {
            Hangar::MINI_SHIP_OWNED[miniShip].Set();
        }
    }
    if (set.eventCoin != 0) {
        EventProgress::COINS[GAMESTATE::nameEvent].Add(set.eventCoin);
    }
}

std::optional<TypeRewardAll> HandleAward::KindOf(int id) {
    for (const auto& [counted, kind] : COUNTED_GOODS) {
        if (counted == id) {
            return kind;
        }
    }
    return std::nullopt;
}

// The list is not emptied here, so a second call would grant the counted goods twice.
void HandleAward::HandleSet1Final() {
    for (const Infor1& goods : ID_Set1) {
        if (const auto kind = KindOf(goods.id)) {
            Reward{*kind, goods.data}.Grant({CollectGold::GilfCode, CollectCrystal::GiftCode});
        } else {
            // Id 8 gives ship 8 - 8 + 1 = 1 and id 17 gives ship 10. The amount is not used, as a
            // ship is either owned or not.
            Hangar::Owned(goods.id - Set1::FIRST_SHIP_ID + 1).Set();
        }
    }
}

void ShowAward::OnFirstFrame() {
    texts = GAMESTATE::award;
}

// Parses the first set whose text is not empty and stops there: with Set1 empty and Set2 filled,
// Set3 is not looked at. OnFirstFrame must have copied the award before.
void ShowAward::CheckSet1() {
    if (texts.Set1.empty()) {
        CheckSet2();
        return;
    }
    set1 = Set1::Parse(texts.Set1);
}

void ShowAward::CheckSet2() {
    if (texts.Set2.empty()) {
        CheckSet3();
        return;
    }
    set2 = Set2::Parse(texts.Set2);
}

void ShowAward::CheckSet3() {
    if (!texts.Set3.empty()) {
        set3 = Set3::Parse(texts.Set3);
    }
}

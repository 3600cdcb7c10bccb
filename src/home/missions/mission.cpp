/*
 * Turns a mission number and its ship or skin variant into a title, a clear mark and a reward. The
 * variant picks which tables and which saved marks are used. Marking a mission cleared changes
 * what NextReward returns, from the first-clear prize to replay gold, so callers must read the
 * reward before they set the mark.
 */
#include "home/missions/mission.h"

#include <array>

#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/utilities/text_extensions.h"

namespace {

using enum TypeRewardAll;

// First-clear prizes, with mission n at index n - 1.
constexpr std::array<Reward, 10> rewardList{{{GOLD, 2000},
                                             {GOLD, 3000},
                                             {GOLD, 4000},
                                             {NORMAL_CHEST, 1},
                                             {CRYSTAL, 1},
                                             {NORMAL_CHEST, 2},
                                             {CRYSTAL, 2},
                                             {EPIC_CHEST, 1},
                                             {CRYSTAL, 3},
                                             {EPIC_CHEST, 2}}};
// Skin mission n pays what ship mission n + 1 pays in the list above.
constexpr std::array<Reward, Mission::LAST_WITH_SKIN> rewardListSkin{{{GOLD, 3000},
                                                                      {GOLD, 4000},
                                                                      {NORMAL_CHEST, 1},
                                                                      {CRYSTAL, 1},
                                                                      {NORMAL_CHEST, 2},
                                                                      {CRYSTAL, 2},
                                                                      {EPIC_CHEST, 1},
                                                                      {CRYSTAL, 3}}};

// The gold for a replay.
constexpr std::array rewardList2{150, 210, 270, 330, 390, 450, 510, 540, 570, 600};
// Must keep as many entries as there are skin missions, since the size is deduced and at() throws
// beyond it.
constexpr std::array rewardListSkin2{220, 310, 400, 490, 580, 670, 760, 810};

}  // namespace

// Copies the stored choice for ships 1 to 8 to ItemManager. The stored values are not changed.
void Mission::RestoreWornSkins() {
    for (int ship = 1; ship <= LAST_WITH_SKIN; ++ship) {
        ItemManager::SetWornSkin(ship, Hangar::SKIN_WORN[ship].Get());
    }
}

std::string Mission::Title() const {
    return (withSkin ? "Mission SS" : "Mission S") + std::to_string(number);
}

bool Mission::IsCleared() const {
    return (withSkin ? ItemManager::GetPassSkinSpecial(number)
                     : ItemManager::GetPassLevelSpecial(number)) == 1;
}

void Mission::MarkCleared() const {
    (withSkin ? ItemManager::SetPassSkinSpecial : ItemManager::SetPassLevelSpecial)(number);
}

Reward Mission::FirstClearReward() const {
    return withSkin ? rewardListSkin.at(number - 1) : rewardList.at(number - 1);
}

// Ship mission 3 pays 4,000 gold on the first win and 270 on later ones. Skin mission 3 pays one
// normal chest, then 400 gold.
Reward Mission::NextReward() const {
    if (!IsCleared()) {
        return FirstClearReward();
    }
    return {GOLD, withSkin ? rewardListSkin2.at(number - 1) : rewardList2.at(number - 1)};
}

std::string Mission::AmountText(const Reward& reward) {
    return (reward.kind == GOLD ? "" : "x") + Grouped(reward.amount);
}

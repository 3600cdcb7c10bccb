/*
 * Shows a boss's chest and pays it out. CheckRewardBoss turns the boss number into an entry of
 * CHESTS and keeps it in shownChest, which ClickClaimReward then pays and marks as claimed. The
 * check must therefore come before each claim.
 */
#include "rewards/chests/ui_reward_boss.h"

#include <fmt/format.h>

#include "core/profile/progress.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "kit/buttons.h"
#include "rewards/panel/ui_reward_all.h"

namespace {

using enum TypeRewardBoss;

struct BossChest {
    TypeRewardBoss type;
    int amount;
};

// clang-format off
constexpr BossChest CHESTS[] = {
    {GOLD, 1000}, {NORMAL, 1}, {CRYSTAL, 1}, {EPIC, 1},
    {GOLD, 2000}, {NORMAL, 1}, {CRYSTAL, 1}, {EPIC, 1},
    {GOLD, 3000}, {NORMAL, 1}, {CRYSTAL, 2}, {EPIC, 1},
    {GOLD, 4000}, {NORMAL, 1}, {CRYSTAL, 2}, {EPIC, 1},
    {GOLD, 5000}, {NORMAL, 2}, {EPIC, 1}, {GOLD, 6000}, {NORMAL, 2}, {CRYSTAL, 3},
    {EPIC, 1}, {EPIC, 1}, {EPIC, 1}, {EPIC, 1}, {EPIC, 1}, {EPIC, 1}, {EPIC, 1},
    {CRYSTAL, 3},
    {EPIC, 1}, {EPIC, 1}, {EPIC, 1}, {EPIC, 1}, {EPIC, 1},
};
// clang-format on
static_assert(std::size(CHESTS) == 35);

// In the order of TypeRewardBoss, like `amounts`, because PlaceOf indexes both.
constexpr TypeRewardAll KINDS[] = {TypeRewardAll::GOLD, TypeRewardAll::CRYSTAL,
                                   TypeRewardAll::NORMAL_CHEST, TypeRewardAll::EPIC_CHEST};

/// Entry 29 goes by another number, and 29 itself names no chest.
constexpr int RENUMBERED_ENTRY = 29;
constexpr int RENUMBERED_INDEX = 1000;

// 0 gives entry 0, 1000 gives entry 29 with its 3 crystals, and both 29 and 35 give -1.
int EntryOf(int indexBoss) {
    if (indexBoss == RENUMBERED_INDEX) {
        return RENUMBERED_ENTRY;
    }
    const bool isListed = indexBoss >= 0 && indexBoss < std::ssize(CHESTS);
    return isListed && indexBoss != RENUMBERED_ENTRY ? indexBoss : -1;
}

int PlaceOf(TypeRewardBoss type) {
    return static_cast<int>(type) - 1;
}

/// Gold stands alone and the rest have an "x", but for two chests that have it the other way round.
std::string AmountText(int entry) {
    // Entry 0 reads "1000" and entry 2 reads "x1", but the swapped entry 19 reads "x6000" and
    // entry 20 reads "2".
    const bool isSwapped = entry == 19 || entry == 20;
    const bool standsAlone = (CHESTS[entry].type == GOLD) != isSwapped;
    return fmt::format("{}{}", standsAlone ? "" : "x", CHESTS[entry].amount);
}

}  // namespace

void UIRewardBoss::CheckRewardBoss(int indexBoss, int starBoss) {
    shownChest = EntryOf(indexBoss);
    // The test for a listed chest comes first, so the claimed mark is never looked up for -1.
    const bool canClaim =
        shownChest >= 0 && starBoss >= 1 && !Progress::BossChestClaimed(shownChest).Get();
    btnClaimReward->interactable = canClaim;
    Kit::SetTone(*btnClaimReward, canClaim ? Tone::Amber : Tone::Waiting);
    // All four are hidden before the early return, so a prize from the boss shown before cannot
    // linger.
    for (const Ref<Text>& amount : amounts) {
        amount->Object().Parent()->SetActive(false);
    }
    if (shownChest < 0) {
        return;
    }
    Text& amount = *amounts[PlaceOf(CHESTS[shownChest].type)];
    amount.SetText(AmountText(shownChest));
    amount.Object().Parent()->SetActive(true);
    Log::Info("Boss chest {}: {}", indexBoss, amount.GetText());
}

// Relies on shownChest being a real entry. The button can be pressed only after CheckRewardBoss
// has found one.
void UIRewardBoss::ClickClaimReward() {
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_SUCCESS);
    const Reward reward{KINDS[PlaceOf(CHESTS[shownChest].type)], CHESTS[shownChest].amount};
    // Names a source for gold, crystals and chests alike, as the prize may be any of them.
    reward.Grant({CollectGold::BossReward, CollectCrystal::BossReward, CollectChest::Boss});
    Progress::BossChestClaimed(shownChest).Set();
    btnClaimReward->interactable = false;
    objReward->SetActive(false);
    UIRewardAll::instance->ShowItem({reward.kind}, {reward.amount});
}

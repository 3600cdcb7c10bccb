/*
 * Draws the player's VIP level and points, turns the pages of benefits, and pays a level's reward
 * when it is claimed. `ShowStanding` copies the stored level and points, then `Show` draws a page
 * and `UpdateVip` the progress bar. `VipController` and the `CollectVip` buttons share the stored
 * state of each reward: a waiting reward locks the arrows, and claiming it sets them free.
 */
#include "shop/vip/vip_controller.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/purchases.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/theme.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/vip/vip_levels.h"
#include "shop/vip/vip_popups.h"

namespace {

using VipStatus::MAX_LEVEL;

// Level 0 has no reward, so its state is not read.
bool IsClaimable(int level) {
    return level > 0 && VipStatus::REWARD[level].Get() == VipStatus::REWARD_CLAIMABLE;
}

// The list needs an entry for each level, 0 included, since `shown` is used directly as the index;
// `at` throws if it is out of range.
void ShowOnly(const std::vector<Ref<SceneObject>>& objects, int shown) {
    for (const Ref<SceneObject>& object : objects) {
        object->SetActive(false);
    }
    objects.at(shown)->SetActive(true);
}

}  // namespace

void VipController::OnCreate() {
    instance = this;
    ItemManager::isVipShow = true;
    // Needs the widgets, the pages and the sprite lists that `BuildVip` fills in.
    ShowStanding();
}

void VipController::OnFrame() {
    // A purchase made from this screen.
    if (vipPoint != VipStatus::POINTS.Get()) {
        // Also copies the new points into `vipPoint`, so one change redraws the screen once and
        // not on each frame.
        ShowStanding();
    }
}

void VipController::OnDestroy() {
    ItemManager::isVipShow = false;
    Log::Info("The VIP screen is closed");
}

void VipController::ShowStanding() {
    // The level indexes the sprites and the lists, so a stored value out of range is brought back
    // into it.
    ItemManager::vip = std::clamp(VipStatus::LEVEL.Get(), 0, MAX_LEVEL);
    vipPoint = VipStatus::POINTS.Get();
    imgVip->sprite = sprVipTop[ItemManager::vip];
    // Opens on the page of the next level; at the top level `Show` brings it back to `MAX_LEVEL`.
    index = ItemManager::vip + 1;
    Show();
    if (IsClaimable(ItemManager::vip)) {
        // Must follow `Show`, which has put up the reward of the page. With a reward waiting at
        // level 4, page 5 stays open over the reward of level 4.
        CheckCollectVip(ItemManager::vip);
    }
    UpdateVip();
}

void VipController::Show() {
    index = std::clamp(index, 1, MAX_LEVEL);
    titleVip->sprite = listSprVip[index];
    ShowOnly(_contentVip, index);
    CheckCollectVip(index);
    lineVip->SetActive(index == ItemManager::vip + 1);
    previous->Object().SetActive(index > 1);
    next->Object().SetActive(index < MAX_LEVEL);
}

void VipController::CheckCollectVip(int indexVip) {
    ShowOnly(listReward, indexVip);
    // Depends on the player's own level, not on the reward shown.
    next->interactable = previous->interactable = !IsClaimable(ItemManager::vip);
}

void VipController::TurnPage(int step) {
    PlayClick();
    if (!IsClaimable(ItemManager::vip)) {
        index += step;
        Show();
    }
}

void VipController::UpdateVip() {
    if (ItemManager::vip == MAX_LEVEL) {
        // The top level has no next threshold, so this case returns before one is asked for.
        requied->SetText("");
        progressVip->fillAmount = 1;
        txtProgress->SetText(Tr("title_max"));
        helpBtn->Object().SetActive(false);
        return;
    }
    const int needed = VipLevels::NextThreshold();
    requied->SetText(Tr("msg_you_need_more_vip_point", Grouped(VipLevels::PointsToNext()),
                        ItemManager::vip + 1));
    txtProgress->SetText(fmt::format("{} / {}", Grouped(vipPoint), Grouped(needed)));
    // The casts keep the fraction: 150 points of 200 fill 0.75 of the bar, where whole numbers
    // would give 0.
    progressVip->fillAmount =
        std::clamp(static_cast<float>(vipPoint) / static_cast<float>(needed), 0.0f, 1.0f);
}

void VipController::Help() {
    PlayClick();
    UIDialogHelpVip::Instance().Show();
}

void VipController::ClickForDetail() {
    PlayClick();
    DialogInapp::Instance().Show(DialogInapp::TAB_CRYSTAL, true);
}

void CollectVip::OnEnable() {
    // Reads the state afresh each time the reward comes into view, as it may have changed while
    // hidden.
    ChangeStatusButton(VipStatus::REWARD[vipIndex].Get());
}

void CollectVip::ChangeStatusButton(int index) {
    // The state is an index into the three sprites of `sprClaim`, so it is kept within them.
    const int state = std::clamp(index, VipStatus::REWARD_LOCKED, VipStatus::REWARD_CLAIMED);
    imgClaim->sprite = VipController::instance->sprClaim[state];
    if (txtClaim) {
        txtClaim->SetText(Tr(state == VipStatus::REWARD_CLAIMED ? "btn_done" : "btn_claim"));
        txtClaim->color = state == VipStatus::REWARD_CLAIMABLE ? Theme::INK : Theme::MUTED;
    }
}

void CollectVip::ClickClaim() {
    if (!IsClaimable(vipIndex)) {
        return;
    }
    // Set before anything is paid, so that a second click stops at the check above.
    VipStatus::REWARD[vipIndex].Set(VipStatus::REWARD_CLAIMED);
    ChangeStatusButton(VipStatus::REWARD_CLAIMED);
    // Reads the state just stored; if this was the reward of the player's own level, the arrows
    // work again.
    VipController::instance->CheckCollectVip(vipIndex);
    AnalysticManager::VipGet(vipIndex);
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_SUCCESS);
    // One list is both granted and shown, so the panel matches what was paid.
    const Goods reward = VipLevels::RewardOf(vipIndex);
    Grant(reward, {CollectGold::VIPreward, CollectCrystal::VIPreward});
    Reveal(reward);
}

void CollectVip::ClickGoCard() {
    PlayClick();
    ItemManager::isHome = false;
    WaitScene::Instance().LoadScene("Card");
}

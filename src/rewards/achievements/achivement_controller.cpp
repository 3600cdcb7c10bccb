/*
 * Fills the achievement rows from the stored progress and pays out a tier when its button is
 * pressed. The controller finds each achievement's next unclaimed tier and hands it to the row, or
 * marks the row as finished. A claim raises the stored tier count, pays the crystals and runs the
 * controller's update again, so the row moves on to its next tier.
 */
#include "rewards/achievements/achivement_controller.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/activity.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "kit/buttons.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/panel/ui_reward_all.h"
#include "rewards/quests/ui_quest.h"
#include "shop/analytics/fb_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr int TIER_COUNT = AchivermentManager::TIER_COUNT;
constexpr int VIP_FOR_EXTRA_CRYSTAL = 6;

}  // namespace

void AchivementModel::OnFirstFrame() {
    stampV6->SetActive(ItemManager::vip >= VIP_FOR_EXTRA_CRYSTAL &&
                       !btnGet->Object().IsActiveSelf());
}

const std::string& AchivementModel::GetTitle() const {
    return title->GetText();
}

void AchivementModel::SetUpData(int indexAchieve, std::string_view id, int reward,
                                std::string_view titleKey, int percentFinish, int max, int coutStar,
                                bool reached) {
    // A row takes only data meant for its own index.
    if (indexAchieve != index) {
        return;
    }
    crystal = reward;
    idData = id;
    success = reached;
    txtCrystal->SetText(fmt::to_string(reward));
    title->SetText(Tr(titleKey, max));
    ShowTier(coutStar);
    // A boss is either beaten or not, whatever its number.
    const int goal = percentFinish < 0 ? 1 : max;
    ShowProgress(reached ? goal : std::max(percentFinish, 0), goal);

    btnGet->interactable = reached;
    Kit::SetTone(*btnGet, reached ? Tone::Amber : Tone::Waiting);
    // Updates repeat, so the old pulse is stopped and the size reset before a new one may start;
    // otherwise pulses would pile up and a button could stay enlarged.
    Tween::KillAll(btnGet->Object());
    btnGet->Object().SetLocalScale(1);
    if (reached) {
        Tween::Scale(btnGet->Object(), 1.2f, 0.7f).SetLoops(1000, LoopKind::Yoyo);
    }
}

// For a row with every tier claimed. Clearing success also makes ClickGetButton return early.
void AchivementModel::SetUpFull(std::string_view titleKey, int max) {
    success = false;
    txtCrystal->SetText("");
    txtCrystal->Object().Parent()->SetActive(false);
    title->SetText(Tr(titleKey, max));
    ShowTier(TIER_COUNT);
    ShowProgress(max, max);
    imgDone->SetActive(true);
    btnGet->Object().SetActive(false);
}

void AchivementModel::ShowTier(int tiersClaimed) {
    for (int star = 0; star < TIER_COUNT; ++star) {
        listStar[star]->SetActive(star < tiersClaimed);
    }
    // There is one colour fewer than there are star counts, so a finished row keeps the last
    // tier's colour.
    imgDialog->color = tierColors[std::min(tiersClaimed, TIER_COUNT - 1)];
}

void AchivementModel::ShowProgress(int current, int max) {
    // The lower limit of 1 avoids a division by zero.
    percent->fillAmount = static_cast<float>(current) / static_cast<float>(std::max(max, 1));
    txtCurrent->SetText(Grouped(current));
    txtMax->SetText("/ " + Grouped(max));
}

void AchivementModel::ClickGetButton() {
    if (!success) {
        return;
    }
    // Copied now, because UpdateData puts the next tier's title on the row before the event is
    // sent.
    const std::string earned = GetTitle();
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY);
    // Switching it off first lets the effect play again on a second claim.
    effectTake->SetActive(false);
    effectTake->SetActive(true);
    // Stored before UpdateData, which reads this count to choose the next tier.
    AchievementCounts::TIERS_CLAIMED[index].Set(AchivermentManager::TiersClaimed(index) + 1);

    // From VIP 6 a tier worth 10 crystals pays 11.
    const int reward = crystal + (ItemManager::vip >= VIP_FOR_EXTRA_CRYSTAL ? 1 : 0);
    GoldInapp::Instance().UpdateCrystal(reward, CollectCrystal::Achievement);
    UIRewardAll::instance->ShowCrystal(reward);
    AchivementController::Instance().UpdateData();
    UIQuest::instance->CheckNotiAchievement();
    FBManager::PutEventFB("fb_mobile_achievement_unlocked", 1, {{"fb_description", earned}});
}

void AchivementController::OnCreate() {
    UpdateData();
    // What can be claimed comes first. Rows then keep their places, so none moves under a finger.
    int place = 0;
    // If rows 2 and 5 can be claimed, they move to places 0 and 1 in that order.
    for (const Ref<AchivementModel>& row : listAchivement) {
        if (row->success) {
            row->Object().SetSiblingIndex(place++);
        }
    }
}

void AchivementController::OnEnable() {
    AchivermentManager::UpdateData();
}

void AchivementController::UpdateData() {
    const AchivermentManager& manager = AchivermentManager::Instance();
    const auto perform = AchivermentManager::DataPerform();
    for (int k = 0; k < std::ssize(manager.GetIds()) / TIER_COUNT; ++k) {
        const int tier = AchivermentManager::TiersClaimed(k);
        const int line = k * TIER_COUNT + std::min(tier, TIER_COUNT - 1);
        const int target = manager.GetNumMax()[line];
        if (tier == TIER_COUNT) {
            listAchivement[k]->SetUpFull(manager.GetContent()[line], target);
            continue;
        }
        listAchivement[k]->SetUpData(k, manager.GetIds()[line], manager.GetGoldSuccess()[line],
                                     manager.GetContent()[line], perform[k], target, tier,
                                     AchivermentManager::IsReached(perform[k], target));
    }
}

// Set once, on the first frame; later claims do not change the mark from here.
void AchivementNotiController::OnFirstFrame() {
    noti->SetActive(AchivermentManager::Instance().HasClaimable());
}

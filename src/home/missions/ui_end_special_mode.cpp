/*
 * Fills the result dialog on its first frame from the mission held in ItemManager and the outcome
 * held in GameManager. A win is paid at that moment, without waiting for a button. The buttons
 * then hand over to UIGameplay, and the two that leave the mission first put the worn skins back.
 */
#include "home/missions/ui_end_special_mode.h"

#include "battle/flow/game_manager.h"
#include "battle/hud/time_controller.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/waves/spawn_enemy_bomb.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "engine/ui/button.h"
#include "home/missions/mission.h"
#include "kit/labels.h"
#include "kit/ship_portrait.h"
#include "rewards/panel/ui_reward_all.h"
#include "shop/analytics/analystic_manager.h"

void UIEndSpecialMode::OnFirstFrame() {
    btnHome->onClick.Add(*this, &UIEndSpecialMode::ClickHome);
    btnNext->onClick.Add(*this, &UIEndSpecialMode::ClickNext);
    btnReplay->onClick.Add(*this, &UIEndSpecialMode::ClickReplay);

    // These statics were set when the mission was started, and must still hold it here.
    const Mission mission{ItemManager::levelSpecial, ItemManager::isSpecialSkin};
    if (mission.withSkin && SpawnEnemyBomb::instance) {
        SpawnEnemyBomb::instance->StopAction();
    }
    txtMission->SetText(mission.Title());
    txtTime->SetText(std::to_string(GameManager::Instance()->timeController->timebonus));
    // Skin 0 stands for the plain ship.
    imgShip->sprite = ShipArt::Portrait(
        mission.number, mission.withSkin ? ItemManager::GetWornSkin(mission.number) : 0);
    if (GameManager::Instance()->isWinSpecialMode) {
        ShowWin(mission);
    } else {
        ShowLoss(mission);
    }
}

// The reward is read before the mission is marked cleared, or the first win would show and pay
// replay gold. For ship mission 4 that is one normal chest, and 330 gold from then on.
void UIEndSpecialMode::ShowWin(const Mission& mission) {
    const Reward reward = mission.NextReward();
    lightStar->SetActive(true);
    txtTitle->SetText(Tr("popup_victory"));
    imgAward->sprite = reward.Picture();
    txtAward->SetText(Mission::AmountText(reward));

    UIRewardAll::instance->ShowReward(reward);
    reward.Grant(
        {CollectGold::SpecialMode, CollectCrystal::SpecialMode, CollectChest::SpecialMode});
    // The win is reported and marked on the first clear only, and replays skip both.
    if (!mission.IsCleared()) {
        AnalysticManager::WinSpecial(mission.number);
        mission.MarkCleared();
    }
}

void UIEndSpecialMode::ShowLoss(const Mission& mission) {
    AnalysticManager::LoseSpecial(mission.number);
    lightDead->SetActive(true);
    Kit::SetVoice(*txtTitle, Voice::Alarm);
    txtTitle->SetText(Tr("txt_defeated"));
    imgShip->greyed = true;
    // A loss shows the picture of the first-clear prize with a zero, even if the mission was
    // cleared before.
    imgAward->sprite = mission.FirstClearReward().Picture();
    txtAward->SetText("0");
}

void UIEndSpecialMode::ClickHome() {
    Mission::RestoreWornSkins();
    UIGameplay::instance->ClickHome();
}

void UIEndSpecialMode::ClickNext() {
    Mission::RestoreWornSkins();
    UIGameplay::instance->ClickNextLevel();
}

// The worn skins are left alone, since the same mission is flown again.
void UIEndSpecialMode::ClickReplay() {
    UIGameplay::instance->ClickReplayLose();
}

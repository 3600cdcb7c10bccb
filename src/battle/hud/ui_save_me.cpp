/*
 * Runs the revive offer from the moment it appears until it is taken, skipped or hidden. Each time
 * it is enabled it fills in the prices and shows one way to revive at most. The revive buttons
 * lead to UIGameplay, which takes the payment and stops or resumes the countdown here when the
 * wallet falls short. Skipping goes on to the battle's result instead.
 */
#include "battle/hud/ui_save_me.h"

#include <algorithm>

#include "battle/endless/endless_level_generator.h"
#include "battle/flow/end_game_gold_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/waves/spawn_enemy_bomb.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/sound/sound_manager.h"
#include "core/time/count_down.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/ads/ads_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/wallet/gold_inapp.h"
#include "social/tournaments/tournament_handler.h"

namespace {

constexpr int LAST_LEVEL_WITH_FREE_REVIVE = 2;

int GoldPrice(const GameManager& battle) {
    // The tournament has to be tested before endless, because a tournament is endless too and
    // would otherwise get the milestone price.
    if (battle.GetGameMode() == GamePlayMode::Tournament) {
        return TournamentHandler::Instance().RequireGoldOrCrystal();
    }
    if (battle.endless) {
        return ReviveGold::EndlessReviveGold(EndlessLevelGenerator::GetSaveMileStone());
    }
    // The boss difficulty is lowered by one to match the campaign's, which starts at 0. A boss
    // difficulty of 1 is thus priced as 0.
    const int difficulty = battle.bossCampaign ? GameManager::difficultLevelBoss - 1
                                               : GameManager::difficultLevelCampaign;
    return ReviveGold::CampainReviveGold(GameManager::levelScene, difficulty);
}

}  // namespace

void UISaveMe::OnCreate() {
    instance = this;
}

void UISaveMe::OnEnable() {
    if (ItemManager::isSpecialSkin && SpawnEnemyBomb::instance) {
        SpawnEnemyBomb::instance->StopAction();
    }
    AnalysticManager::ShowSaveMe();
    // Prices come first, because ChooseOption compares the wallet with the GoldCost set here.
    ShowPrices();
    ShowOnly(ChooseOption());
}

// The listeners are added once, not at each showing, so one tap gives one call.
// UIGameplay::instance must exist by now.
void UISaveMe::OnFirstFrame() {
    UIGameplay& screen = *UIGameplay::instance;
    btnRelifeFree->onClick.Add(screen, &UIGameplay::ClickRelifeFree);
    btnRelifeGold->onClick.Add(screen, &UIGameplay::ClickRelifeGold);
    btnRelifeCrystal->onClick.Add(screen, &UIGameplay::ClickRelifeCrystal);
    btnRelifeVideo->onClick.Add(screen, &UIGameplay::ClickRelifeVideo);
    btnSkip->onClick.Add(*this, &UISaveMe::ClickSkip);
}

void UISaveMe::ShowPrices() {
    const GameManager& battle = *GameManager::Instance();
    // Zero means that no price has been worked out yet. Once set, it is kept for later showings.
    if (GoldCost == 0) {
        GoldCost = GoldPrice(battle);
    }
    const int boss = battle.dieByBossCampaign;
    if (boss == 0) {
        txtGold->SetText(Grouped(GoldCost));
        return;
    }
    txtResurrect->SetText(Tr("txt_saveme_boss_campaign"));
    txtCrystal->SetText(std::to_string(UIGameplay::reviveCrystalBoss(boss)));
    txtGold->SetText(Grouped(UIGameplay::reviveGoldBoss(boss)));
    Log::Info("DieByBossCampaign:{}", boss);
}

// The first option that fits wins: free, then video, then crystals, then gold. The free one needs
// a progress of level 2 at most and no revive in this attempt. If none fits the result is null,
// and ShowOnly then hides all four buttons.
Ref<Button> UISaveMe::ChooseOption() const {
    if (!GameManager::relifeInlevel && Progress::LEVEL.Get() <= LAST_LEVEL_WITH_FREE_REVIVE) {
        return btnRelifeFree;
    }
    if (AdsManager::Instance().RewardIsReady()) {
        return btnRelifeVideo;
    }
    const GoldInapp& wallet = GoldInapp::Instance();
    if (wallet.CheckCrystal(UIGameplay::instance->CtystalRelifeCost())) {
        return btnRelifeCrystal;
    }
    return wallet.CheckGold(GoldCost) ? btnRelifeGold : nullptr;
}

void UISaveMe::ShowOnly(const Ref<Button>& option) {
    for (const auto& button : {btnRelifeFree, btnRelifeGold, btnRelifeCrystal, btnRelifeVideo}) {
        button->Object().SetActive(button == option);
    }
}

void UISaveMe::ClickSkip() {
    Time::SetScale(1);
    PlayClick();
    // The offer is hidden before the result is shown, so OnDisable has already stopped the
    // countdown by then.
    Object().SetActive(false);
    GameManager& battle = *GameManager::Instance();
    if (battle.endless) {
        battle.ShowEndLess();
    } else {
        battle.ShowLose();
    }
}

// The number and the ring keep time separately, so both must be stopped and resumed together to
// stay in step.
void UISaveMe::StopCountDown() {
    countDownNumber->PauseCount();
    isActiveAround = false;
}

void UISaveMe::ResumeCountDown() {
    countDownNumber->ResumeCount();
    isActiveAround = true;
}

void UISaveMe::OnFrame() {
    if (isActiveAround) {
        timeRun -= Time::Delta();
        // The ring shows the share of time left: 2 seconds of 5 fill 0.4 of it. The lower bound
        // keeps a late frame from making it negative.
        imgAround->fillAmount = std::max(timeRun / totalSecond, 0.0f);
    }
}

void UISaveMe::OnDisable() {
    // Time is global and must run again even when the scene is being torn down. The widgets below
    // may already be gone at that point, so the rest is skipped.
    Time::SetScale(1);
    if (Scenes::IsTearingDown()) {
        return;
    }
    StopCountDown();
    imgAround->fillAmount = 1;
    ShowOnly(nullptr);
}

/*
 * Gives the result dialogs their common steps: dark background, music, gold animation, back key,
 * and the readings of wave and time. GoldResultDialog adds the total that doubles before the
 * player's eyes: ShowGoldTotal writes half and schedules AutoDoubleGold, which hands the count to
 * GoldDoubleView. Closing undoes this in reverse, first cancelling the schedule and then hiding
 * the body and the background.
 */
#include "battle/results/result_dialog.h"

#include "battle/flow/game_manager.h"
#include "battle/hud/time_controller.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/results/gold_double_view.h"
#include "battle/waves/level_manager.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/text.h"
#include "home/screen/event_back_button.h"
#include "rewards/panel/ui_reward_all.h"

namespace {

// Long enough for a third figure on the sheet to finish its own count, at 0.45 + 0.55 = 1 second,
// so the doubling starts from a settled total.
constexpr float DOUBLING_DELAY_SECONDS = 2;
constexpr int LAST_LEVEL_WITHOUT_OFFER = 3;

}  // namespace

void ResultDialog::OnDisable() {
    // During teardown the screen and its objects may be going too, so they are left alone.
    if (!Scenes::IsTearingDown()) {
        UIGameplay::instance->bgDark->SetActive(false);
        ui->SetActive(false);
    }
}

void ResultDialog::ShowDarkBackground() {
    UIGameplay::instance->bgDark->SetActive(true);
}

void ResultDialog::PlayResultMusic(bool won) {
    SoundManager::Instance().PlayMusic(won ? GAMESTATE::MUSIC_VICTORY2 : GAMESTATE::MUSIC_DEFEAT,
                                       false);
}

void ResultDialog::PlayGoldAnimation() {
    // The reward panel is optional; without it the result opens with no animation.
    if (UIRewardAll::instance) {
        UIRewardAll::instance->ShowOnlyAnim(TypeRewardAll::GOLD);
    }
}

void ResultDialog::ArmBackKey() {
    EventBackButton::Instance().endGameSuccess = true;
}

Sequence ResultDialog::ArmBackKeyAfter(float seconds) {
    co_await Seconds(seconds);
    ArmBackKey();
}

// Without a level manager the wave is 0, so callers need no check of their own.
int ResultDialog::WaveReached() {
    const LevelManager* waves = LevelManager::Existing();
    return waves ? waves->GetWave() : 0;
}

int ResultDialog::BattleSeconds() {
    return GameManager::Instance()->timeController->timebonus;
}

// With 500 gold, 120 of it from bosses, this gives 380. If the boss gold is not below the total,
// the total comes back unsplit, so the result does not turn negative.
int GoldResultDialog::GoldFromWaves() {
    const int gold = GameManager::goldMake;
    return gold > GameManager::goldBossMake ? gold - GameManager::goldBossMake : gold;
}

void GoldResultDialog::OfferDoubleGoldIfDue() {
    if (Progress::LEVEL.Get() > LAST_LEVEL_WITHOUT_OFFER ||
        GameManager::difficultLevelCampaign != 0) {
        UIGameplay::instance->uiDoubleGold->Show();
    }
}

// The battle's gold already holds the doubled sum. For 1000, the purchase shows 500 now and counts
// to 1000 later; without it, or when `mayDouble` is false, 1000 stands at once.
void GoldResultDialog::ShowGoldTotal(bool mayDouble) {
    const bool doubles = mayDouble && Purchases::DOUBLE_BATTLE_GOLD.Get();
    txtTotalGold->SetText(Grouped(doubles ? GameManager::goldMake / 2 : GameManager::goldMake));
    if (doubles) {
        Schedule("AutoDoubleGold", DOUBLING_DELAY_SECONDS, [this] { AutoDoubleGold(); });
    }
}

void GoldResultDialog::AutoDoubleGold() {
    GoldDoubleView::Instance().AutoRunDouble();
}

void GoldResultDialog::OnDisable() {
    // The name must match the one given to Schedule. A doubling left pending would run after the
    // dialog has closed.
    CancelScheduled("AutoDoubleGold");
    ResultDialog::OnDisable();
}

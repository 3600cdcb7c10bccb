/*
 * Bridges a revive and the return to play. Showing counts towards the daily quest and sets the
 * pause flag; resuming restores time, brings the ship back and hides the popup, and the flag is
 * cleared on destruction.
 */
#include "battle/hud/dialog_pause_ads.h"

#include "battle/flow/game_manager.h"
#include "battle/waves/spawn_enemy_bomb.h"
#include "core/inventory/item_manager.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "rewards/quests/daily_quest_manager.h"

void DialogPauseAds::Show() {
    DailyQuestManager::UpdateData(1, TypeDailyQuest::BOSS, IDDailyQuest::REVIVE_5_TIME);
    GAMESTATE::isPauseAds = true;
    BasePopup::Show();
}

void DialogPauseAds::OnFirstFrame() {
    btnResume->onClick.Add(*this, &DialogPauseAds::ClickResume);
}

void DialogPauseAds::ClickResume() {
    // The back key can come again while the popup is hiding.
    if (!IsShowed()) {
        return;
    }
    PlayClick();
    ItemManager::isPause = false;
    Time::SetScale(1);
    // Time runs again even when there is no battle; only the ship's return depends on one.
    if (const Ref<GameManager> battle = GameManager::Instance()) {
        battle->Relife();
    }
    if (ItemManager::isSpecialSkin && SpawnEnemyBomb::instance) {
        SpawnEnemyBomb::instance->StartAction();
    }
    Hide();
}

// A newer popup may already be showing when this one is destroyed, and clearing the flag then
// would take it from that one.
void DialogPauseAds::OnDestroy() {
    const DialogPauseAds* newer = Existing();
    if (!newer || newer == this || !newer->IsShowed()) {
        GAMESTATE::isPauseAds = false;
    }
}

/*
 * Halts a running battle behind a popup and offers the way back to play or out to the menu.
 * PauseActive stops time before it shows the popup, while Show alone leaves time running. Resume
 * and the menu button each lift the pause again, so a new way out has to do the same. The sound
 * and music icons are redrawn from the stored preferences after each change.
 */
#include "battle/hud/ui_pause.h"

#include "battle/flow/game_manager.h"
#include "battle/hud/battle_exit.h"
#include "core/inventory/item_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "social/tournaments/tournament_handler.h"

void UIPause::OnFirstFrame() {
    btnResume->onClick.Add(*this, &UIPause::ClickResume);
    btnMenu->onClick.Add(*this, &UIPause::ClickMenu);
    btnSound->onClick.Add(*this, &UIPause::ClickSound);
    btnMusic->onClick.Add(*this, &UIPause::ClickMusic);
    ShowSwitches();
}

void UIPause::Show() {
    BasePopup::Show();
}

void UIPause::PauseActive() {
    if (GameManager::state == GameManager::State::Playing) {
        BattleExit::SetPaused(true);
        Show();
    }
}

void UIPause::ClickResume() {
    PlayClick();
    BattleExit::SetPaused(false);
    Hide();
}

void UIPause::ClickMenu() {
    PlayClick();
    BattleExit::DropBoosters();
    BattleExit::SetPaused(false);
    // These are statics and outlive the scene, so they are cleared here or they would reach the
    // next battle.
    ItemManager::isInvi = false;
    ItemManager::shipTryNow = 0;
    ItemManager::skinTryNow = 0;
    ItemManager::miniShipTryNow = 0;
    ItemManager::EnableSkinSuperLeague();
    GameManager::difficultLevelCampaign = 0;
    if (endless && bossLevel) {
        TournamentHandler::Instance().UpdateOnlyTournamentDetail();
    }
    Hide();
    // The manager may be absent, in which case the player goes to the home scene.
    const Ref<GameManager> battle = GameManager::Instance();
    Scenes::Load(battle && battle->isBossWorld ? "BossWorldLoopy" : "Home");
}

void UIPause::ClickSound() {
    // Any value but 1 counts as off and is switched to 1. The click comes after the switch, so it
    // is played under the new setting.
    SoundManager::Instance().SetSoundPref(SoundManager::GetSoundPref() == 1 ? 0 : 1);
    ShowSwitches();
    PlayClick();
}

void UIPause::ClickMusic() {
    PlayClick();
    SoundManager::Instance().SetMusicPref(SoundManager::GetMusicPref() == 1 ? 0 : 1);
    ShowSwitches();
}

void UIPause::ClickQuit() {
    PlayClick();
    BattleExit::QuitGame();
}

void UIPause::ShowSwitches() {
    imgSound->sprite = SoundManager::GetSoundPref() == 1 ? sprEnable : sprDisable;
    imgMusic->sprite = SoundManager::GetMusicPref() == 1 ? sprEnable : sprDisable;
}

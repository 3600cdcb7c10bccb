/*
 * Pausing and leaving work by writing static flags of ItemManager and GameManager, along with the
 * clock and the listener's volume. The ways out build on DropBoosters, which leaves clock and
 * sound alone.
 */
#include "battle/hud/battle_exit.h"

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "social/tournaments/tournament_handler.h"

void BattleExit::SetPaused(bool paused) {
    // Scale 0 is also what the back key reads as paused.
    Time::SetScale(paused ? 0 : 1);
    ItemManager::isPause = paused;
    Audio::SetListenerVolume(paused ? 0 : 1);
}

void BattleExit::DropBoosters() {
    ItemManager::life = false;
    ItemManager::powerUp = false;
    ItemManager::superPower = false;
    ItemManager::activeBoom = false;
    ItemManager::activeInvi = false;
    ItemManager::isPause = false;
}

void BattleExit::ClearBoosters() {
    DropBoosters();
    Audio::SetListenerVolume(1);
}

void BattleExit::GoHomeDirectly(bool fromTournament) {
    ClearBoosters();
    // Static, so it would otherwise carry over into the next battle.
    GameManager::difficultLevelCampaign = 0;
    if (fromTournament) {
        TournamentHandler::Instance().UpdateOnlyTournamentDetail();
    }
    Scenes::Load("Home");
}

void BattleExit::QuitGame() {
    DropBoosters();
    ItemManager::startShip = 0;
    GameManager::difficultLevelCampaign = 0;
    Device::RequestQuit();
}

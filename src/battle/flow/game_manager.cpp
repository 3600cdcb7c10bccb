#include "battle/flow/game_manager.h"

// PENDING
void GameManager::OnCreate() {
    current = this;
}

GamePlayMode GameManager::GetGameMode() const {
    if (fourPvP || multiPlayer) {
        return GamePlayMode::PVP;
    }
    if (bossCampaign) {
        return GamePlayMode::BossCampaign;
    }
    if (isEvent) {
        return GamePlayMode::Event;
    }
    if (isTournament) {
        return GamePlayMode::Tournament;
    }
    if (isBossWorld) {
        return GamePlayMode::BossWorld;
    }
    return endless ? GamePlayMode::Endless : GamePlayMode::Campaign;
}

// PENDING
int GameManager::GetLevelBullPlayer() const {
    return 1;
}

// PENDING
void GameManager::InitSpawn() {}

// PENDING
void GameManager::LoadLevel() {}

// PENDING
void GameManager::CheckAvaiableMini() {}

// PENDING
void GameManager::HideHand() {}

// PENDING
void GameManager::UpdateSaveEndlessState() {}

// PENDING
void GameManager::SaveEndless() {}

// PENDING
void GameManager::SaveLife() {}

// PENDING
void GameManager::LoseLife() {}

// PENDING
void GameManager::GameOver() {}

// PENDING
void GameManager::Relife() {}

// PENDING
void GameManager::Win() {}

// PENDING
void GameManager::ShowWin() {}

// PENDING
void GameManager::ShowLose() {}

// PENDING
void GameManager::ShowEndLess() {}

// PENDING
void GameManager::ShowEndLessStageWin() {}

// PENDING
void GameManager::OutOfTime() {}

// PENDING
void GameManager::ShowOutOfTime() {}

// PENDING
void GameManager::RewardGold(bool) {}

// PENDING
void GameManager::RewardGoldEndless() {}

// PENDING
void GameManager::DropCrystal() {}

// PENDING
bool GameManager::CheckDropCrystal() {
    return false;
}

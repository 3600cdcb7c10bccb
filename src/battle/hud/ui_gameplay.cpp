#include "battle/hud/ui_gameplay.h"

// PENDING
void UIGameplay::OnCreate() {
    instance = this;
}

// PENDING
void UIGameplay::PlayMusicBackground() {}

// PENDING
void UIGameplay::ShowUiObj() {}

// PENDING
void UIGameplay::HideUiObj() {}

// PENDING
void UIGameplay::BoxEnable() {}

// PENDING
void UIGameplay::ClickPause() {}

// PENDING
void UIGameplay::ClickHome() {}

// PENDING
void UIGameplay::ClickHomeWin() {}

// PENDING
void UIGameplay::ClickHomeLose() {}

// PENDING
void UIGameplay::ClickHomeTournament() {}

// PENDING
void UIGameplay::ClickReplay() {}

// PENDING
void UIGameplay::ClickReplayWin() {}

// PENDING
void UIGameplay::ClickReplayLose() {}

// PENDING
void UIGameplay::ClickNextLevel() {}

// PENDING
void UIGameplay::ClickUpgrade() {}

// PENDING
void UIGameplay::ClickRefind() {}

// PENDING
void UIGameplay::ClickHelp() {}

// PENDING
void UIGameplay::CheckGoldOrCrystal(bool) {}

// PENDING
void UIGameplay::EndReplay() {}

// PENDING
void UIGameplay::LoadHomeOrEvent() {}

// PENDING
void UIGameplay::CheckShowInapp(int) {}

// PENDING
void UIGameplay::CheckClickClose(int) {}

// PENDING
void UIGameplay::CheckShowAd(Action) {}

// PENDING
void UIGameplay::CheckShowAdClickHome() {}

// PENDING
void UIGameplay::ShowSaveMe() {}

// PENDING
void UIGameplay::HideSaveMe() {}

// PENDING
int UIGameplay::CtystalRelifeCost() const {
    return 0;
}

// PENDING
void UIGameplay::ClickRelifeFree() {}

// PENDING
void UIGameplay::ClickRelifeGold() {}

// PENDING
void UIGameplay::ClickRelifeCrystal() {}

// PENDING
void UIGameplay::ClickRelifeVideo() {}

// PENDING
Sequence UIGameplay::RelifeDone() {
    co_return;
}

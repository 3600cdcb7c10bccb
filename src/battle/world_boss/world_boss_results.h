// The dialogs that end a turn against the world boss. Each adds the turn's damage to the player's
// total and sets the clock for the next free turn going.
#pragma once

#include <optional>

#include "battle/results/result_dialog.h"
#include "battle/world_boss/world_boss_config.h"

class Button;

class WorldBossResult : public ResultDialog {
public:
    Ref<Text> txtTime;
    Ref<Text> txtTotalDame;
    Ref<Button> Home;

    /// To the lobby, or without a network to the home screen.
    void HomeBossWorld();

    void OnCreate() override;

protected:
    /// Shows the turn's time and damage, and moves the damage into the stored total.
    void SettleTurn();

private:
    void ShowTotalDame();
    void ShowTotalTime();
};

/// The ship was destroyed.
class UiLoseBossWorld final : public WorldBossResult {
public:
    void OnFirstFrame() override;

private:
    Sequence WaitShowUi();
};

/// The boss was destroyed, or the turn's time ran out.
class UiWinBossWorld final : public WorldBossResult {
public:
    // TODO(social): send it to the cloud database.
    /// Only for a player who has an id.
    std::optional<WorldBossUser> turnResult;

    void OnFirstFrame() override;
};

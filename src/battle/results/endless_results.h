// The three ways in which an endless run ends: by death, by reaching its milestone, and by death in
// a tournament. Only the milestone grants anything here; the battle has paid the run's gold.
#pragma once

#include <array>

#include "battle/results/result_dialog.h"

class Button;

class DialogEndless final : public GoldResultDialog {
public:
    Ref<Text> txtWave;
    Ref<Text> txtGold;
    Ref<Text> txtBossGold;

    void OnEnable() override;
};

class UIEndlessWin final : public GoldResultDialog {
public:
    static constexpr int REWARD_KINDS = 4;

    Ref<Button> claimBtn;
    /// Both by `EndlessRewardType`.
    std::array<Ref<SceneObject>, REWARD_KINDS> groupReward;
    std::array<Ref<Text>, REWARD_KINDS> rewardQualityTexts;
    Ref<Text> goldWave;
    Ref<Text> goldBoss;

    void OnNextClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

class DialogEndTour final : public ResultDialog {
public:
    Ref<Text> txtWave;
    Ref<Text> txtTime;
    Ref<Text> txtHighWave;

    void OnEnable() override;

private:
    void ShowHighScore(int wave);
};

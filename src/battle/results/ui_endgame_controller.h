// The campaign's result, won or lost. The battle has already paid the gold: this shows it, counts
// the victory, and decides whether a ship is recommended or an advertisement follows.
#pragma once

#include "battle/results/result_dialog.h"

class UIEndgameController final : public GoldResultDialog {
public:
    bool isWin = false;

    Ref<Text> txtLevel;
    Ref<Text> txtMode;
    Ref<Text> txtTime;
    Ref<Text> txtGold;
    Ref<Text> txtGoldBoss;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void ShowTime();
    void ShowGold();
    void ShowGoldBossKill();
    void DeactiveAll();
    static void CountVictory();
    Sequence WaitShowUI();
};

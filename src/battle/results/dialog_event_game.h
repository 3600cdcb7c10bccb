// The result of an event level, which pays the event's coins. A win adds the level's bonus, until
// the whole event has been passed.
#pragma once

#include "battle/results/result_dialog.h"

class DialogEventGAme final : public ResultDialog {
public:
    bool isWin = false;

    Ref<Text> time;
    Ref<Text> eventCoin;
    Ref<Text> bonus;
    Ref<Text> total;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void ShowGoldBossKill();
    void ShowGoldTotal();
};

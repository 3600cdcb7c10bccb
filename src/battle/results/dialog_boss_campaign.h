// The result of a fight in boss mode. A win pays here, not in the battle: full gold and a star for
// a difficulty not yet cleared, a tenth of the gold otherwise.
#pragma once

#include "battle/results/result_dialog.h"

class DialogBossCampaign final : public ResultDialog {
public:
    bool isWin = false;

    Ref<Text> time;
    Ref<Text> gold;

    /// For a first clear of the boss at that campaign level, at difficulty 1 to 3.
    static int FullGold(int level, int difficulty);

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void ShowGold();
};

/*
 * Fills the endless panel from the saved milestone. Points and the completion banner are updated
 * in either case, but once every milestone is reached the bar and the button are hidden and the
 * rest is skipped, since there is no next stage to describe.
 */
#include "home/modes/ui_endless_manager.h"

#include "battle/endless/endless_level_generator.h"
#include "core/localization/tr.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void UIEndlessManager::CheckProgress() {
    // Smaller amounts are counts of things, and get an "x".
    constexpr int SMALLEST_SUM = 1000;
    using Stages = EndlessLevelGenerator;
    const int stage = Stages::GetSaveMileStone();
    endlessPoint->SetText(
        fmt::format("{}: {}", Tr("txt_endless_points"), Stages::GetTotalPoints(stage)));
    endlessComplete->SetActive(Stages::IsReachAllMileStone());
    if (Stages::IsReachAllMileStone()) {
        progress->Object().Parent()->SetActive(false);
        stateButtonText->Object().Parent()->SetActive(false);
        return;
    }

    progress->fillAmount = Stages::GetStageProgress(stage);
    startPoint->SetText("0");
    targetPoint->SetText(Grouped(Stages::GetTargetMileStone(stage)));
    stateButtonText->SetText(fmt::format("{} {}", Tr("msg_stage"), stage));
    // Stages are counted from 1 and rewards from 0, so stage 1 asks for reward 0.
    const EndlessRewardInfo reward = Stages::GetRewardInfo(stage - 1);
    for (int kind = 0; kind < std::ssize(groupReward); ++kind) {
        groupReward[kind]->SetActive(kind == static_cast<int>(reward.type));
        // A quantity of 5 reads "x5", while 1000 is already a sum and gets no "x".
        rewardQualityTexts[kind]->SetText((reward.quality < SMALLEST_SUM ? "x" : "") +
                                          Grouped(reward.quality));
    }
}

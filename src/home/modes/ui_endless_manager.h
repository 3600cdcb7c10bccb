// The endless mode's panel: the stage that is next, how far the player has got, and its reward.
#pragma once

#include <array>

#include "engine/scene/component.h"

class Image;
class Text;

class UIEndlessManager final : public Component {
public:
    /// Its parent, and that of `stateButtonText`, go once every stage is cleared.
    Ref<Image> progress;
    Ref<Text> startPoint;
    Ref<Text> targetPoint;
    Ref<Text> endlessPoint;
    Ref<Text> stateButtonText;
    /// By `EndlessRewardType`.
    std::array<Ref<SceneObject>, 4> groupReward;
    std::array<Ref<Text>, 4> rewardQualityTexts;
    Ref<SceneObject> endlessComplete;

    void CheckProgress();

    void OnFirstFrame() override { CheckProgress(); }
};

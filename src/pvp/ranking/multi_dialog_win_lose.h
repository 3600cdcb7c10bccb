// The result of a match as its dialog shows it: the wave reached, the match's length, the pot,
// the rank points won or lost and the new total. It also keeps the win and play counters.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/sequence.h"

class ImageChange;
class Text;

class MultiDialogWinLose final : public Component {
public:
    /// The after-match buttons, hidden when the next step is already agreed.
    Ref<SceneObject> normalGroup;
    Ref<Text> totalPoint;
    Ref<Text> wave;
    /// The match's length in seconds.
    Ref<Text> gold;
    Ref<Text> award;
    Ref<Text> bonusPoint;
    /// Picture 0 is the crystal, 1 the coin.
    Ref<ImageChange> awardIcon;
    bool isWin = false;

    void OnFirstFrame() override;
    void OnDisable() override;

private:
    Sequence AllowBackLater();
};

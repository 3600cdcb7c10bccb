// The result of a match as its dialog shows it: the wave reached, the match's length, the pot,
// the rank points won or lost, the new total, and what decided it. It also keeps the win and play
// counters.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/sequence.h"

class Button;
class ImageChange;
class Text;

class MultiDialogWinLose final : public Component {
public:
    /// The after-match buttons, hidden when the next step is already agreed.
    Ref<SceneObject> normalGroup;
    /// Not offered once the others have left: there is nobody to play again.
    Ref<SceneObject> rematch;
    /// What decided the match.
    Ref<Text> cause;
    Ref<Text> totalPoint;
    Ref<Text> wave;
    /// The match's length in seconds.
    Ref<Text> gold;
    Ref<Text> award;
    Ref<Text> bonusPoint;
    /// Picture 0 is the crystal, 1 the coin.
    Ref<ImageChange> awardIcon;
    /// Shares a picture of the result with the game's page; the win dialog has one.
    Ref<Button> btnShareWin;
    bool isWin = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void ShareWin();

private:
    Sequence AllowBackLater();
};

// The one-time chest of each boss in the boss chooser. It can be claimed once the boss has been
// beaten for a star.
#pragma once

#include <array>

#include "engine/scene/component.h"

class Button;
class Text;

enum class TypeRewardBoss { GOLD = 1, CRYSTAL, NORMAL, EPIC };

class UIRewardBoss : public Component {
public:
    /// Adds the chest, a strip of 420 x 132, for the caller to place.
    static UIRewardBoss& Build(SceneObject& parent);

    /// All that shows; the chooser hides it for a chest that has been claimed.
    Ref<SceneObject> objReward;
    /// In the order of `TypeRewardBoss`. Each text's parent also holds its icon.
    std::array<Ref<Text>, 4> amounts;
    Ref<Button> btnClaimReward;

    /// Shows a chest that has not been claimed, given the boss's stars. `indexBoss` is the number
    /// in the chest's stored key, which for the 18th boss is 1000.
    void CheckRewardBoss(int indexBoss, int starBoss);
    /// Claims the chest that is shown.
    void ClickClaimReward();

private:
    /// An entry of the table of chests, or -1.
    int shownChest = -1;
};

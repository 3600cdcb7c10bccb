// Shows the player's VIP level on another screen: as a badge that follows the level, or by
// uncovering the perks that the level has reached.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class ImageChange;

class VipShow final : public Component {
public:
    /// A badge rather than a panel of perks.
    bool isLocalVip = false;
    /// One sprite for each level.
    Ref<ImageChange> showVip;
    Ref<SceneObject> contentV1;
    Ref<SceneObject> contentV4;
    std::vector<Ref<SceneObject>> contentV9;

    void OnCreate() override;
    void OnFrame() override;

private:
    /// The level that the badge shows.
    int x = -1;
};

// The lobby's banner for the world boss's lucky player. Each lucky player is announced once, or,
// when it is this player, rewarded once.
#pragma once

#include "engine/scene/component.h"

class Text;

class notification final : public Component {
public:
    /// The banner about someone else.
    Ref<SceneObject> Notification;
    Ref<Text> txtNotification;
    /// The panel that congratulates this player.
    Ref<SceneObject> MyReward;

    void Ok();
    void CloseNoti();

    void OnFirstFrame() override { CheckIsUserLucky(); }

private:
    void CheckIsUserLucky();
};

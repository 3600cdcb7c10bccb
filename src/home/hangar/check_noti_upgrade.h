// Puts a dot on a way into the hangar when the player can afford something there. A new ship is
// announced on every visit, an upgrade only once a run.
#pragma once

#include "engine/scene/component.h"

class CheckNotiUpgrade final : public Component {
public:
    /// Gives a button the dot and the component.
    static CheckNotiUpgrade& AddTo(SceneObject& button, bool onHomeScreen);

    static bool CheckNotiUnlock();
    static bool CheckNotiUpgradeLv();

    bool isHome = false;
    Ref<SceneObject> notiUnlock;
    Ref<SceneObject> notiUpgrade;

    void OnFirstFrame() override;
};

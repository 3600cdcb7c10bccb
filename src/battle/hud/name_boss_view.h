// Announces a boss by name as it arrives, and remembers which boss that was.
#pragma once

#include "core/singletons/singleton.h"
#include "engine/motion/tween.h"

class Text;

class NameBossView final : public Singleton<NameBossView> {
public:
    static constexpr float SHOW_SECONDS = 4;

    /// Waits off to the side, and slides in over the banner.
    Ref<Text> nameBoss;
    Ref<SceneObject> banner;

    /// The latest boss's tier, 1 to 3, and its number.
    int typeBossNow = 0;
    int levelBossNow = 0;

    void Show(int index, int type);
    void EndShow();

    void OnCreate() override;

private:
    Vector2 savePos;
    Tween slide;
};

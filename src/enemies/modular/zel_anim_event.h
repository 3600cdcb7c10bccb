// Carries out the events of a boss's clips: firing guns, ending shot cycles, switching objects and
// following the ship sideways. It sits beside the animator. A name or path that leads nowhere does
// nothing, and so do the events for a modular boss when it has no `owner`.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class VornBaseShot;
class VornShotCtrl;
class ZelBossController;

class ZelAnimEvent final : public Component {
public:
    Ref<ZelBossController> owner;
    /// The fewest and the most shot cycles between two switches of shot.
    std::array<int, 2> idleRange{1, 2};
    /// What the events call by object name.
    std::vector<Ref<VornBaseShot>> baseShots;
    std::vector<Ref<VornShotCtrl>> shotCtrls;
    /// What follows the ship sideways, and how fast.
    Ref<SceneObject> bossTrackXTarget;
    float trackXSpeed = 2;

    static bool Handles(std::string_view eventName);

    /// The battle is on and the boss is not jumping.
    bool MayFire() const;
    void OnFireShot(VornBaseShot* shot) const;
    /// Null when there is none at that path.
    VornBaseShot* GetShot(const std::string& path);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAnimationEvent(const AnimationEvent& event) override;

private:
    friend struct AnimEventHandlers;

    SceneObject* GetObject(const std::string& path);
    void OnBossTrackXReturn(float duration);
    void Track();
    void ReleaseHold();

    std::map<std::string, Ref<SceneObject>> objectCache;
    std::map<std::string, Ref<VornBaseShot>> dicBaseShots;
    std::map<std::string, Ref<VornShotCtrl>> dicShotCtrls;

    /// Where the target is held; the origin means not held.
    Vector2 trackXPos{0, 0};
    float trackXDur = -1;
    float currentTime = 0;
    bool isTrackXReturning = false;
};

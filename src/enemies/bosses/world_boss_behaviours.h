// The habits of the two world bosses. Nobody kills one in a single turn, so they grow fiercer with
// the clock rather than with their wounds.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class TimeController;

/// Sends one of three minions diving down the screen, and then back up out of sight.
class BossWorldCup final : public Component {
public:
    /// Before a dive, from its start to the return, and after that.
    float timeDelayAtt = 0;
    float timeDurationAtt = 0;
    float timeNextAtt = 0;
    std::array<Ref<SceneObject>, 3> miniBoss;
    /// May be absent: for each minion, what is shown while it waits to dive.
    std::array<Ref<SceneObject>, 3> laneWarnings;

    static constexpr float WAITING_Y = 9.8f;

    void OnFirstFrame() override { Start(Cycle()); }

private:
    Sequence Cycle();
};

/// Changes guns, and the animator's "State" from 0 to 2, after 60 and 150 seconds of play.
class BossWorldGunController final : public Component {
public:
    enum class GunBossWorld { Noting, State1, State2, State3 };

    Ref<SceneObject> Gun1;
    std::vector<Ref<SceneObject>> Gun2;
    std::vector<Ref<SceneObject>> Gun3;
    /// The battle's own when absent.
    Ref<TimeController> timeController;

    void OnFrame() override;

private:
    GunBossWorld GunState = GunBossWorld::Noting;
};

/// Changes guns after a minute, and from then on fires a laser, which must switch itself off.
class BossWorldGunController1 final : public Component {
public:
    Ref<SceneObject> Gun1;
    std::vector<Ref<SceneObject>> Gun2;
    Ref<SceneObject> Lazer;

    void OnFirstFrame() override;

private:
    Sequence LaserCycle();
};

/// The world boss's place on the home screen. It has nothing to show there.
class BossWorldHomeController final : public Component {
public:
    static inline Ref<BossWorldHomeController> instance;

    void AddActionBtn() {}
    void OnError(std::string_view /*error*/) {}

    void OnCreate() override { instance = this; }
};

// Keeps every tween's clock and runs them oldest first, which is why the newest write wins.
// Game code reaches it through `Tween`.
#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/motion/tween_effect.h"

template <class... Arguments>
struct TweenCallback {
    Ref<Referable> owner;
    std::function<void(Arguments...)> call;
};

struct TweenState {
    struct Timing {
        float seconds = 0;
        float delay = 0;
        int loops = 1;
        LoopKind loopKind = LoopKind::Restart;
        Ease ease = Ease::OutQuad;
        bool realTime = false;
        bool paused = false;
        bool begun = false;
        double elapsed = 0;
        int passesDone = 0;
        int waypointsReached = 0;
        std::int64_t madeInFrame = 0;
    };

    struct Callbacks {
        TweenCallback<> complete;
        TweenCallback<> update;
        TweenCallback<> loop;
        TweenCallback<int> waypoint;
    };

    /// Null once the tween has ended.
    SceneObject* target = nullptr;
    std::uint64_t id = 0;
    int index = 0;
    int nextOfTarget = -1;
    Timing timing;
    TweenEffect effect;
    Callbacks callbacks;
};

class TweenRunner {
public:
    static Tween Add(SceneObject& target, float seconds, const TweenEffect::Aim& aim);
    /// Null when the tween has ended.
    static TweenState* Find(Tween tween);
    /// Oldest first.
    static std::vector<Tween> AllOf(const SceneObject& target);
    static TweenState* NewestOf(const SceneObject& target);

    static void Kill(TweenState& state);
    /// Lands on the end value and runs the completion.
    static void Finish(TweenState& state);

    static void AdvanceAll();

private:
    static void Advance(TweenState& state);
};

/*
 * Holds the states of the tweens and moves them on with each AdvanceAll. `order` keeps them by
 * age, while each target links its own from newest to oldest through firstTween and nextOfTarget.
 * Advance turns a clock into a pass and a share of it, Show eases and applies that, and Finish
 * lands the last pass. Kill only unlinks a state and clears its target; SweepEnded releases the
 * slot at the start of the next AdvanceAll.
 */
#include "engine/motion/tween_runner.h"

#include <algorithm>

#include "engine/scene/immortal.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/slab.h"
#include "engine/scene/time.h"

namespace {

constexpr int NONE = -1;
// Summed frame times can fall a hair short of the end of a pass. With this, 0.999995 of a 1 second
// pass counts as done instead of costing another frame.
constexpr double TOLERANCE_SECONDS = 1e-5;

struct Tables {
    Slab<TweenState> states;
    /// Ended tweens stay until the next sweep, so a callback may safely end its own tween.
    std::vector<int> order;
    std::uint64_t lastId = 0;
};

Immortal<Tables> tables;

template <class... Arguments>
void Notify(const TweenCallback<Arguments...>& callback, Arguments... arguments) {
    if (callback.call && callback.owner) {
        Contained("tween callback", callback.owner.Get(), [&] { callback.call(arguments...); });
    }
}

void ReportWaypoints(TweenState& state, float progress) {
    if (state.effect.aim.kind != TweenEffect::Kind::Path || !state.callbacks.waypoint.call) {
        return;
    }
    const int reached = state.effect.route.PointsReached(progress);
    // A callback may end the tween, so the target is tested each time. Going from 1 to 3 points
    // reached reports indices 1 and 2, and an ease that swings back reports none twice in a pass.
    while (state.target && state.timing.waypointsReached < reached) {
        Notify(state.callbacks.waypoint, state.timing.waypointsReached++);
    }
}

/// Shows the moment `share` of the way through the given pass.
void Show(TweenState& state, int pass, float share) {
    SceneObject& target = *state.target;
    if (!std::exchange(state.timing.begun, true)) {
        state.effect.Begin(target);
    }
    const bool backwards = state.timing.loopKind == LoopKind::Yoyo && pass % 2 == 1;
    const float progress = Eased(state.timing.ease, backwards ? 1 - share : share);
    Contained("tween", &target, [&] { state.effect.Apply(target, progress); });
    if (!backwards) {
        ReportWaypoints(state, progress);
    }
}

void SweepEnded() {
    std::erase_if(tables->order, [](int index) {
        TweenState& state = tables->states[index];
        if (state.target) {
            return false;
        }
        state.callbacks = {};
        state.effect.receiver = nullptr;
        tables->states.Release(index);
        return true;
    });
}

}  // namespace

Tween TweenRunner::Add(SceneObject& target, float seconds, const TweenEffect::Aim& aim) {
    if (target.IsDestroyed()) {
        return {};
    }
    const int index = tables->states.Claim();
    TweenState& state = tables->states[index];
    state.target = &target;
    // Each tween gets a new id, so an old handle to a slot that is in use again does not match in
    // Find.
    state.id = ++tables->lastId;
    state.index = index;
    state.nextOfTarget = std::exchange(target.firstTween, index);
    state.timing = {.seconds = seconds, .madeInFrame = Time::Frame()};
    state.effect.aim = aim;
    tables->order.push_back(index);
    return {index, state.id};
}

TweenState* TweenRunner::Find(Tween tween) {
    if (tween.index == NONE) {
        return nullptr;
    }
    TweenState& state = tables->states[tween.index];
    return state.id == tween.id && state.target ? &state : nullptr;
}

std::vector<Tween> TweenRunner::AllOf(const SceneObject& target) {
    std::vector<Tween> tweens;
    for (int i = target.firstTween; i != NONE; i = tables->states[i].nextOfTarget) {
        tweens.push_back({i, tables->states[i].id});
    }
    std::ranges::reverse(tweens);
    return tweens;
}

TweenState* TweenRunner::NewestOf(const SceneObject& target) {
    return target.firstTween == NONE ? nullptr : &tables->states[target.firstTween];
}

// Needs a live tween: its target's list is walked to the link that points at it.
void TweenRunner::Kill(TweenState& state) {
    int* link = &state.target->firstTween;
    while (*link != state.index) {
        link = &tables->states[*link].nextOfTarget;
    }
    *link = state.nextOfTarget;
    state.target = nullptr;
}

void TweenRunner::Finish(TweenState& state) {
    // The last pass decides where it lands: with 2 loops and Yoyo, pass 1 runs backwards and ends
    // on the start.
    Show(state, std::max(state.timing.loops - 1, 0), 1);
    if (!state.target) {
        return;
    }
    // Ended before its last callbacks run, so that they find it inactive and cannot finish it a
    // second time.
    Kill(state);
    Notify(state.callbacks.update);
    Notify(state.callbacks.loop);
    Notify(state.callbacks.complete);
}

void TweenRunner::Advance(TweenState& state) {
    TweenState::Timing& timing = state.timing;
    const float delta = timing.realTime ? Time::RealDelta() : Time::Delta();
    timing.elapsed += delta;
    const double running = timing.elapsed - timing.delay;
    if (running < 0) {
        return;
    }
    if (timing.seconds <= 0) {
        // A tween of no length waits for a later frame than the one it was made in. This comes
        // before the test for a zero delta, so it ends even while time stands still.
        if (timing.madeInFrame != Time::Frame()) {
            Finish(state);
        }
        return;
    }
    if (delta == 0) {
        return;
    }

    const int pass = static_cast<int>((running + TOLERANCE_SECONDS) / timing.seconds);
    if (timing.loops != Tween::FOREVER && pass >= timing.loops) {
        Finish(state);
        return;
    }
    if (pass > timing.passesDone) {
        // The old pass is shown at its end first, so that its last waypoints are reported before
        // their count starts again.
        Show(state, std::exchange(timing.passesDone, pass), 1);
        timing.waypointsReached = 0;
        Notify(state.callbacks.loop);
    }
    if (state.target) {
        Show(state, pass, static_cast<float>(running / timing.seconds - pass));
        Notify(state.callbacks.update);
    }
}

void TweenRunner::AdvanceAll() {
    SweepEnded();
    // `count` is taken first, so tweens that callbacks add wait for the next call. Indices, unlike
    // iterators, stay good while `order` grows.
    for (std::size_t i = 0, count = tables->order.size(); i < count; ++i) {
        TweenState& state = tables->states[tables->order[i]];
        if (state.target && !state.timing.paused) {
            Advance(state);
        }
    }
}

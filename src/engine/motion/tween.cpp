/*
 * Gives game code its ways to start, adjust and end tweens, while their states stay with
 * TweenRunner. A start function describes the change as an aim and passes it to TweenRunner::Add,
 * which returns a handle. Setters and controls look the state up again from that handle, so on an
 * ended tween they do nothing. The effect begins only when the tween first runs, so settings
 * chained right after the start function are in place by then.
 */
#include "engine/motion/tween.h"

#include <algorithm>

#include "engine/motion/tween_runner.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tintable.h"

namespace {

using Axes = TweenEffect::Axes;
using Kind = TweenEffect::Kind;
using Space = TweenEffect::Space;

// Runs `change` on the live state, or not at all if the tween has ended. The handle comes back
// either way, so a chain of setters goes on even when Add refused a destroyed target.
template <class Change>
Tween Changed(Tween tween, Change change) {
    if (TweenState* state = TweenRunner::Find(tween)) {
        change(*state);
    }
    return tween;
}

Tween JumpIn(Space space, SceneObject& target, Vector2 to, float height, int jumps, float seconds) {
    const auto beats = static_cast<float>(std::max(jumps, 1));
    // The values fill Aim in the order of its fields. Swapping `beats` and `height` there would
    // still compile and mix the two up here.
    return TweenRunner::Add(target, seconds, {Kind::Jump, to, Axes::Both, space, beats, height})
        .SetEase(Ease::Linear);
}

Tween Along(Tween tween, std::span<const Vector2> points) {
    return Changed(tween, [&](TweenState& state) {
        // The points are copied, as the caller's span need not outlive the call and the route is
        // laid only when the tween first runs.
        state.effect.points.assign(points.begin(), points.end());
    });
}

}  // namespace

Tween Tween::Move(SceneObject& target, Vector2 to, float seconds) {
    return TweenRunner::Add(target, seconds, {Kind::Move, to, Axes::Both, Space::World});
}

Tween Tween::MoveX(SceneObject& target, float to, float seconds) {
    // The 0 for y is a filler: with Axes::X the effect keeps the target's current y.
    return TweenRunner::Add(target, seconds, {Kind::Move, {to, 0}, Axes::X, Space::World});
}

Tween Tween::MoveY(SceneObject& target, float to, float seconds) {
    return TweenRunner::Add(target, seconds, {Kind::Move, {0, to}, Axes::Y, Space::World});
}

Tween Tween::LocalMove(SceneObject& target, Vector2 to, float seconds) {
    return TweenRunner::Add(target, seconds, {Kind::Move, to});
}

Tween Tween::LocalMoveX(SceneObject& target, float to, float seconds) {
    return TweenRunner::Add(target, seconds, {Kind::Move, {to, 0}, Axes::X});
}

Tween Tween::LocalMoveY(SceneObject& target, float to, float seconds) {
    return TweenRunner::Add(target, seconds, {Kind::Move, {0, to}, Axes::Y});
}

Tween Tween::Jump(SceneObject& target, Vector2 to, float height, int jumps, float seconds) {
    return JumpIn(Space::World, target, to, height, jumps, seconds);
}

Tween Tween::LocalJump(SceneObject& target, Vector2 to, float height, int jumps, float seconds) {
    return JumpIn(Space::Local, target, to, height, jumps, seconds);
}

Tween Tween::Path(SceneObject& target, std::span<const Vector2> points, float seconds,
                  PathKind kind, PathEnd end) {
    const TweenEffect::Aim aim{
        .kind = Kind::Path, .space = Space::World, .pathKind = kind, .pathEnd = end};
    return Along(TweenRunner::Add(target, seconds, aim), points);
}

Tween Tween::LocalPath(SceneObject& target, std::span<const Vector2> points, float seconds,
                       PathKind kind, PathEnd end) {
    const TweenEffect::Aim aim{.kind = Kind::Path, .pathKind = kind, .pathEnd = end};
    return Along(TweenRunner::Add(target, seconds, aim), points);
}

Tween Tween::Scale(SceneObject& target, Vector2 to, float seconds) {
    return TweenRunner::Add(target, seconds, {Kind::Scale, to});
}

Tween Tween::Scale(SceneObject& target, float to, float seconds) {
    return Scale(target, Vector2{to, to}, seconds);
}

Tween Tween::ScaleX(SceneObject& target, float to, float seconds) {
    return TweenRunner::Add(target, seconds, {Kind::Scale, {to, 0}, Axes::X});
}

Tween Tween::ScaleY(SceneObject& target, float to, float seconds) {
    return TweenRunner::Add(target, seconds, {Kind::Scale, {0, to}, Axes::Y});
}

Tween Tween::Rotate(SceneObject& target, float to, float seconds) {
    return TweenRunner::Add(target, seconds, {Kind::Rotate, {to, 0}});
}

Tween Tween::Turn(SceneObject& target, float to, float seconds) {
    return TweenRunner::Add(target, seconds, {Kind::Turn, {to, 0}});
}

Tween Tween::Shake(SceneObject& target, Vector2 strength, float seconds, float shakesPerSecond) {
    // 20 shakes a second over 0.5 seconds make 10 beats. The effect is given progress but not
    // seconds, so it needs the total.
    const float beats = shakesPerSecond * seconds;
    return TweenRunner::Add(target, seconds, {.kind = Kind::Shake, .to = strength, .beats = beats})
        .SetEase(Ease::Linear);
}

Tween Tween::Tint(Tintable& target, Color to, float seconds) {
    return TweenRunner::Add(target.Object(), seconds,
                            {.kind = Kind::Tint, .tinted = target, .toColor = to});
}

Tween Tween::Fade(Tintable& target, float alpha, float seconds) {
    return TweenRunner::Add(target.Object(), seconds,
                            {.kind = Kind::Fade, .to = {alpha, 0}, .tinted = target});
}

Tween Tween::Value(SceneObject& target, float from, float to, float seconds,
                   std::function<void(float)> apply) {
    const Tween tween = TweenRunner::Add(target, seconds, {Kind::Value, {to, 0}});
    // A value tween has nothing on the target to read, so its start is set here and Begin leaves
    // it alone.
    return Changed(tween, [&](TweenState& state) {
        state.effect.from = {from, 0};
        state.effect.receiver = std::move(apply);
    });
}

Tween Tween::Delay(SceneObject& target, float seconds) {
    // The empty aim has Kind::None, which reads and writes nothing while the clock runs as for any
    // other tween.
    return TweenRunner::Add(target, seconds, {});
}

void Tween::KillAll(SceneObject& target) {
    // Each Kill takes the newest out of the target's list, so asking again gives the next one
    // until none is left. No completions run.
    while (TweenState* state = TweenRunner::NewestOf(target)) {
        TweenRunner::Kill(*state);
    }
}

void Tween::CompleteAll(SceneObject& target) {
    // The handles are listed beforehand, so completions may end or start tweens meanwhile: ended
    // ones no longer resolve and are passed over, and new ones are not in the list.
    std::ranges::for_each(TweenRunner::AllOf(target), &Tween::Complete);
}

void Tween::PauseAll(SceneObject& target) {
    std::ranges::for_each(TweenRunner::AllOf(target), &Tween::Pause);
}

void Tween::ResumeAll(SceneObject& target) {
    std::ranges::for_each(TweenRunner::AllOf(target), &Tween::Resume);
}

bool Tween::IsTweening(const SceneObject& target) {
    return TweenRunner::NewestOf(target) != nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    return Changed(*this, [&](TweenState& state) { state.timing.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Changed(*this, [&](TweenState& state) { state.timing.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    return Changed(*this, [&](TweenState& state) {
        // -5 becomes FOREVER and 0 becomes 1, so `loops` is either FOREVER or at least 1.
        state.timing.loops = count < 0 ? FOREVER : std::max(count, 1);
        state.timing.loopKind = kind;
    });
}

Tween Tween::InRealTime() const {
    return Changed(*this, [](TweenState& state) { state.timing.realTime = true; });
}

Tween Tween::OnComplete(Referable& owner, Action callback) const {
    return Changed(*this, [&](TweenState& state) {
        state.callbacks.complete = {owner, std::move(callback)};
    });
}

Tween Tween::OnUpdate(Referable& owner, Action callback) const {
    return Changed(*this, [&](TweenState& state) {
        state.callbacks.update = {owner, std::move(callback)};
    });
}

Tween Tween::OnLoop(Referable& owner, Action callback) const {
    return Changed(*this, [&](TweenState& state) {
        state.callbacks.loop = {owner, std::move(callback)};
    });
}

Tween Tween::OnWaypoint(Referable& owner, std::function<void(int)> callback) const {
    return Changed(*this, [&](TweenState& state) {
        state.callbacks.waypoint = {owner, std::move(callback)};
    });
}

bool Tween::IsActive() const {
    // False as soon as a tween ends, even while its slot still waits for the sweep.
    return TweenRunner::Find(*this) != nullptr;
}

void Tween::Kill() const {
    Changed(*this, TweenRunner::Kill);
}

void Tween::Complete() const {
    Changed(*this, [](TweenState& state) {
        // An endless tween has no last pass to land on, so it stops where it is and its completion
        // does not run.
        if (state.timing.loops == FOREVER) {
            TweenRunner::Kill(state);
        } else {
            TweenRunner::Finish(state);
        }
    });
}

void Tween::Pause() const {
    // The runner skips a paused tween without adding to its clock, so Resume goes on from the same
    // moment. A delay is held up in the same way.
    Changed(*this, [](TweenState& state) { state.timing.paused = true; });
}

void Tween::Resume() const {
    Changed(*this, [](TweenState& state) { state.timing.paused = false; });
}

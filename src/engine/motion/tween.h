// Values that glide from where they are to where they should be:
//
//     Tween::MoveY(Object(), 4, 0.7f).SetEase(Ease::OutBack).OnComplete(*this, [this] { Land(); });
//
// A tween belongs to its target object: it goes on while that is switched off, and ends when it is
// destroyed or returned to its pool. It reads its starting value when it first runs. Many may drive
// one property; the newest write wins, and each lands exactly on its end value.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/motion/ease.h"
#include "engine/scene/signal.h"

class SceneObject;
class Tintable;

enum class LoopKind : std::uint8_t { Restart, Yoyo };
enum class PathKind : std::uint8_t { Straight, CatmullRom };
/// A closed path runs on from its last point back to where it began.
enum class PathEnd : std::uint8_t { Open, Closed };

/// A handle, safe to keep and to use after the tween has ended. Times are game seconds.
class Tween {
public:
    static constexpr int FOREVER = -1;

    static Tween Move(SceneObject& target, Vector2 to, float seconds);
    static Tween MoveX(SceneObject& target, float to, float seconds);
    static Tween MoveY(SceneObject& target, float to, float seconds);
    static Tween LocalMove(SceneObject& target, Vector2 to, float seconds);
    static Tween LocalMoveX(SceneObject& target, float to, float seconds);
    static Tween LocalMoveY(SceneObject& target, float to, float seconds);
    /// Travels in `jumps` arcs of the given height. Its default ease is linear.
    static Tween Jump(SceneObject& target, Vector2 to, float height, int jumps, float seconds);
    static Tween LocalJump(SceneObject& target, Vector2 to, float height, int jumps, float seconds);
    /// From where the target is, through each point, at even speed before easing.
    static Tween Path(SceneObject& target, std::span<const Vector2> points, float seconds,
                      PathKind kind = PathKind::Straight, PathEnd end = PathEnd::Open);
    static Tween LocalPath(SceneObject& target, std::span<const Vector2> points, float seconds,
                           PathKind kind = PathKind::Straight, PathEnd end = PathEnd::Open);
    static Tween Scale(SceneObject& target, Vector2 to, float seconds);
    static Tween Scale(SceneObject& target, float to, float seconds);
    static Tween ScaleX(SceneObject& target, float to, float seconds);
    static Tween ScaleY(SceneObject& target, float to, float seconds);
    /// Turns the local angle to exactly `to`, through whole turns if it is that far away.
    static Tween Rotate(SceneObject& target, float to, float seconds);
    /// Turns the local angle the short way round.
    static Tween Turn(SceneObject& target, float to, float seconds);
    /// Jitters the local position, ever less, and ends where it began.
    static Tween Shake(SceneObject& target, Vector2 strength, float seconds,
                       float shakesPerSecond = 20);
    static Tween Tint(Tintable& target, Color to, float seconds);
    static Tween Fade(Tintable& target, float alpha, float seconds);
    /// Hands each value to `apply`, which may capture anything that lives as long as `target`.
    static Tween Value(SceneObject& target, float from, float to, float seconds,
                       std::function<void(float)> apply);
    /// Changes nothing: for its completion alone.
    static Tween Delay(SceneObject& target, float seconds);

    static void KillAll(SceneObject& target);
    /// Jumps each finite tween to its end and runs its completion; endless ones are just killed.
    static void CompleteAll(SceneObject& target);
    static void PauseAll(SceneObject& target);
    static void ResumeAll(SceneObject& target);
    static bool IsTweening(const SceneObject& target);

    Tween() = default;

    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or `FOREVER`.
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Ignores the time scale.
    Tween InRealTime() const;
    /// A callback is dropped if its `owner` is gone by then. One of each kind per tween.
    Tween OnComplete(Referable& owner, Action callback) const;
    Tween OnUpdate(Referable& owner, Action callback) const;
    /// At the end of each pass.
    Tween OnLoop(Referable& owner, Action callback) const;
    /// On a path, with the index of each given point as it is first reached in a pass.
    Tween OnWaypoint(Referable& owner, std::function<void(int)> callback) const;

    bool IsActive() const;
    void Kill() const;
    void Complete() const;
    void Pause() const;
    void Resume() const;

private:
    friend class TweenRunner;

    Tween(int slotIndex, std::uint64_t serial) : index(slotIndex), id(serial) {}

    int index = -1;
    std::uint64_t id = 0;
};

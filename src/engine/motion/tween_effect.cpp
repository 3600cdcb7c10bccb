/*
 * Reads where a property starts and writes where it should be at a given progress. Begin stores
 * the starting value for the kind in `aim`, or lays the route of a path, and must run before the
 * first Apply. Apply works out each value from that fixed start, not from the last frame's result,
 * so rounding errors do not add up over a long tween.
 */
#include "engine/motion/tween_effect.h"

#include <cmath>

#include "engine/math/numbers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tintable.h"

namespace {

float ArcHeight(float beats, float progress) {
    // With 2 beats, progress 0.25 is 0.5 within the first arc, and 4 * 0.5 * 0.5 = 1 is its top.
    // Both ends of an arc give 0.
    const float within = Repeat(progress * beats, 1);
    return 4 * within * (1 - within);
}

// Two waves that never line up look random without touching the game's random source.
Vector2 Jitter(float beats, float progress) {
    const float phase = progress * beats * PI;
    // The last factor shrinks the jitter to nothing at progress 1, so a shake ends on `from`.
    return Vector2{std::sin(phase), std::sin(phase * 1.37f + 1)} * (1 - progress);
}

}  // namespace

void TweenEffect::Begin(const SceneObject& target) {
    switch (aim.kind) {
        case Kind::Move:
        case Kind::Jump:
        case Kind::Shake:
            from = PositionOf(target);
            break;
        case Kind::Path:
            route.Lay(PositionOf(target), points, aim.pathKind, aim.pathEnd);
            break;
        case Kind::Scale:
            from = target.LocalScale();
            break;
        case Kind::Rotate:
            from.x = target.LocalAngle();
            break;
        case Kind::Turn:
            // From 350 to 10 the short way is 20, so the start is taken as -10: the same
            // direction, from which a plain glide ends on exactly `to`.
            from.x = aim.to.x - DeltaAngle(target.LocalAngle(), aim.to.x);
            break;
        case Kind::Tint:
        case Kind::Fade:
            fromColor = aim.tinted ? aim.tinted->color : Color::WHITE;
            from.x = fromColor.a;
            break;
        case Kind::None:
        case Kind::Value:
            break;
    }
}

void TweenEffect::Apply(SceneObject& target, float progress) const {
    // Adding the difference back can miss `to` by a rounding error, so progress 1 takes it as it
    // is.
    const Vector2 value = progress == 1 ? aim.to : from + (aim.to - from) * progress;
    switch (aim.kind) {
        case Kind::Move:
            Place(target, OnAxes(PositionOf(target), value));
            break;
        case Kind::Jump:
            Place(target, value + Vector2{0, aim.height * ArcHeight(aim.beats, progress)});
            break;
        case Kind::Path:
            Place(target, route.At(progress));
            break;
        case Kind::Shake:
            Place(target, from + aim.to * Jitter(aim.beats, progress));
            break;
        case Kind::Scale:
            target.SetLocalScale(OnAxes(target.LocalScale(), value));
            break;
        case Kind::Rotate:
        case Kind::Turn:
            target.SetLocalAngle(value.x);
            break;
        case Kind::Tint:
            if (aim.tinted) {
                aim.tinted->color =
                    progress == 1 ? aim.toColor : Lerp(fromColor, aim.toColor, progress);
            }
            break;
        case Kind::Fade:
            if (aim.tinted) {
                aim.tinted->SetAlpha(value.x);
            }
            break;
        case Kind::Value:
            receiver(value.x);
            break;
        case Kind::None:
            break;
    }
}

Vector2 TweenEffect::PositionOf(const SceneObject& target) const {
    return aim.space == Space::World ? target.Position() : target.LocalPosition();
}

void TweenEffect::Place(SceneObject& target, Vector2 position) const {
    if (aim.space == Space::World) {
        target.SetPosition(position);
    } else {
        target.SetLocalPosition(position);
    }
}

// An axis left out keeps its current value, read afresh for each write, so a MoveX and a MoveY can
// run on one target together.
Vector2 TweenEffect::OnAxes(Vector2 current, Vector2 wanted) const {
    return {aim.axes == Axes::Y ? current.x : wanted.x, aim.axes == Axes::X ? current.y : wanted.y};
}

// What one tween changes and how: the property, its two ends, and the shape of the way between.
// When it does so is the runner's business.
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/route.h"
#include "engine/scene/ref.h"

struct TweenEffect {
    enum class Kind { None, Move, Jump, Path, Shake, Scale, Rotate, Turn, Tint, Fade, Value };
    enum class Axes { Both, X, Y };
    enum class Space { World, Local };

    struct Aim {
        Kind kind = Kind::None;
        /// Scalars travel in x. For a shake, its strength.
        Vector2 to;
        Axes axes = Axes::Both;
        Space space = Space::Local;
        /// Jumps or shakes in all.
        float beats = 0;
        float height = 0;
        Ref<Tintable> tinted;
        Color toColor;
        PathKind pathKind = PathKind::Straight;
        PathEnd pathEnd = PathEnd::Open;
    };

    /// Reads the starting value.
    void Begin(const SceneObject& target);
    /// `progress` is already eased, and may overshoot.
    void Apply(SceneObject& target, float progress) const;

    Aim aim;
    Vector2 from;
    Color fromColor;
    std::vector<Vector2> points;
    Route route;
    std::function<void(float)> receiver;

private:
    Vector2 PositionOf(const SceneObject& target) const;
    void Place(SceneObject& target, Vector2 position) const;
    Vector2 OnAxes(Vector2 current, Vector2 wanted) const;
};

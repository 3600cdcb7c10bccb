// Finds what a tap would land on. Live images and controls enter themselves here, so that a tap
// never has to walk through a scene full of bullets.
#pragma once

#include <optional>

#include "engine/render/drawable.h"

class Control;

/// The rectangle over which an image or a control takes taps.
struct TapSurface {
    /// Nothing for a decoration, or for a control without a widget.
    static std::optional<TapSurface> Of(const Component& component);

    bool Contains(Vector2 viewPoint) const;
    /// In the view, before clipping.
    Rect Bounds() const;
    /// The nearest live control at or above its object, which gets its taps; null when none does.
    Control* Owner() const;

    SceneObject* object;
    Rect local;
    DrawState state;
};

class HitTest {
public:
    static void Enter(const Component& imageOrControl);
    static void Leave(const Component& imageOrControl);

    static std::optional<TapSurface> TopmostAt(Vector2 viewPoint);
    /// Whether the first object is drawn after the second.
    static bool IsAbove(const SceneObject& object, DrawOrder order, const SceneObject& other,
                        DrawOrder otherOrder);
};

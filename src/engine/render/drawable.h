// The base of everything that is drawn, and the state that drawing hands down the scene. Things are
// drawn by their object's inherited `drawOrder`, then in scene order, parents before children.
//
// Pictures and texts are sized in canvas units and come out that large wherever they stand, so do
// not scale them by a hundred to move them between the world and a canvas.
#pragma once

#include "engine/math/affine.h"
#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tintable.h"

class Painter;

/// What an object inherits from its ancestors. The "view" is the screen measured in canvas units,
/// with its origin in the middle and y up.
struct DrawState {
    /// The state at the top of the scene.
    static DrawState Initial();
    /// The state of one object, worked out from the top of the scene down.
    static DrawState Of(const SceneObject& object);

    /// Takes in an object's own order and its live modifiers.
    void Enter(const SceneObject& object);
    /// Narrows the clip to a rectangle in canvas units around an object's origin.
    void ClipTo(const SceneObject& object, const Rect& local);
    /// From canvas units around an object's origin to the view.
    Affine ToView(const SceneObject& object) const;

    Affine worldToView;
    /// A further move within the view that is only seen, never hit: a button's dip.
    Affine feedback;
    /// In the view.
    Rect clip;
    Color tint;
    DrawOrder order;
    bool inCanvas = false;
    bool takesTaps = true;
    bool interactable = true;
};

/// A second base for components that change how their object and its descendants are drawn.
class DrawModifier {
public:
    virtual void Modify(DrawState& state) const = 0;

protected:
    ~DrawModifier() = default;
};

class Drawable : public Tintable {
public:
    /// Added to the inherited order, for this component alone.
    int orderOffset = 0;
    /// Adds its light to what lies beneath instead of covering it.
    bool additive = false;

    virtual void Draw(Painter& painter, const DrawState& state) = 0;
};

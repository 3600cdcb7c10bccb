// Where a piece of the kit goes inside its parent, and how large it is. Offsets are canvas units
// with y up, so `Spot::Top(0, -40, 300, 60)` hangs 40 below the parent's top edge.
#pragma once

#include "engine/ui/widget.h"

class Spot {
public:
    /// The piece's own `anchor` point lies at the offset from the same point of the parent.
    static Spot At(Vector2 anchor, float x, float y, float width, float height);
    static Spot Centre(float x, float y, float width, float height);
    static Spot Top(float x, float y, float width, float height);
    static Spot Bottom(float x, float y, float width, float height);
    static Spot Left(float x, float y, float width, float height);
    static Spot Right(float x, float y, float width, float height);
    static Spot TopLeft(float x, float y, float width, float height);
    static Spot TopRight(float x, float y, float width, float height);
    static Spot BottomLeft(float x, float y, float width, float height);
    static Spot BottomRight(float x, float y, float width, float height);
    /// In the middle, or wherever the parent's row, column or grid puts it.
    static Spot Sized(float width, float height);
    /// Covers the parent, less the margins (left, top, right, bottom).
    static Spot Fill(Insets margins = {});

    /// Makes a new last child there.
    Widget& Create(SceneObject& parent, std::string_view name) const;

private:
    Vector2 anchor = Anchor::CENTRE;
    Vector2 offset;
    Vector2 size;
    std::optional<Insets> margins;
};

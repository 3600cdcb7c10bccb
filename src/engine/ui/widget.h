// A rectangle in canvas units, anchored to the nearest widget above it (or to the screen when there
// is none). Plain objects may stand in between. The object's local position is where the pivot is
// and stays the truth, so tweens move widgets like anything else. All of it works while the object
// is still switched off:
//
//     Widget& bar = Widget::Create(panel, "bar").Place(Anchor::TOP, {0, -20}, {400, 60});
//     bar.Object().Add<Image>("ui/bar");
#pragma once

#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

/// Points of a rectangle, as fractions from its bottom left.
namespace Anchor {
inline constexpr Vector2 TOP_LEFT{0, 1};
inline constexpr Vector2 TOP{0.5f, 1};
inline constexpr Vector2 TOP_RIGHT{1, 1};
inline constexpr Vector2 LEFT{0, 0.5f};
inline constexpr Vector2 CENTRE{0.5f, 0.5f};
inline constexpr Vector2 RIGHT{1, 0.5f};
inline constexpr Vector2 BOTTOM_LEFT{0, 0};
inline constexpr Vector2 BOTTOM{0.5f, 0};
inline constexpr Vector2 BOTTOM_RIGHT{1, 0};
}  // namespace Anchor

class Widget final : public Component {
public:
    /// A new last child, 100 units square, in the middle of its parent.
    static Widget& Create(SceneObject& parent, std::string_view name);
    /// The object's widget, added if it has none.
    static Widget& Of(SceneObject& object);

    /// Puts this rectangle's `anchor` point (which becomes its pivot) at `offset` from the same
    /// point of the parent.
    Widget& Place(Vector2 anchor, Vector2 offset, Vector2 newSize);
    /// Covers the parent, less the margins, and goes on doing so.
    Widget& Fill(Insets margins = {});
    /// Spans the given fractions of the parent, less the margins. Where the two anchors are equal
    /// on an axis, negative margins give the extent: a 90-unit top bar is
    /// `Stretch(TOP_LEFT, TOP_RIGHT, {.bottom = -90})`.
    Widget& Stretch(Vector2 minAnchor, Vector2 maxAnchor, Insets margins = {});

    /// These two keep the size and the anchored position.
    Widget& SetAnchor(Vector2 anchor);
    Widget& SetPivot(Vector2 newPivot);
    Vector2 Pivot() const { return pivot; }

    Vector2 Size() const;
    Widget& SetSize(Vector2 newSize);
    Widget& SetWidth(float width) { return SetSize({width, Size().y}); }
    Widget& SetHeight(float height) { return SetSize({Size().x, height}); }

    /// The pivot's offset from the anchor.
    Vector2 AnchoredPosition() const;
    Widget& SetAnchoredPosition(Vector2 offset);
    /// The local position that an anchored position stands for: the goal for a `Tween::LocalMove`.
    Vector2 ToLocalPosition(Vector2 anchoredPosition) const;

    /// How far each edge lies inside its anchors, as `Stretch` takes them.
    Insets Margins() const {
        const Vector2 low = AnchoredPosition() - extent * pivot;
        return {low.x, -low.y - extent.y, -low.x - extent.x, low.y};
    }
    Widget& SetMargins(Insets margins) { return Stretch(anchorMin, anchorMax, margins); }

    /// Around the object's origin.
    Rect LocalRect() const;
    Rect WorldBounds() const;

    /// Rows, columns and grids leave this widget where it is.
    bool ignoresLayout = false;

    void OnEnable() override { Settle(ParentRect()); }
    /// Notices a new parent, under which the position stays as it is and the size follows.
    void OnLateFrame() override;

private:
    Rect ParentRect() const;
    Vector2 AnchorPointIn(const Rect& parentRect) const;
    Rect RectIn(const Rect& parentRect) const;
    Widget& Apply(Vector2 anchoredPosition);
    void Settle(const Rect& parentRect);
    static void SettleBelow(SceneObject& object, const Rect& rect);

    Vector2 anchorMin = Anchor::CENTRE;
    Vector2 anchorMax = Anchor::CENTRE;
    Vector2 pivot = Anchor::CENTRE;
    /// What the size exceeds the span between the anchors by.
    Vector2 extent{100, 100};
    /// Where the anchor was, and under which parent, when the position was last brought up to date.
    Vector2 anchorPoint;
    Ref<SceneObject> settledUnder;
    bool settled = false;
};

// A window, the size of its object's widget, on a larger child widget. It is moved by dragging
// (also from a button inside it) and by the wheel, glides on in real time, and clips its content.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/widget.h"

class ScrollView final : public Control {
public:
    enum class Axis : std::uint8_t { Horizontal, Vertical };

    /// Makes a widget's object a scroll view, with a child "content" that spans it across and
    /// starts at its top or left. Size that by hand, or give it a layout with `fitContent`.
    static ScrollView& Create(Widget& window, Axis axis = Axis::Vertical);

    ScrollView() { disabledTint = Color::WHITE; }

    /// A direct child.
    Ref<Widget> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Canvas units a second.
    Vector2 velocity;
    /// With the normalized position, once in each step in which the content moved for any reason.
    Signal<Vector2> onMoved;
    Signal<> onDragBegan;
    Signal<> onDragEnded;

    /// x is 0 at the content's left end and 1 at its right; y is 0 at its bottom and 1 at its top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
    /// Brings a descendant as near to the middle as the content's ends allow.
    void CentreOn(const SceneObject& descendant);
    bool IsDragging() const { return dragging; }

    /// Positive notches move towards the top or left.
    void Wheel(float notches);
    void OnPress(Vector2 point) override;
    void OnDrag(Vector2 point) override;
    void OnRelease() override;
    bool KeepsDrag() const override { return true; }
    void OnLateFrame() override;
    void Modify(DrawState& state) const override;

private:
    /// The local positions that the content may rest at.
    Rect Range() const;
    Vector2 Axes() const { return {horizontal, vertical}; }
    void MoveTo(Vector2 position);
    void Glide();

    bool held = false;
    bool dragging = false;
    Vector2 grabPoint;
    Vector2 grabbedAt;
    Vector2 lastPosition;
};

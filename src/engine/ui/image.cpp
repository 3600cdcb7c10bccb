/*
 * Draws a sprite or a plain rectangle, whole or in part, and keeps the image in the hit test while
 * it is enabled. One local rectangle, worked out from the widget or the sprite, serves both
 * drawing and tapping, so the two agree.
 */
#include "engine/ui/image.h"

#include "engine/math/numbers.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_data.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/widget.h"

namespace {

Rect FilledPart(Rect rect, FillKind kind, float amount) {
    // For a width of 200 and an amount of 0.25, the empty part is 150 wide; filling from the left
    // pulls the right edge in by that and leaves 50. The radial kinds match no line here and keep
    // the whole rectangle.
    const Vector2 empty = rect.Size() * (1 - amount);
    rect.max.x -= kind == FillKind::FromLeft ? empty.x : 0;
    rect.min.x += kind == FillKind::FromRight ? empty.x : 0;
    rect.max.y -= kind == FillKind::FromBottom ? empty.y : 0;
    rect.min.y += kind == FillKind::FromTop ? empty.y : 0;
    return rect;
}

Patch PatchOf(const Sprite& sprite, bool greyed) {
    if (!sprite) {
        return Painter::Solid();
    }
    return greyed ? sprite.Data()->Variant(SpriteVariant::Grey) : sprite.Data()->Whole();
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) {
        Widget::Of(Object()).SetSize(sprite.Size());
    }
}

Rect Image::LocalRect() const {
    const Widget* widget = Object().Get<Widget>();
    if (!widget) {
        return AroundPivot(sprite.Size(), sprite.Pivot());
    }
    const Rect rect = widget->LocalRect();
    if (!keepAspect || !sprite) {
        return rect;
    }
    // A 100 by 50 sprite in a 300 by 100 rectangle has room for factors 3 and 2; the smaller gives
    // 200 by 100, centred.
    const Vector2 room = rect.Size() / sprite.Size();
    return Rect::Around(rect.Centre(), sprite.Size() * std::min(room.x, room.y));
}

void Image::OnEnable() {
    HitTest::Enter(*this);
}

void Image::OnDisable() {
    HitTest::Leave(*this);
}

void Image::Draw(Painter& painter, const DrawState& state) {
    // A sprite that has a name but no picture draws nothing, rather than passing for a plain
    // coloured rectangle.
    const bool isMissing = !sprite && !sprite.Name().empty();
    const Rect rect = LocalRect();
    // Mirroring about the rectangle's centre keeps the image in place even when its pivot is off
    // centre.
    const Affine toView = state.ToView(Object()) * Scaling({flipX ? -1 : 1, 1}, rect.Centre());
    if (isMissing || !painter.CanSee(BoundsOf(rect, toView))) {
        return;
    }
    const Patch patch = PatchOf(sprite, greyed);
    const Rgba ink = Ink(state.tint, additive);
    const float amount = Clamp01(fillAmount);
    // A full radial image takes the other branch, so it is drawn sliced like the rest. The sign of
    // the amount tells the wedge its direction.
    if (amount < 1 && (fillKind == FillKind::Clockwise || fillKind == FillKind::CounterClockwise)) {
        painter.Wedge(patch, rect, fillKind == FillKind::Clockwise ? amount : -amount, toView, ink);
    } else {
        painter.Sliced(patch, sprite, rect, FilledPart(rect, fillKind, amount), toView, ink);
    }
}

/*
 * Describes where a piece goes and builds its widget there. A spot is one of two kinds: anchored,
 * made through At with an offset and size, or filling, made by Fill with margins. Create tells
 * them apart by whether margins are set.
 */
#include "kit/spot.h"

Spot Spot::At(Vector2 anchor, float x, float y, float width, float height) {
    Spot spot;
    spot.anchor = anchor;
    spot.offset = {x, y};
    spot.size = {width, height};
    return spot;
}

Spot Spot::Centre(float x, float y, float width, float height) {
    return At(Anchor::CENTRE, x, y, width, height);
}

Spot Spot::Top(float x, float y, float width, float height) {
    return At(Anchor::TOP, x, y, width, height);
}

Spot Spot::Bottom(float x, float y, float width, float height) {
    return At(Anchor::BOTTOM, x, y, width, height);
}

Spot Spot::Left(float x, float y, float width, float height) {
    return At(Anchor::LEFT, x, y, width, height);
}

Spot Spot::Right(float x, float y, float width, float height) {
    return At(Anchor::RIGHT, x, y, width, height);
}

Spot Spot::TopLeft(float x, float y, float width, float height) {
    return At(Anchor::TOP_LEFT, x, y, width, height);
}

Spot Spot::TopRight(float x, float y, float width, float height) {
    return At(Anchor::TOP_RIGHT, x, y, width, height);
}

Spot Spot::BottomLeft(float x, float y, float width, float height) {
    return At(Anchor::BOTTOM_LEFT, x, y, width, height);
}

Spot Spot::BottomRight(float x, float y, float width, float height) {
    return At(Anchor::BOTTOM_RIGHT, x, y, width, height);
}

Spot Spot::Sized(float width, float height) {
    return Centre(0, 0, width, height);
}

Spot Spot::Fill(Insets margins) {
    Spot spot;
    // Setting margins, even zero ones, is what makes Create stretch the piece; anchor, offset and
    // size are then ignored.
    spot.margins = margins;
    return spot;
}

Widget& Spot::Create(SceneObject& parent, std::string_view name) const {
    Widget& widget = Widget::Create(parent, name);
    if (margins) {
        return widget.Fill(*margins);
    }
    widget.Place(anchor, offset, size);
    // Pieces dip, pulse and turn about their middle, wherever they are anchored.
    const Vector2 middle = offset + (Anchor::CENTRE - anchor) * size;
    // Bottom(0, 36, 260, 96) has its middle at 36 + 48 = 84 above the parent's bottom edge, so its
    // lower side stays 36 above it. The position follows the pivot because it is now the middle's.
    return widget.SetPivot(Anchor::CENTRE).SetAnchoredPosition(middle);
}

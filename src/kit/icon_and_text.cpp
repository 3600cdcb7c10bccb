/*
 * Arranges an icon and a text as one centred group. Arrange records the words, size and icon state
 * it used, and OnLateFrame arranges again when one of them differs.
 */
#include "kit/icon_and_text.h"

#include <algorithm>

void IconAndText::OnLateFrame() {
    if (text->GetText() != arrangedText || Object().Require<Widget>().Size() != arrangedSize ||
        icon->Object().IsActiveSelf() != arrangedWithIcon) {
        Arrange();
    }
}

void IconAndText::Arrange() {
    constexpr float GAP = 8;
    // Without it, rounding could make words that just fit shrink a size.
    constexpr float SLACK = 4;
    arrangedText = text->GetText();
    arrangedSize = Object().Require<Widget>().Size();
    arrangedWithIcon = icon->Object().IsActiveSelf();

    Widget& picture = icon->Object().Require<Widget>();
    const float lead = arrangedWithIcon ? picture.Size().x + GAP : 0;
    const Vector2 room =
        arrangedSize - Vector2{padding.left + padding.right + lead, padding.top + padding.bottom};
    // Measured unwrapped, so that the width is that of the words on one line.
    text->wrap = false;
    const float wanted = text->PreferredSize().x + SLACK;
    text->wrap = wanted > room.x;
    const float width = std::min(wanted, room.x);

    const Vector2 middle =
        Vector2{padding.left - padding.right, padding.bottom - padding.top} / 2.0f;
    // With an icon 40 wide and a text width of 100, the icon's middle goes 54 left and the text's
    // 24 right, so the pair spans -74 to 74.
    picture.Place(Anchor::CENTRE, middle - Vector2{(width + GAP) / 2, 0}, picture.Size());
    text->Object().Require<Widget>().Place(Anchor::CENTRE, middle + Vector2{lead / 2, 0},
                                           {width, room.y});
}

// Where each glyph of a text goes: wrapped, shrunk and aligned. It is worked out in canvas units
// around the object's origin, and does not depend on the screen.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/ui/text.h"

/// The height of Play's capitals, as a share of the font size.
inline constexpr float CAP_HEIGHT = 0.66f;

/// In Turkish the capital of "i" keeps its dot. Holds for texts that are laid out from now on.
void UseTurkishCapitals(bool use);

struct PlacedGlyph {
    const Glyph* glyph;
    /// On the baseline.
    Vector2 pen;
    float size;
    std::optional<Color> color;
};

struct TextLayout {
    /// Without a box the text is aligned on the origin and has no bounds.
    static TextLayout Of(std::string_view text, const TextStyle& style,
                         const std::optional<Rect>& box);

    std::vector<PlacedGlyph> glyphs;
    /// For each line, the stretch from its baseline to the top of its capitals.
    std::vector<Rect> lines;
    /// The room that the lines take up.
    Rect bounds;
    /// Where a further character would go, halfway up the last line.
    Vector2 end;
    /// After any shrinking.
    float fontSize = 0;
    bool overflows = false;
};

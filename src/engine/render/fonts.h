// The game's typefaces: Play, and behind it fallbacks for the scripts that Play lacks. They can be
// measured without a display.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One character with any marks that ride on it, in the typeface that has it.
struct Glyph {
    std::u32string characters;
    int face = 0;
    /// As a share of the font size.
    float advance = 0;
    bool missing = false;
};

/// How much of each pixel a glyph covers, in rows from the top.
struct Coverage {
    glm::ivec2 size{0, 0};
    /// From the pen on the baseline to the top left pixel, with y down.
    glm::ivec2 offset{0, 0};
    std::vector<std::uint8_t> values;
};

class Fonts {
public:
    /// Whether every character of a UTF-8 text can be drawn.
    static bool HasGlyphs(std::string_view text);

    /// Whether a character joins the one before it in one glyph.
    static bool IsMark(char32_t character);
    /// The answer lives for ever.
    static const Glyph& Find(std::u32string_view characters, bool bold);
    /// What to add between two neighbours, as a share of the font size.
    static float Kerning(const Glyph& left, const Glyph& right);
    static Coverage Rasterize(const Glyph& glyph, int pixelSize);
};

// The game's typefaces: Play, and behind it fallbacks for the scripts that Play lacks. They can be
// measured without a display.
#pragma once

#include <string_view>

class Fonts {
public:
    /// Whether every character of a UTF-8 text can be drawn.
    static bool HasGlyphs(std::string_view text);
};

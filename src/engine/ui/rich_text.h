// Reads the tags <color>, <size> and <b>, in any letter case. Anything else between angle brackets,
// and a tag with a value that makes no sense, is ordinary text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

struct StyledCharacter {
    char32_t character;
    /// These two replace the text's own where a tag gave them.
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
};

std::vector<StyledCharacter> ReadRichText(std::string_view text, bool readTags);

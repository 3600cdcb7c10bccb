// A picture in memory, and its way to and from image files.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

struct Pixels {
    /// PNG and JPEG only, and nothing absurdly large: the bytes may come from anywhere.
    static std::optional<Pixels> Decode(std::string_view bytes);

    explicit Pixels(glm::ivec2 dimensions = {0, 0})
        : size(dimensions), values(static_cast<std::size_t>(size.x) * size.y) {}

    Rgba& At(int x, int y) { return values[static_cast<std::size_t>(y) * size.x + x]; }
    const Rgba& At(int x, int y) const { return values[static_cast<std::size_t>(y) * size.x + x]; }
    /// What lies outside the picture comes out transparent.
    Pixels Cut(glm::ivec2 topLeft, glm::ivec2 cutSize) const;
    /// Each pixel the mean of four, as the next smaller level of a texture; an odd last row or
    /// column is left out.
    Pixels HalfSize() const;
    void Premultiply();
    void Unpremultiply();
    std::string ToPng() const;

    glm::ivec2 size;
    /// In rows from the top.
    std::vector<Rgba> values;
};

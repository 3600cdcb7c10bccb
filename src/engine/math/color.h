// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Reads red from the highest of the low 24 bits, so 0xff8000 gives 1, about 0.502 and 0. Bits
    // above those are ignored, and alpha comes only from the second argument.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return Bytes((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff).WithAlpha(alpha);
    }
    // Nothing is clamped: a channel of 510 becomes 2.
    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    // Replaces the alpha rather than scaling it.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    // Compares the floats exactly, with no tolerance.
    constexpr bool operator==(const Color&) const = default;

    // Only declared here, because the type is incomplete until its closing brace; the constexpr
    // values follow below.
    static const Color WHITE;
    static const Color BLACK;
    static const Color GREY;
    static const Color RED;
    static const Color GREEN;
    static const Color BLUE;
    static const Color YELLOW;
    static const Color CLEAR;
};

inline constexpr Color Color::WHITE{1, 1, 1, 1};
inline constexpr Color Color::BLACK{0, 0, 0, 1};
inline constexpr Color Color::GREY{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::RED{1, 0, 0, 1};
inline constexpr Color Color::GREEN{0, 1, 0, 1};
inline constexpr Color Color::BLUE{0, 0, 1, 1};
inline constexpr Color Color::YELLOW{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::CLEAR{0, 0, 0, 0};

// Unlike the Lerp for floats, this does not clamp `t`, so values outside 0 to 1 run past the two
// colours.
constexpr Color Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

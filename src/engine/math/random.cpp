/*
 * Draws every number from one 64-bit state that each call to Next moves on, so results depend on
 * the seed and on the order of the draws.
 */
#include "engine/math/random.h"

#include <algorithm>
#include <cmath>

// SplitMix64. The standard library's distributions differ between implementations.
std::uint32_t RandomSource::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

int RandomSource::Int(int min, int top) {
    const std::int64_t span = std::int64_t{top} - min;
    // Scales the 32-bit draw by the span and keeps the high half: a draw of 2^31 with span 6 gives
    // 3. The span is below 2^32, so the product fits 64 bits.
    const auto offset =
        static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomSource::Float(float min, float max) {
    constexpr float HIGHEST_DRAW = 0xffffff;
    // 24 bits fit a float exactly, and dividing by their highest value lets the share reach 1.
    const float share = static_cast<float>(Next() >> 8) / HIGHEST_DRAW;
    return std::clamp(min + (max - min) * share, std::min(min, max), std::max(min, max));
}

Vector2 RandomSource::InsideUnitCircle() {
    const Vector2 direction = Heading(Float(0, 360));
    // The root spreads points evenly by area; without it they would crowd the centre.
    return direction * std::sqrt(Float(0, 1));
}

void Random::Seed(std::uint64_t seed) {
    Source() = RandomSource(seed);
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}

// Random numbers that are the same on every machine for one seed. `Random` is the game's shared
// source; drawing and sound keep a `RandomSource` of their own so that they never disturb it.
#pragma once

#include <cstdint>

#include "engine/math/vector2.h"

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Next();
    /// Excludes the top. An empty range answers `min`; a reversed one counts down from `min`.
    int Int(int min, int top);
    /// Includes both ends.
    float Float(float min, float max);
    Vector2 InsideUnitCircle();

private:
    std::uint64_t state;
};

class Random {
public:
    static void Seed(std::uint64_t seed);
    static RandomSource& Source();

    /// Excludes the top.
    static int Int(int min, int top) { return Source().Int(min, top); }
    /// Includes both ends.
    static float Float(float min, float max) { return Source().Float(min, max); }
    /// From 0 to 1, both included.
    static float Value() { return Float(0, 1); }
    static Vector2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
};

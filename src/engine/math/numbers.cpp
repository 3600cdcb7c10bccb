/*
 * Implements scalar helpers that stay defined at the edges of their ranges. Float conversions all
 * end in TruncateToInt, and integer sums and products are worked out in 64 bits before being
 * clamped. The angle functions build on Repeat and DeltaAngle to go the short way round.
 */
#include "engine/math/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr int LOWEST = std::numeric_limits<int>::min();
constexpr int HIGHEST = std::numeric_limits<int>::max();

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, LOWEST, HIGHEST));
}

}  // namespace

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(float value) {
    // NaN is caught first because clamp would let it through. The clamp works in double since a
    // float cannot hold 2147483647 and would round it up, out of int's range.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, LOWEST, HIGHEST));
}

int SaturatingAdd(int a, int b) {
    return Saturated(std::int64_t{a} + b);
}

int SaturatingMultiply(int a, int b) {
    return Saturated(std::int64_t{a} * b);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxDelta) {
    if (std::abs(to - from) <= maxDelta) {
        return to;
    }
    return to > from ? from + maxDelta : from - maxDelta;
}

float Repeat(float value, float length) {
    if (length <= 0) {
        return 0;
    }
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: a tiny negative value plus 360 is 360 in a float,
    // which must wrap to 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // With length 3, a value of 4 repeats within 6 as 4 and gives 3 - |4 - 3| = 2.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float from, float to, float maxDelta) {
    // The result is not wrapped: from 350 towards 10 it may reach 370.
    return MoveTowards(from, from + DeltaAngle(from, to), maxDelta);
}

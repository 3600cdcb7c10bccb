/*
 * Random draws within a range, and the search for the range that holds a number.
 */
#include "core/utilities/collection_extensions.h"

#include "engine/math/numbers.h"

namespace ZelExtensionMethods {

int GetRandomBetween(std::array<int, 2> range) {
    // Random::Int excludes its top, so {1, 3} draws from 1 up to 4; the saturating add keeps the
    // largest int from overflowing.
    return Random::Int(range[0], SaturatingAdd(range[1], 1));
}

float GetRandomWithin(std::span<const float> range) {
    return range.size() == 2 ? Random::Float(range[0], range[1]) : 0;
}

int ApplyOffset(int value, float offset) {
    return RoundToInt(static_cast<float>(value) * Random::Float(1 - offset, 1 + offset));
}

int GetIndexInRangeArray(float x, std::span<const float> upperBounds) {
    for (std::size_t i = 0; i < upperBounds.size(); ++i) {
        // Both ends count, so a shared bound belongs to the earlier range: with {10, 20}, 10 gives
        // 0 and 15 gives 1.
        if (IsInRange(x, i == 0 ? 0 : upperBounds[i - 1], upperBounds[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace ZelExtensionMethods

/*
 * Calculates colours, plane geometry, rounded and compact numbers, and chance rolls, mostly from
 * the arguments alone; the rolls also advance the game's random generator. Hexadecimal text is
 * handled digit by digit with one shared table, which serves both directions. Prices and random
 * draws rely on exclusive upper bounds or saturating arithmetic to stay in range.
 */
#include "core/utilities/zel_utils.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/platform/device.h"

namespace ZelUtils {

namespace {

constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
/// Above zero, so that a roll never lands on a leading weight of zero.
constexpr float LOWEST_ROLL = 0.001f;

}  // namespace

char GetHex(int integer) {
    // at() throws for anything outside the table.
    return HEX_DIGITS.at(integer);
}

int HexToInt(char hexChar) {
    const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(hexChar)));
    const std::size_t value = HEX_DIGITS.find(upper);
    return value == std::string_view::npos ? -1 : static_cast<int>(value);
}

Color HexToRGB(std::string_view hexColor) {
    const auto byteAt = [&](std::size_t at) {
        // "1A" is 16 * 1 + 10 = 26. Text shorter than six characters throws, and anything after
        // the sixth is ignored.
        return 16 * HexToInt(hexColor.at(at)) + HexToInt(hexColor.at(at + 1));
    };
    return Color::Bytes(byteAt(0), byteAt(2), byteAt(4));
}

// Saturation and value fix a colour's lowest and highest channel; hue is where each channel lies
// between the two.
Color TintColor(Color fromColor, Color toBaseColor) {
    const auto [low, high] = std::minmax({fromColor.r, fromColor.g, fromColor.b});
    const auto [baseLow, baseHigh] = std::minmax({toBaseColor.r, toBaseColor.g, toBaseColor.b});
    // A grey has no hue and would leave an empty range to divide by. The result is a grey as
    // bright as the original.
    if (baseLow == baseHigh) {
        return {high, high, high, fromColor.a};
    }
    // Named copies: clang before version 16 cannot capture structured bindings.
    const auto tint = [low = low, high = high, baseLow = baseLow, baseHigh = baseHigh](float base) {
        // Tinting (0.2, 0.6, 0.4) toward (1, 0, 0.5) gives (0.6, 0.2, 0.4): the same extremes,
        // moved to other channels.
        return Lerp(low, high, InverseLerp(baseLow, baseHigh, base));
    };
    return {tint(toBaseColor.r), tint(toBaseColor.g), tint(toBaseColor.b), fromColor.a};
}

float Get2DRotationToward(Vector2 targetPos, Vector2 fromPos) {
    // The result lies between -180 and 180. The target comes first; swapping the points turns the
    // direction around.
    return std::atan2(targetPos.y - fromPos.y, targetPos.x - fromPos.x) * RAD_TO_DEG;
}

Vector2 PointOnArc(float radius, float angle) {
    // Sine for x and cosine for y make the angle run clockwise from +y: radius 2 at 90 degrees is
    // (2, 0).
    return radius * Vector2(std::sin(angle * DEG_TO_RAD), std::cos(angle * DEG_TO_RAD));
}

std::array<Vector2, 2> CalcPerpendicularPoints2D(Vector2 startPoint, Vector2 endPoint,
                                                 float width) {
    const Vector2 along = endPoint - startPoint;
    // Swapping the parts and negating the new y turns the direction a quarter clockwise: along +x,
    // the first point lies below the start. The two points are twice `width` apart.
    const Vector2 aside = width * Normalized({along.y, -along.x});
    return {startPoint + aside, startPoint - aside};
}

glm::vec4 GetGyro() {
    return Device::GyroAttitude() * glm::vec4(1, 1, -1, -1);
}

std::string GetCompactNumber(double rawNumber) {
    // Largest first, as the first unit that fits is taken. Negative numbers fit none and are
    // written out in full.
    constexpr std::pair<double, char> UNITS[] = {{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}};
    for (const auto& [size, suffix] : UNITS) {
        if (rawNumber >= size) {
            return fmt::format("{:.1f}{}", rawNumber / size, suffix);
        }
    }
    // Without floor, 999.9 would be rounded up to "1000".
    return fmt::format("{:.0f}", std::floor(rawNumber));
}

float RoundToTwoDecimalPlaces(float val) {
    // Halves go to the even neighbour in the default rounding mode, so 0.125 becomes 0.12.
    return std::nearbyint(val * 100) / 100;
}

float RoundToOneDecimalPlaces(float val) {
    return std::nearbyint(val * 10) / 10;
}

int GetUpgradeGold(int level, float basePrice, float rate) {
    // Level 1 costs the base price. With base 104 and rate 1.5, level 2 is 156, which the next
    // line rounds to 160 and caps at the range of int.
    const float price = std::pow(rate, static_cast<float>(level - 1)) * basePrice;
    return SaturatingMultiply(10, RoundToInt(price / 10));
}

int RollEqualChance(int totalChances) {
    return Random::Int(0, totalChances);
}

int RollChance(std::span<const float> chances) {
    const float total = std::accumulate(chances.begin(), chances.end(), 0.0f);
    const float roll = Random::Float(LOWEST_ROLL, total);
    float sum = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        // Weights 1, 0 and 3 give running sums 1, 1 and 4: a roll of 0.5 picks index 0 and a roll
        // of 2 picks index 2. The weights need not add up to 1. An empty list falls through to -1.
        if (roll < sum) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<int> GetRandomIndexes(int totalLength, int randomLength) {
    std::vector<int> candidates(std::max(totalLength, 0));
    std::iota(candidates.begin(), candidates.end(), 0);
    std::vector<int> drawn;
    while (!candidates.empty() && std::ssize(drawn) < randomLength) {
        const auto pick = candidates.begin() + Random::Int(0, static_cast<int>(candidates.size()));
        drawn.push_back(*pick);
        // Removing each pick keeps the indexes distinct. Asking for more than there are returns
        // them all, shuffled.
        candidates.erase(pick);
    }
    return drawn;
}

float GetRandomPosOrNeg(float absMin, float absMax) {
    const float sign = Random::Value() <= 0.5f ? -1 : 1;
    return sign * Random::Float(std::abs(absMin), std::abs(absMax));
}

void SetBoolByInt(bool& setBool, int byInt) {
    if (byInt >= 0) {
        setBool = byInt > 0;
    }
}

}  // namespace ZelUtils

int GMath::Round(int value, int target) {
    // The remainder takes the sign of `value`, so -250 in steps of 100 becomes -200. `target` must
    // not be 0.
    return value - value % target;
}

int GMath::Round(int value) {
    constexpr int LARGEST_STEP = 100'000;
    int step = 100;
    // The step grows while the value holds at least 20 of it, up to the cap: 1234567 reaches
    // 100000 and becomes 1200000. Negative values keep the step of 100.
    while (step < LARGEST_STEP && value >= 20 * step) {
        step *= 10;
    }
    return Round(value, step);
}

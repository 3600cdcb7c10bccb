// Arithmetic that any part of the game may need: colours from hexadecimal text, plane geometry,
// rounding, compact numbers and chance rolls.
#pragma once

#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace ZelUtils {

/// The game has no authoring mode.
inline constexpr bool isOnEditor = false;

/// For 0 to 15.
char GetHex(int integer);
/// -1 for a character that is no hexadecimal digit.
int HexToInt(char hexChar);
/// "RRGGBB", with no "#".
Color HexToRGB(std::string_view hexColor);
/// The hue of `toBaseColor` with the saturation, value and alpha of `fromColor`.
Color TintColor(Color fromColor, Color toBaseColor);

/// In degrees, with 0 along +x: not the scene's own angles, whose 0 points up.
float Get2DRotationToward(Vector2 targetPos, Vector2 fromPos);
/// Angle 0 points along +y and 90 along +x.
Vector2 PointOnArc(float radius, float angle);
/// The two points `width` to the right and to the left of the line's start.
std::array<Vector2, 2> CalcPerpendicularPoints2D(Vector2 startPoint, Vector2 endPoint, float width);
glm::vec4 GetGyro();

/// "999", "1.2K", "2.5M", "1.0B".
std::string GetCompactNumber(double rawNumber);
float RoundToTwoDecimalPlaces(float val);
float RoundToOneDecimalPlaces(float val);
/// A price that grows by `rate` with each level, in tens.
int GetUpgradeGold(int level, float basePrice, float rate);
inline float AddResist(float baseResist, float addedResist) {
    return baseResist + addedResist;
}

int RollEqualChance(int totalChances);
/// An index drawn by weight, or -1 when no weight wins.
int RollChance(std::span<const float> chances);
/// Distinct indexes below `totalLength`, in the order drawn.
std::vector<int> GetRandomIndexes(int totalLength, int randomLength);
/// A magnitude between the two, with either sign.
float GetRandomPosOrNeg(float absMin, float absMax);

/// `values` lists the enumeration in ascending order. -1 when `val` is not among them.
template <class Enum, std::size_t COUNT>
int GetEnumIndexByValue(const std::array<Enum, COUNT>& values, Enum val) {
    const auto found = std::find(values.begin(), values.end(), val);
    return found == values.end() ? -1 : static_cast<int>(found - values.begin());
}

template <class Enum, std::size_t COUNT>
Enum GetEnumValueByIndex(const std::array<Enum, COUNT>& values, int index) {
    return values.at(index);
}

/// A negative number leaves the flag as it is.
void SetBoolByInt(bool& setBool, int byInt);

}  // namespace ZelUtils

namespace GMath {

/// Toward zero, to a multiple of `target`.
int Round(int value, int target);
/// The same with a step that suits the magnitude: 2500 is 2000, and 19999 is 19000.
int Round(int value);

}  // namespace GMath

// Small operations on texts, and the ways in which times and numbers are written on screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/platform/date_time.h"

/// With thousands separators in the player's language: 1234567 is "1,234,567" in English and
/// "1.234.567" in German.
std::string Grouped(std::int64_t number);
std::string Grouped(std::int64_t number, std::string_view mark);
/// Points won or lost, grouped: "+1,200" and "-15" with the sign given, and 0 plainly, as "0".
std::string SignedPoints(std::int64_t points, char sign);
/// A battle's clock: 113 seconds are "1:53", and an hour is "60:00".
std::string ToMinutesSeconds(int seconds);

namespace ZelExtensionMethods {

std::string ToString_yyyyMMddHHmmss(DateTime date);
/// Rich text with large golden numbers. Days count as hours; `ignoreHour` drops an hour part of 0.
std::string ToStringHHMMSS(TimeSpan ts, bool ignoreHour);
/// "03:04:05", the time within the day: whole days are left out.
std::string ToClock(TimeSpan ts);
/// "03:04:05", or "2d 03:04:05" from one day up.
std::string ToStringDDHHMMSS(TimeSpan ts);
/// Empty for 0 or less.
std::string ToRoman(int number);

std::string ToColorTagged(std::string_view str, std::string_view color);
/// The first tag <varName=value> and its value; two empty texts when there is none.
std::array<std::string, 2> ReplaceRichTextVar(const std::string& text, std::string_view varName);
/// `allowedChars` is the body of a pattern's character set, such as "a-z0-9".
std::string ReplaceSpecialChars(const std::string& text, std::string_view allowedChars,
                                const std::string& replaceTo);
std::string ReplaceIn(std::string text, std::string_view chars, std::string_view newValue);
std::string ToUpperFirstLetter(std::string text);
/// "myNewLevel" becomes "My New Level".
std::string ToUpperFirstLetterWithSpaces(std::string_view text);
/// Joined with commas.
std::string ToLongString(std::span<const std::string> texts);

/// "RRGGBB", without alpha.
std::string ToHex(Color color);
Color ToColor(std::string_view hexColor);

}  // namespace ZelExtensionMethods

namespace StringUtils {

/// Digits and the letters A to T in both cases.
std::string RandomString(int length);
/// The same letters drawn from the machine's entropy, for the ids by which the online services
/// know a player: two profiles never draw the same one, whatever seed the game runs with.
std::string UniqueString(int length);

}  // namespace StringUtils

/*
 * Builds display text from numbers, times and colours, edits strings and draws random ones.
 * Grouped without a mark asks the localization manager for one and passes it to the overload that
 * does the inserting; SignedPoints goes the same way. The day format extends ToClock, and colours
 * are converted digit by digit through ZelUtils. Functions that edit a string return a new one,
 * leaving the caller's text as it was.
 */
#include "core/utilities/text_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <utility>

#include "core/localization/localization_manager.h"
#include "core/utilities/zel_utils.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/platform/entropy.h"

namespace {

/// The language's own mark between groups of digits: a comma, a point or a space that never breaks.
std::string GroupMark() {
    constexpr std::string_view FALLBACK = ",";
    auto& texts = Localization::LocalizationManager::Instance();
    // Asked first, so that a language without this text gets the comma.
    const bool known = texts.HasText(LocalizationKey::number_group);
    return known ? texts.GetLocalizedValue(LocalizationKey::number_group) : std::string(FALLBACK);
}

}  // namespace

std::string Grouped(std::int64_t number) {
    return Grouped(number, GroupMark());
}

std::string SignedPoints(std::int64_t points, char sign) {
    // The number's own minus is not removed, so callers pass the magnitude: -15 with '-' would
    // give "--15".
    return points == 0 ? "0" : sign + Grouped(points);
}

std::string Grouped(std::int64_t number, std::string_view mark) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid, however long the mark is.
    // 1234567 gets marks at 4 and then 1. For -123 the first position is 1, just behind the minus,
    // so nothing is inserted.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
        text.insert(at, mark);
    }
    return text;
}

std::string ToMinutesSeconds(int seconds) {
    constexpr int SECONDS_PER_MINUTE = 60;
    // Negative times show as "0:00".
    const int shown = std::max(seconds, 0);
    return fmt::format("{}:{:02}", shown / SECONDS_PER_MINUTE, shown % SECONDS_PER_MINUTE);
}

namespace ZelExtensionMethods {

namespace {

// The order must stay descending, with the subtractive pairs in between: ToRoman takes the largest
// value that fits, and without the 4 entry it would write "IIII".
constexpr std::pair<int, std::string_view> ROMAN_NUMERALS[] = {
    {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
    {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

// At least two digits: 5 becomes "05", while 120 stays whole.
std::string Golden(int number) {
    return fmt::format("<size=50><color=#ffd570>{:02}</color></size>", number);
}

}  // namespace

std::string ToString_yyyyMMddHHmmss(DateTime date) {
    return date.Format("yyyyMMddHHmmss");
}

std::string ToStringHHMMSS(TimeSpan ts, bool ignoreHour) {
    // One day and three hours give 27 hours.
    const int hours = ts.Days() * 24 + ts.Hours();
    const std::string hourPart = hours <= 0 && ignoreHour ? "" : Golden(hours) + "h   ";
    return hourPart + Golden(ts.Minutes()) + "m   " + Golden(ts.Seconds()) + "s";
}

std::string ToClock(TimeSpan ts) {
    return fmt::format("{:02}:{:02}:{:02}", ts.Hours(), ts.Minutes(), ts.Seconds());
}

std::string ToStringDDHHMMSS(TimeSpan ts) {
    const std::string dayPart = ts.Days() > 0 ? fmt::format("{}d ", ts.Days()) : "";
    return dayPart + ToClock(ts);
}

std::string ToRoman(int number) {
    std::string text;
    for (const auto& [value, numeral] : ROMAN_NUMERALS) {
        // 1994 loses 1000, 900, 90 and 4 in turn, giving "MCMXCIV".
        for (; number >= value; number -= value) {
            text += numeral;
        }
    }
    return text;
}

std::string ToColorTagged(std::string_view str, std::string_view color) {
    return fmt::format("[{}]{}[-]", color, str);
}

std::array<std::string, 2> ReplaceRichTextVar(const std::string& text, std::string_view varName) {
    const std::string opening = fmt::format("<{}=", varName);
    const std::size_t start = text.find(opening);
    // A missing opening is passed on as npos, so one check covers both a missing tag and a missing
    // '>'.
    const std::size_t end = start == std::string::npos ? start : text.find('>', start);
    if (end == std::string::npos) {
        return {};
    }
    // In "Hi <name=Bob>!" the tag starts at 3, the value at 9 and '>' is at 12, which gives
    // "<name=Bob>" and "Bob".
    const std::size_t value = start + opening.size();
    return {text.substr(start, end + 1 - start), text.substr(value, end - value)};
}

std::string ReplaceSpecialChars(const std::string& text, std::string_view allowedChars,
                                const std::string& replaceTo) {
    // A whole run of other characters becomes one replacement: with "a-z" and "_", "ab12cd" turns
    // into "ab_cd". Both arguments are regex syntax, so a ']' in the set needs escaping and a '$'
    // in the replacement can refer to the match.
    return std::regex_replace(text, std::regex(fmt::format("[^{}]+", allowedChars)), replaceTo);
}

std::string ReplaceIn(std::string text, std::string_view chars, std::string_view newValue) {
    for (const char unwanted : chars) {
        std::size_t at = text.find(unwanted);
        while (at != std::string::npos) {
            text.replace(at, 1, newValue);
            // Searching resumes behind the inserted text, or a replacement containing the unwanted
            // character would loop forever. Later characters do search earlier insertions: "a"
            // with "ab" and "xb" becomes "xb", then "xxb".
            at = text.find(unwanted, at + newValue.size());
        }
    }
    return text;
}

std::string ToUpperFirstLetter(std::string text) {
    if (!text.empty()) {
        // toupper is undefined for negative values, which a plain char may hold, hence the cast.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string ToUpperFirstLetterWithSpaces(std::string_view text) {
    std::string spaced;
    for (const char letter : text) {
        const bool startsWord = std::isupper(static_cast<unsigned char>(letter));
        // Every capital starts a word, so "HTTPServer" becomes "H T T P Server".
        if (startsWord && !spaced.empty() && spaced.back() != ' ') {
            spaced += ' ';
        }
        spaced += letter;
    }
    return ToUpperFirstLetter(std::move(spaced));
}

std::string ToLongString(std::span<const std::string> texts) {
    return fmt::format("{}", fmt::join(texts, ","));
}

std::string ToHex(Color color) {
    std::string text;
    for (const float channel : {color.r, color.g, color.b}) {
        // Clamping keeps the byte within 0 to 255 and both digits within what GetHex accepts. A
        // channel of 0.2 is 51, or 3 and 3, written "33".
        const int byte = RoundToInt(Clamp01(channel) * 255);
        text += {ZelUtils::GetHex(byte / 16), ZelUtils::GetHex(byte % 16)};
    }
    return text;
}

Color ToColor(std::string_view hexColor) {
    return ZelUtils::HexToRGB(hexColor);
}

}  // namespace ZelExtensionMethods

namespace {

constexpr std::string_view RANDOM_ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTabcdefghijklmnopqrst";

}  // namespace

std::string StringUtils::UniqueString(int length) {
    // A negative length is raised to 0 before the cast, which would otherwise turn it into a huge
    // size.
    return Entropy::Text(RANDOM_ALPHABET, static_cast<std::size_t>(std::max(length, 0)));
}

std::string StringUtils::RandomString(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        // The upper bound is exclusive, so the size itself is never used as an index.
        text += RANDOM_ALPHABET[Random::Int(0, static_cast<int>(RANDOM_ALPHABET.size()))];
    }
    return text;
}

/*
 * Turns UTF-8 bytes into code points and back, and builds length, slicing and case mapping on top
 * of that. The text functions decode the whole input and work on one element per code point, so
 * their cost grows with the length of the text. Malformed bytes that pass through come out as the
 * encoded replacement character, not as they were.
 */
#include "engine/ui/utf8.h"

#include <algorithm>
#include <cstdint>

namespace Utf8 {
namespace {

/// A run of capitals, every `step`th character from `first` to `last`, whose small letters lie
/// `distance` further on.
struct CaseRun {
    char32_t first;
    char32_t last;
    int step;
    int distance;

    bool Holds(char32_t capital) const {
        return capital >= first && capital <= last && (capital - first) % step == 0;
    }
};

// The multiplication sign 0xd7 lies between two runs and so has no small letter. A negative
// distance points backwards: 0x178 - 121 is 0xff.
constexpr CaseRun CASE_RUNS[] = {
    {U'A', U'Z', 1, 32},    {0xc0, 0xd6, 1, 32},   {0xd8, 0xde, 1, 32},   {0x100, 0x12e, 2, 1},
    {0x132, 0x136, 2, 1},   {0x139, 0x147, 2, 1},  {0x14a, 0x176, 2, 1},  {0x178, 0x178, 1, -121},
    {0x179, 0x17d, 2, 1},   {0x1a0, 0x1a0, 1, 1},  {0x1af, 0x1af, 1, 1},  {0x218, 0x21a, 2, 1},
    {0x391, 0x3a1, 1, 32},  {0x3a3, 0x3ab, 1, 32}, {0x400, 0x40f, 1, 80}, {0x410, 0x42f, 1, 32},
    {0x460, 0x480, 2, 1},   {0x48a, 0x4be, 2, 1},  {0x4d0, 0x52e, 2, 1},  {0x1e00, 0x1e94, 2, 1},
    {0x1ea0, 0x1efe, 2, 1},
};

constexpr char32_t DOTLESS_I = 0x131;
constexpr char32_t DOTTED_CAPITAL_I = 0x130;

bool IsScalar(char32_t character) {
    return character <= 0x10ffff && (character < 0xd800 || character > 0xdfff);
}

/// Removes the first character from a text that is not empty.
char32_t TakeFirst(std::string_view& text) {
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    const std::size_t more = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
    if (lead < 0xc0 || lead >= 0xf8 || text.size() < more) {
        return REPLACEMENT;
    }
    // Keeps the lead's own bits: five, four or three of them for one, two or three further bytes.
    // The bytes e2 82 ac give 0x2, then 0x82, then 0x20ac.
    char32_t character = lead & (0x3f >> more);
    for (const char byte : text.substr(0, more)) {
        if ((byte & 0xc0) != 0x80) {
            return REPLACEMENT;
        }
        character = character << 6 | (byte & 0x3f);
    }
    // Rejects overlong forms, such as c0 80 for zero, as well as surrogates and values past
    // 0x10ffff.
    if (character < SMALLEST[more] || !IsScalar(character)) {
        return REPLACEMENT;
    }
    // Only a complete character uses up its further bytes. After a failure they are read again, so
    // a valid character right behind a broken lead is not lost.
    text.remove_prefix(more);
    return character;
}

std::string Mapped(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), map);
    return Encode(characters);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeFirst(text);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr std::uint8_t LEADS[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t given : characters) {
        const char32_t character = IsScalar(given) ? given : REPLACEMENT;
        // 0x20ac passes two of the three limits, so it gets the lead 0xe0 and two further bytes:
        // e2 82 ac.
        int more = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(LEADS[more] | character >> 6 * more);
        while (more-- > 0) {
            text += static_cast<char>(0x80 | (character >> 6 * more & 0x3f));
        }
    }
    return text;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string characters = Decode(text);
    // `substr` throws when it starts past the end, hence the upper limit.
    const std::size_t first = std::min<std::size_t>(std::max(start, 0), characters.size());
    return Encode(std::u32string_view(characters).substr(first, std::max(count, 0)));
}

char32_t ToUpper(char32_t character) {
    for (const CaseRun& run : CASE_RUNS) {
        // The subtraction is unsigned, so a character below the distance wraps to a huge value
        // that no run holds.
        if (run.Holds(character - run.distance)) {
            return character - run.distance;
        }
    }
    return character == DOTLESS_I ? U'I' : character;
}

char32_t ToLower(char32_t character) {
    for (const CaseRun& run : CASE_RUNS) {
        if (run.Holds(character)) {
            return character + run.distance;
        }
    }
    return character == DOTTED_CAPITAL_I ? U'i' : character;
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, ToUpper);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, ToLower);
}

}  // namespace Utf8

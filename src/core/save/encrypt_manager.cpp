/*
 * Combines a text with a repeating key and wraps the result in Base64 so that it can be kept as
 * plain characters. `encode` applies the key and then Base64; `decode` undoes them in reverse
 * order, using the same `xorMessage` because applying the key twice restores the text. A failure
 * at either step travels up as an empty optional.
 */
#include "core/save/encrypt_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/platform/config.h"
#include "engine/platform/log.h"
#include "engine/ui/utf8.h"

namespace {

constexpr std::string_view BASE64_DIGITS =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
constexpr char32_t FIRST_TWO_UNIT_CHARACTER = 0x10000;

std::string ToBase64(std::string_view bytes) {
    std::string digits;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const unsigned char byte : bytes) {
        // Old bits run off the top of the 32, which does no harm: at most the lowest 12 are still
        // needed.
        bits = bits << 8 | byte;
        for (pending += 8; pending >= 6; pending -= 6) {
            digits += BASE64_DIGITS[bits >> (pending - 6) & 63];
        }
    }
    // One or two bytes left over leave 2 or 4 bits, filled up with zeros on the right. The single
    // byte "M" (77) gives 19 and then 16, so "TQ", padded to "TQ==".
    if (pending > 0) {
        digits += BASE64_DIGITS[bits << (6 - pending) & 63];
    }
    return digits.append((4 - digits.size() % 4) % 4, '=');
}

std::optional<std::string> FromBase64(std::string_view text) {
    // For a text of nothing but "=", the search answers npos and the + 1 wraps to 0, leaving no
    // digits. An empty text passes the checks and decodes to an empty one.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.size() % 4 != 0 || text.size() - digits.size() > 2 ||
        digits.find_first_not_of(BASE64_DIGITS) != digits.npos) {
        return std::nullopt;
    }
    std::string bytes;
    std::uint32_t bits = 0;
    int pending = 0;
    for (const char digit : digits) {
        bits = bits << 6 | static_cast<std::uint32_t>(BASE64_DIGITS.find(digit));
        pending += 6;
        if (pending >= 8) {
            pending -= 8;
            // The cast keeps the lowest eight bits, so bytes already written need no clearing.
            // Bits left after the last digit are padding and are dropped.
            bytes += static_cast<char>(bits >> pending);
        }
    }
    return bytes;
}

}  // namespace

std::optional<std::string> EncryptManager::xorMessage(std::string_view message) {
    const std::string key = Config::GetString("save.cipherKey");
    // An ASCII unit changes only the low seven bits of a UTF-16 unit, so no character can move
    // into or out of the surrogate range. Decoding therefore takes as many key units per character
    // as encoding did.
    if (key.empty() || std::ranges::any_of(key, [](unsigned char byte) { return byte > 127; })) {
        Log::Error("The setting save.cipherKey must be a text of ASCII characters");
        return std::nullopt;
    }
    std::size_t position = 0;
    const auto nextKeyUnit = [&] { return static_cast<char32_t>(key[position++ % key.size()]); };

    // The key runs over UTF-16 units, and a character that takes two has ten bits in each.
    std::u32string characters = Utf8::Decode(message);
    for (char32_t& character : characters) {
        if (character >= FIRST_TWO_UNIT_CHARACTER) {
            // The first key unit goes to the upper ten bits and the next one, below, to the lower
            // ten. With the key "AB", U+1F600 has offset 0xF600, which becomes 0x1F200, and the
            // character ends as U+2F242.
            const char32_t offset = (character - FIRST_TWO_UNIT_CHARACTER) ^ nextKeyUnit() << 10;
            character = FIRST_TWO_UNIT_CHARACTER + offset;
        }
        character ^= nextKeyUnit();
    }
    return Utf8::Encode(characters);
}

std::optional<std::string> EncryptManager::encode(std::string_view text) {
    // Any scrambled character may happen to be white space, so none may be trimmed.
    const std::optional<std::string> scrambled = xorMessage(text);
    return scrambled ? std::optional(ToBase64(*scrambled)) : std::nullopt;
}

std::optional<std::string> EncryptManager::decode(std::string_view text) {
    const std::optional<std::string> scrambled = FromBase64(text);
    if (!scrambled) {
        Log::Error("The text to decode is not Base64");
        return std::nullopt;
    }
    std::optional<std::string> plain = xorMessage(*scrambled);
    if (plain) {
        // If the text is all white space, npos + 1 is 0 and this erases everything; the next line
        // then has nothing to do.
        plain->erase(plain->find_last_not_of(WHITE_SPACE) + 1);
        plain->erase(0, plain->find_first_not_of(WHITE_SPACE));
    }
    return plain;
}

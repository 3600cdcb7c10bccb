// Text handled by characters rather than bytes. Malformed input is never an error: each bad byte
// reads as one replacement character.
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

inline constexpr char32_t REPLACEMENT = 0xfffd;

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
int Length(std::string_view text);
/// Up to `count` characters from the character at `start`; whatever lies out of range is left out.
std::string Substring(std::string_view text, int start, int count);

/// For Latin (Vietnamese included), Greek and Cyrillic letters.
char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace Utf8

/*
 * Decides whether a line may end between two neighbouring characters. MayBreakBetween first
 * applies the bans, then looks for one reason to allow a break; without one the pair stays
 * together. It sees just the two characters, so no state is kept between calls.
 */
#include "engine/ui/line_breaking.h"

#include <string_view>

namespace {

constexpr std::u32string_view NEVER_FIRST =
    U",.!?:;%)]}…、。，．！？：；％）」』】》〉”’・ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョๆฯ";
constexpr std::u32string_view NEVER_LAST = U"([{（「『【《〈“‘";
constexpr std::u32string_view THAI_SYLLABLE_STARTS = U"เแโใไ";
constexpr std::u32string_view THAI_SYLLABLE_ENDS = U"ะำๆ์";
constexpr char32_t ZERO_WIDTH_SPACE = 0x200b;
constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;

bool IsIn(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

/// Hangul is left out: Korean is written with spaces and reads best broken at them.
bool IsChineseOrJapanese(char32_t c) {
    return (c >= 0x2e80 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) ||
           (c >= 0xf900 && c <= 0xfaff) || (c >= 0xff00 && c <= 0xff9f);
}

}  // namespace

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == ZERO_WIDTH_SPACE || character == IDEOGRAPHIC_SPACE;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // No break comes before a space, so a run of spaces stays on the line it ends. The bans must
    // precede the Chinese and Japanese test, which would allow a break before '。'.
    if (IsBreakingSpace(after) || IsIn(NEVER_FIRST, after) || IsIn(NEVER_LAST, before)) {
        return false;
    }
    // "well-known" may break after its hyphen, but "-5" stays whole.
    const bool hyphenated = before == U'-' && (after < U'0' || after > U'9');
    return IsBreakingSpace(before) || hyphenated || IsChineseOrJapanese(before) ||
           IsChineseOrJapanese(after) || IsIn(THAI_SYLLABLE_STARTS, after) ||
           IsIn(THAI_SYLLABLE_ENDS, before);
}

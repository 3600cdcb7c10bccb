/*
 * Checks that a text is well-formed UTF-8 by decoding it one character at a time and refusing it
 * at the first bad sequence; the reader in the header calls it on each string value before storing
 * it.
 */
#include "community/clans/clan_codec.h"

namespace Clan::Codec {

bool IsUtf8(std::string_view text) {
    constexpr unsigned char CONTINUATION_MASK = 0xc0;
    constexpr unsigned char CONTINUATION = 0x80;
    constexpr char32_t LAST_CHARACTER = 0x10ffff;
    constexpr char32_t FIRST_SURROGATE = 0xd800;
    constexpr char32_t LAST_SURROGATE = 0xdfff;
    // The smallest character that needs two, three and four bytes, to refuse longer forms.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};

    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The high bits of the lead byte give the length; 0 marks a byte that cannot start a
        // character, such as 0x80.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) {
            return false;
        }
        char32_t character = length == 1 ? lead : lead & (0x7f >> length);
        for (int next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if ((byte & CONTINUATION_MASK) != CONTINUATION) {
                return false;
            }
            character = (character << 6) | (byte & 0x3f);
        }
        const bool surrogate = character >= FIRST_SURROGATE && character <= LAST_SURROGATE;
        // Refuses a character written in more bytes than it needs: 0xc0 0xaf has length 2 but
        // decodes to 0x2f, below SMALLEST[2], which is 0x80.
        if (character < SMALLEST[length] || character > LAST_CHARACTER || surrogate) {
            if (length > 1) {
                return false;
            }
        }
        at += length;
    }
    return true;
}

}  // namespace Clan::Codec

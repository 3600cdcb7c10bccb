#include "engine/platform/entropy.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace {

constexpr std::size_t BATCH_BYTES = 64;
constexpr std::size_t BYTE_VALUES = 256;

}  // namespace

std::string Entropy::Text(std::string_view alphabet, std::size_t length) {
    if (alphabet.empty() || alphabet.size() > BYTE_VALUES) {
        throw std::invalid_argument("an alphabet holds 1 to 256 letters");
    }
    // Bytes at or past the last whole multiple of the alphabet's size are thrown away, so that no
    // letter comes up more often than another.
    const std::size_t usable = BYTE_VALUES - BYTE_VALUES % alphabet.size();
    std::string text;
    std::array<unsigned char, BATCH_BYTES> bytes{};
    while (text.size() < length) {
        if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
            throw std::runtime_error("the machine gave no random bytes");
        }
        for (const unsigned char byte : bytes) {
            if (byte < usable && text.size() < length) {
                text += alphabet[byte % alphabet.size()];
            }
        }
    }
    return text;
}

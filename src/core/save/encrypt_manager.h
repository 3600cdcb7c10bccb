// Scrambles save data with the setting "save.cipherKey". It only keeps a text from being read at a
// glance; it is no protection for secrets. Each operation logs its failure and gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class EncryptManager {
public:
    /// Its own inverse. It needs a key of ASCII characters.
    static std::optional<std::string> xorMessage(std::string_view message);
    /// Scrambled, then Base64.
    static std::optional<std::string> encode(std::string_view text);
    /// The text comes back without white space at its ends.
    static std::optional<std::string> decode(std::string_view text);
};

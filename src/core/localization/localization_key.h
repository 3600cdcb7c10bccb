// The keys of the interface texts that code names. A key's name is its lookup string, so a text
// whose key is put together at run time, or has no entry here, is asked for by string.
#pragma once

#include <string>
#include <string_view>

enum class LocalizationKey {
#define TEXT_KEY(name) name,
#include "core/localization/localization_keys.inc"
#undef TEXT_KEY
};

inline constexpr int LOCALIZATION_KEY_COUNT = static_cast<int>(LocalizationKey::number_group) + 1;

std::string_view NameOf(LocalizationKey key);

/// A parameter that takes a key in either form. It does not own a string that it is made from.
struct TextKey {
    std::string_view name;

    TextKey(LocalizationKey key) : name(NameOf(key)) {}
    TextKey(std::string_view key) : name(key) {}
    TextKey(const std::string& key) : name(key) {}
    TextKey(const char* key) : name(key) {}
};

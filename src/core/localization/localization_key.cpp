/*
 * Turns a key into its lookup string by expanding the list that also defines the enumerators.
 */
#include "core/localization/localization_key.h"

#include <array>

std::string_view NameOf(LocalizationKey key) {
    static constexpr std::array<std::string_view, LOCALIZATION_KEY_COUNT> NAMES = {
#define TEXT_KEY(name) #name,
#include "core/localization/localization_keys.inc"
#undef TEXT_KEY
    };
    return NAMES.at(static_cast<std::size_t>(key));
}

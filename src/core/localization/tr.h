// Interface texts in the player's language:
//
//     Tr(LocalizationKey::btn_yes)
//     Tr("msg_require_level", 12)  // the values take the places {0} and {1}
//
// The result is a plain string. A label that must follow a change of language is bound to its key
// instead (`Words`).
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>

#include "core/localization/localization_key.h"

std::string Tr(TextKey key);

/// Puts each value in the places of its number. A place without a value stays as it is written.
std::string FillPlaces(std::string_view pattern, std::initializer_list<std::string> values);

template <class... Values>
std::string Tr(TextKey key, const Values&... values) {
    return FillPlaces(Tr(key), {fmt::to_string(values)...});
}

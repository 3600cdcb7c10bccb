// Captions that follow the player's language. Any piece of the kit takes one:
//
//     Kit::AddButton(panel, "btnBuy", spot, Words("btn_buy"));
//     Kit::AddLabel(panel, "level", spot, Words("title_level_with_value", 12));
//
// A change of language rewrites the text, so a label that rules fill in starts from a plain
// caption instead. `Words(key).ApplyTo(text)` binds a text later, or to another key.
#pragma once

#include <fmt/format.h>

#include <string>

#include "core/localization/localization_key.h"
#include "kit/caption.h"

Caption WordsWith(TextKey key, std::string value = {}, std::string value2 = {});

/// With up to two values, for the places {0} and {1}.
template <class... Values>
Caption Words(TextKey key, const Values&... values) {
    return WordsWith(key, fmt::to_string(values)...);
}

#include "core/localization/tr.h"

#include "core/localization/localization_manager.h"

std::string Tr(TextKey key) {
    return Localization::LocalizationManager::Instance().GetLocalizedValue(key);
}

// One pass, so that braces in a value (a player's name, say) are never taken for a place.
std::string FillPlaces(std::string_view pattern, std::initializer_list<std::string> values) {
    constexpr std::size_t PLACE_LENGTH = 3;
    std::string text;
    while (!pattern.empty()) {
        const bool isPlace =
            pattern.size() >= PLACE_LENGTH && pattern[0] == '{' && pattern[2] == '}';
        const std::size_t number = isPlace ? pattern[1] - '0' : values.size();
        if (number < values.size()) {
            text += values.begin()[number];
            pattern.remove_prefix(PLACE_LENGTH);
        } else {
            text += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return text;
}

// What the ships and their skins are called. They are names, so every language shows them as
// they are.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// Ships are numbered from 1; skin 0 is the plain hull, which goes by the ship's own name.
constexpr std::string_view ShipName(int ship, int skin = 0) {
    constexpr std::array<std::array<std::string_view, 4>, 10> NAMES{{
        {"Star Swift", "Pulse Blast", "Night Swift", "Golden Swift"},
        {"Jade Dart", "Venom Dart", "Royal Dart"},
        {"Sun Hammer", "Iron Dusk"},
        {"Thunder Blade", "Storm Edge", "Volt Fang"},
        {"Light Phantom", "Dusk Spear", "Prism Ray"},
        {"Sound Breaker", "Echo Storm"},
        {"Phantom Assassin", "Shadow Veil", "Blood Moon"},
        {"Pirate King", "Ghost Galleon", "Dread Corsair"},
        {"Terminator"},
        {"Eternal Legend"},
    }};
    const auto& names = NAMES[std::clamp(ship, 1, 10) - 1];
    const std::string_view name = names[std::clamp(skin, 0, 3)];
    return name.empty() ? names.front() : name;
}

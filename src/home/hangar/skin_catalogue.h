// The skins of ships 1 to 8: what each adds to its ship's main shots, and which one is on sale.
#pragma once

#include <array>
#include <string_view>

struct SkinFacts {
    int damagePercent = 0;
    /// The text that says where the skin is won, if it is won anywhere in particular.
    std::string_view hintKey;
};

struct SkinRange {
    int count;
    std::array<SkinFacts, 3> skins;
    int onSale;
    int crystals;
};

inline constexpr std::array<SkinRange, 8> SKIN_CATALOGUE{{
    {3, {{{25, "hangar_skin_from_gift"}, {50}, {100}}}, 2, 20},
    {2, {{{50}, {100, "hangar_skin_from_event"}}}, 1, 20},
    {1, {{{50}}}, 1, 25},
    {2, {{{50}, {100}}}, 1, 30},
    {2, {{{70}, {0}}}, 1, 45},
    {1, {{{30}}}, 1, 50},
    {2, {{{25}, {50}}}, 1, 60},
    {2, {{{20, "hangar_skin_from_event"}, {40}}}, 2, 80},
}};

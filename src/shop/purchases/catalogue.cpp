/*
 * Turns a product id into VIP points by scanning two parallel arrays, and turns those points into
 * a fallback price text. The slot number is the sole link between an id and its value, so both
 * arrays must change together. Both functions rest on the same sum, so a changed value moves the
 * points earned and the price shown.
 */
#include "shop/purchases/catalogue.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace {

// Too many entries fail to compile, but a missing one is silently filled at the end with an empty
// id or a 0.
constexpr std::size_t SLOT_COUNT = 115;

// The two lists run in parallel, five slots to a line. An empty id is a slot that is free.
// clang-format off
constexpr std::array<std::string_view, SLOT_COUNT> skuListAndroid{
    "supplypack", "gunpacksale", "supplypacksale", "litepack", "ultrapacksale",
    "droneticketsale", "gunpack", "startpack2", "legendarypacksale", "ship6sale",
    "powers", "kingpack", "starter1", "droneticket", "ship4",
    "ship6", "ship7sale", "ship4sale", "item4999", "item199",
    "item1999", "doublegold", "item999", "ship5", "bombs",
    "shields", "ship5sale", "ship7", "doublegoldsale", "litepacksale",
    "supers", "", "crystal5", "crystal4", "ultrapack",
    "", "", "", "kingpacksale", "",
    "", "", "removeads", "", "",
    "item499", "lives", "", "crystal6", "crystal3",
    "legendarypack", "", "starter2", "", "",
    "", "starter3", "starter4", "", "",
    "ecoin199", "ecoin499", "ecoin999", "ecoin4999", "ship8",
    "supership", "supershipsale", "millionaire", "millionairesale", "ship9sale",
    "ecoin1999", "", "subgolden", "subcrystal", "sublegendary",
    "", "", "bestsale3", "ship8sale", "ship9",
    "bestsale2", "bestsale1", "epicchests", "bestsale4", "ship10",
    "", "", "bestsale5", "droneticket20", "bestsale6",
    "", "", "", "", "",
    "", "gold8000x2", "gold26000x2", "gold60000x2", "gold140000x2",
    "gold400000x2", "gold800000x2", "crystal8x2", "crystal40x2", "crystal100x2",
    "crystal240x2", "crystal800x2", "crystal1600x2", "item9999", "crystal9999",
    "", "", "", "crystal199", "",
};

// Free slots may hold values too: slot 31 has no id, yet carries 6.
constexpr std::array<int, SLOT_COUNT> valueVip{
    10, 20, 5, 4, 20,
    7, 30, 1, 20, 7,
    1, 20, 2, 10, 5,
    10, 10, 3, 50, 2,
    20, 10, 10, 8, 3,
    3, 5, 15, 7, 2,
    2, 6, 20, 10, 30,
    10, 8, 1, 15, 20,
    6, 10, 3, 10, 20,
    5, 4, 15, 50, 5,
    30, 4, 5, 1, 3,
    5, 10, 20, 1, 1,
    2, 5, 10, 50, 40,
    150, 100, 100, 70, 30,
    20, 20, 5, 10, 40,
    5, 10, 15, 25, 50,
    20, 30, 30, 10, 50,
    10, 7, 20, 20, 10,
    5, 10, 20, 5, 10,
    20, 2, 5, 10, 20,
    50, 100, 2, 5, 10,
    20, 50, 100, 100, 100,
    10, 20, 30, 2, 50,
};
// clang-format on

}  // namespace

// Adds up every slot with this id, so a repeated id would earn the sum of its slots. An empty id
// is turned away first, or it would match all the free slots and collect their values.
int Catalogue::VipPoints(std::string_view sku) {
    int points = 0;
    for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        if (!sku.empty() && skuListAndroid[slot] == sku) {
            points += valueVip[slot];
        }
    }
    return points;
}

// The price is one cent below the points in dollars: "gunpack" sits in slot 6 with 30 points and
// gives "29.99$". Zero points mean an unknown id and throw, where the formula would otherwise
// print "-1.99$".
std::string Catalogue::ListPrice(std::string_view sku) {
    const int dollars = VipPoints(sku);
    if (dollars == 0) {
        throw std::invalid_argument(fmt::format("the catalogue has no product \"{}\"", sku));
    }
    return fmt::format("{}.99$", dollars - 1);
}

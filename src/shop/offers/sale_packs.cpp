/*
 * Answers for a sale pack's name, picture and store product from one constant table. A pack's
 * number is its row in that table, and each lookup is bounds-checked, so a negative or too large
 * number throws std::out_of_range instead of reading outside it. Only the name may need
 * translating; pictures and skus come back as views of the constants.
 */
#include "shop/offers/sale_packs.h"

#include <array>

#include "core/localization/tr.h"
#include "home/hangar/ship_names.h"
#include "shop/purchases/products.h"

namespace {

// Whether a pack's name is shown as it stands or is a key for Tr.
enum class Naming { Literal, TextKey };

struct Pack {
    Naming naming;
    std::string_view name;
    std::string_view picture;
    std::string_view sku;
};

// Rows follow the order of SalePackType, which the compiler does not check: FlowShip is 5, so the
// sixth row carries ship 4. A pack added to the enum needs its row at the same position.
constexpr std::array<Pack, Products::SALE_PACK_COUNT> PACKS{{
    {Naming::TextKey, "title_spaceship_pack", "packs/squadron", "gunpack"},
    {Naming::TextKey, "title_supply_pack", "packs/supply", "supplypack"},
    {Naming::TextKey, "title_ultra_pack", "packs/ultra", "ultrapack"},
    {Naming::TextKey, "title_lite_pack", "packs/lite", "litepack"},
    {Naming::Literal, "Drone Ticket", "packs/tickets", "droneticket"},
    {Naming::Literal, ShipName(4), "portraits/ship4", "ship4"},
    {Naming::Literal, ShipName(5), "portraits/ship5", "ship5"},
    {Naming::Literal, ShipName(6), "portraits/ship6", "ship6"},
    {Naming::Literal, ShipName(7), "portraits/ship7", "ship7"},
    {Naming::TextKey, "txt_legendary_pack", "packs/legendary", "legendarypack"},
    {Naming::Literal, "x2 Gold Purchase", "packs/double_gold", ""},
    {Naming::TextKey, "title_king_pack", "packs/king", "kingpack"},
    {Naming::Literal, "x2 Crystal Purchase", "packs/double_crystal", ""},
    {Naming::Literal, ShipName(8), "portraits/ship8", "ship8"},
    {Naming::TextKey, "title_battlecruiser_pack", "portraits/ship9", "supership"},
    {Naming::TextKey, "title_milionaire_pack", "packs/millionaire", "millionaire"},
    {Naming::Literal, ShipName(9), "portraits/ship9", "ship9"},
}};

}  // namespace

std::string SalePacks::Name(int type) {
    const Pack& pack = PACKS.at(type);
    return pack.naming == Naming::TextKey ? Tr(pack.name) : std::string(pack.name);
}

std::string_view SalePacks::Picture(int type) {
    return PACKS.at(type).picture;
}

std::string_view SalePacks::Sku(int type) {
    return PACKS.at(type).sku;
}

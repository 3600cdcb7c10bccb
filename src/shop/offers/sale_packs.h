// How each sale pack is named, pictured and known to the store. Packs go by their `SalePackType`.
#pragma once

#include <string>
#include <string_view>

namespace SalePacks {

/// In the player's language.
std::string Name(int type);
std::string_view Picture(int type);
/// Empty for the two doubling packs, which are free.
std::string_view Sku(int type);

}  // namespace SalePacks

// What each product holds, by the code (`coin`) that its button hands to `InAppManager`. A code
// that means nothing gives no goods.
#pragma once

#include <span>
#include <string_view>

#include "core/profile/stored.h"
#include "shop/goods/goods.h"

namespace Products {

// The shop's codes after the packs, which go by their `SalePackType`.
inline constexpr int POWER_UPS = 101;
inline constexpr int SUPERS = 102;
inline constexpr int LIVES = 103;
inline constexpr int BOMBS = 104;
inline constexpr int SHIELDS = 105;
inline constexpr int REMOVE_ADS = 106;

inline constexpr int SALE_PACK_COUNT = 17;
inline constexpr int START_PACK_COUNT = 4;
inline constexpr int BEST_SALE_COUNT = 6;

/// A pack of gold or crystals, which a sale can double.
struct CurrencyPack {
    int coin;
    TypeRewardAll currency;
    int amount;
    std::string_view sku;
    std::string_view doubledSku;
    /// The number of a gold pack's own doubling flag; the crystal packs share one.
    int goldFlag = 0;

    StoredFlag Doubling() const;
};

/// From small to large.
std::span<const CurrencyPack> GoldPacks();
std::span<const CurrencyPack> CrystalPacks();
/// Null for any other code.
const CurrencyPack* FindCurrencyPack(int coin);

Goods SalePack(int type);
/// The packs and items of the shop's tabs.
Goods ShopProduct(int coin);
Goods StartPack(int number);
/// Pack 1 holds a wing as well during the season.
Goods BestSale(int number, bool inSeason);
/// The four days of late November, by the device's date, that have a best sale of their own.
bool IsBestSaleSeason();

/// Sale packs 10 and 12 cost nothing and hold nothing: they double the gold or crystal packs.
bool IsDoubling(int salePack);
void StartDoubling(int salePack);

}  // namespace Products

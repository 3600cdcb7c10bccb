/*
 * Holds the fixed tables of what each product code contains and answers lookups in them. Sale,
 * start and best sale packs have separate code ranges of their own, while the shop checks its own
 * table first and then falls back to the sale packs. Goods are returned as copies that a caller
 * may alter, whereas currency packs are handed out as pointers or spans into constant tables.
 * Doubling is kept in stored flags that a pack finds by its currency and flag number.
 */
#include "shop/purchases/products.h"

#include <map>

#include "core/profile/purchases.h"
#include "engine/platform/clock.h"
#include "shop/offers/sale_pack_type.h"

namespace Products {
namespace {

using enum TypeRewardAll;
using enum SalePackType;

// Both ends belong to the season, so 326 to 329 makes four days. In a leap year the same numbers
// fall one calendar date earlier.
constexpr int SEASON_FIRST_DAY = 326;
constexpr int SEASON_LAST_DAY = 329;

// A gold pack's code is its amount. The flags are out of order, and saves depend on it.
constexpr CurrencyPack GOLD_PACKS[] = {
    {4000, GOLD, 4000, "item199", "gold8000x2", 1},
    {13000, GOLD, 13000, "item499", "gold26000x2", 3},
    {30000, GOLD, 30000, "item999", "gold60000x2", 4},
    {70000, GOLD, 70000, "item1999", "gold140000x2", 5},
    {200000, GOLD, 200000, "item4999", "gold400000x2", 6},
    {400000, GOLD, 400000, "item9999", "gold800000x2", 2},
};

// Rows are ordered by amount, as CrystalPacks promises, and not by code: 112 is the smallest pack
// and 111 the largest. The flag number is left at 0, since Doubling ignores it for crystals.
constexpr CurrencyPack CRYSTAL_PACKS[] = {
    {112, CRYSTAL, 4, "crystal199", "crystal8x2"},
    {110, CRYSTAL, 20, "crystal3", "crystal40x2"},
    {109, CRYSTAL, 50, "crystal4", "crystal100x2"},
    {108, CRYSTAL, 120, "crystal5", "crystal240x2"},
    {107, CRYSTAL, 400, "crystal6", "crystal800x2"},
    {111, CRYSTAL, 800, "crystal9999", "crystal1600x2"},
};

// A missing code gives an empty list, never an error, and callers use that emptiness to recognise
// an unknown product.
template <class Code>
Goods Lookup(const std::map<Code, Goods>& table, int code) {
    const auto found = table.find(static_cast<Code>(code));
    return found == table.end() ? Goods{} : found->second;
}

}  // namespace

// The flag number is used as an index for gold packs only, so each of those needs its own number.
StoredFlag CurrencyPack::Doubling() const {
    return currency == GOLD ? Purchases::DOUBLE_GOLD_PACK[goldFlag]
                            : Purchases::DOUBLE_CRYSTAL_PACKS;
}

std::span<const CurrencyPack> GoldPacks() {
    return GOLD_PACKS;
}

std::span<const CurrencyPack> CrystalPacks() {
    return CRYSTAL_PACKS;
}

// Searches both currencies by code. Gold codes start at 4000 and crystal codes run from 107 to
// 112, so they can't clash. The pointer leads into a constant table and stays valid for the whole
// run.
const CurrencyPack* FindCurrencyPack(int coin) {
    for (const auto packs : {GoldPacks(), CrystalPacks()}) {
        for (const CurrencyPack& pack : packs) {
            if (pack.coin == coin) {
                return &pack;
            }
        }
    }
    return nullptr;
}

Goods SalePack(int type) {
    // Built on the first call and then shared. The order of entries matters for MillionairePack:
    // its ship must stay last, because DeliverSalePack drops the last entry before showing the
    // pack.
    static const std::map<SalePackType, Goods> PACKS{
        {GunPack, {{UNLOCK_SPACE4}, {UNLOCK_SPACE5}, {UNLOCK_SPACE6}, {UNLOCK_SPACE7}}},
        {SupplyPack,
         {{ITEM_POWER, 10},
          {ITEM_SUPER, 10},
          {ITEM_LIFE, 10},
          {ITEM_MISSILE, 10},
          {ITEM_SHIELD, 10}}},
        {UltraPack, {{UNLOCK_SPACE7}, {ITEM_MISSILE, 10}, {ITEM_SHIELD, 10}, {GOLD, 100'000}}},
        {OfferPack, {{ITEM_POWER, 5}, {ITEM_SUPER, 5}, {ITEM_LIFE, 5}, {GOLD, 10'000}}},
        {DroneTicket, {{TICKET_MINISHIP, 10}}},
        {FlowShip, {{UNLOCK_SPACE4}}},
        {LaserShip, {{UNLOCK_SPACE5}}},
        {ArrangeShip, {{UNLOCK_SPACE6}}},
        {ThroughShip, {{UNLOCK_SPACE7}}},
        {LegendaryPack, {{NORMAL_CHEST, 15}, {EPIC_CHEST, 15}}},
        {KingPack, {{GOLD, 10'000}, {CRYSTAL, 100}, {ITEM_BOMB, 10}, {ITEM_SHIELD, 10}}},
        {PirateKing, {{UNLOCK_SPACE8}}},
        {SuperShip, {{GOLD, 200'000}, {UNLOCK_SPACE8}, {UNLOCK_SPACE9}}},
        {MillionairePack, {{GOLD, 250'000}, {CRYSTAL, 500}, {ITEM_LIFE, 50}, {UNLOCK_SPACE9}}},
        {Terminator, {{UNLOCK_SPACE9}}},
    };
    return Lookup(PACKS, type);
}

Goods ShopProduct(int coin) {
    // Where the shop differs from the sale, or goes beyond it.
    static const std::map<int, Goods> OWN{
        {static_cast<int>(PirateKing), {}},
        {static_cast<int>(MillionairePack), {{GOLD, 200'000}, {CRYSTAL, 400}, {ITEM_LIFE, 50}}},
        {static_cast<int>(Terminator), {}},
        {POWER_UPS, {{ITEM_POWER, 10}}},
        {SUPERS, {{ITEM_SUPER, 10}}},
        {LIVES, {{ITEM_LIFE, 10}}},
        {BOMBS, {{ITEM_MISSILE, 10}}},
        {SHIELDS, {{ITEM_SHIELD, 10}}},
        {REMOVE_ADS, {{GOLD, 2000}}},
    };
    // Tests for the entry and not for its goods: PirateKing has an empty list here, which must
    // give nothing instead of falling back to the ship in the sale table. MillionairePack likewise
    // gives 200,000 gold in the shop against 250,000 in the sale.
    return OWN.contains(coin) ? OWN.at(coin) : SalePack(coin);
}

Goods StartPack(int number) {
    static const std::map<int, Goods> PACKS{
        {1, {{GOLD, 5000}, {CRYSTAL, 5}, {ITEM_BOMB, 3}, {ITEM_SHIELD, 3}}},
        {2, {{UNLOCK_SPACE5}, {CARD_DAMAGE}, {ITEM_LIFE, 10}}},
        {3, {{UNLOCK_SPACE6}, {CARD_POWER}, {ITEM_LIFE, 10}}},
        {4, {{NORMAL_CHEST, 15}, {EPIC_CHEST, 8}, {GOLD, 50'000}, {CRYSTAL, 50}}},
    };
    return Lookup(PACKS, number);
}

Goods BestSale(int number, bool inSeason) {
    static const std::map<int, Goods> PACKS{
        {1, {{CRYSTAL, 400}}},       {2, {{UNLOCK_SPACE9}}}, {3, {{EPIC_CHEST, 20}}},
        {4, {{COIN_EVENT, 12'000}}}, {5, {{GOLD, 200'000}}}, {6, {{TICKET_MINISHIP, 20}}},
    };
    // Works on a copy, so the wing added in season never ends up in the shared table.
    Goods goods = Lookup(PACKS, number);
    if (number == 1 && inSeason) {
        goods.push_back({SUPER_WING_3});
    }
    return goods;
}

bool IsBestSaleSeason() {
    const int day = Clock::Now().DayOfYear();
    return day >= SEASON_FIRST_DAY && day <= SEASON_LAST_DAY;
}

bool IsDoubling(int salePack) {
    const auto type = static_cast<SalePackType>(salePack);
    return type == X2InappGold || type == X2InappCrystal;
}

// Expects a type that IsDoubling accepts, since anything but the gold type ends up doubling
// crystals. For gold this sets six separate flags; for crystals it sets the one shared flag six
// times.
void StartDoubling(int salePack) {
    const bool gold = static_cast<SalePackType>(salePack) == X2InappGold;
    for (const CurrencyPack& pack : gold ? GoldPacks() : CrystalPacks()) {
        pack.Doubling().Set();
    }
}

}  // namespace Products

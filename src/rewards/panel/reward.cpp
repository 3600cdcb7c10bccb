/*
 * Pays a reward into the profile by its kind and finds the picture and figure to show for it.
 * Grant handles start ships by arithmetic on the kind, wallet goods, chests, pieces and tickets in
 * a switch, and passes everything else to a table of boosters. Several steps rely on the order of
 * the `TypeRewardAll` values, so a new kind must be checked against the ranges, the tables and the
 * pictures.
 */
#include "rewards/panel/reward.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "core/inventory/item_manager.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/numbers.h"
#include "shop/wallet/gold_inapp.h"

namespace {

using enum TypeRewardAll;

// clang-format off
constexpr std::array PICTURES{
    "icons/gold", "icons/crystal",
    "items/power", "items/super", "items/shield", "items/life", "items/missile",
    "ships/ship2", "ships/ship3", "ships/ship4", "ships/ship5", "ships/ship6", "ships/ship7",
    "ships/ship8", "ships/ship9", "ships/ship10",
    "portraits/ship4", "portraits/ship5", "portraits/ship6", "portraits/ship7", "portraits/ship8",
    "portraits/ship9",
    "icons/piece", "chests/normal", "chests/epic", "icons/event_coin",
    "cards/damage", "cards/power", "cards/shield_time", "cards/slow_bullet", "cards/super_time",
    "cards/power",
    "items/bomb", "icons/ticket", "cards/quest_drop", "cards/drone_time", "portraits/wing3",
};
// clang-format on
static_assert(PICTURES.size() == static_cast<int>(SUPER_WING_3));

// Links a kind to the counter it raises and to the function called after the change.
struct Booster {
    TypeRewardAll kind;
    int* stock;
    void (*update)(bool get);
};

// Missiles and bombs raise the same counter.
constexpr Booster BOOSTERS[] = {
    {ITEM_POWER, &ItemManager::numPower, ItemManager::UpdateNumPower},
    {ITEM_SUPER, &ItemManager::numSuper, ItemManager::UpdateNumSuper},
    {ITEM_SHIELD, &ItemManager::numShield, ItemManager::UpdateNumShield},
    {ITEM_LIFE, &ItemManager::numLife, ItemManager::UpdateNumLife},
    {ITEM_MISSILE, &ItemManager::numBoom, ItemManager::UpdateNumBoom},
    {ITEM_BOMB, &ItemManager::numBoom, ItemManager::UpdateNumBoom},
};

// The sum stops at the limit of an int instead of overflowing.
void GrantBooster(const Reward& reward) {
    for (const Booster& booster : BOOSTERS) {
        if (booster.kind == reward.kind) {
            *booster.stock = SaturatingAdd(*booster.stock, reward.amount);
            booster.update(false);
            return;
        }
    }
    // Reached by kinds that neither Grant nor the table knows, such as cards and wings.
    throw std::logic_error(
        fmt::format("reward kind {} is not counted", static_cast<int>(reward.kind)));
}

}  // namespace

// Must agree with Grant: a kind accepted here but not handled there would throw when an owed prize
// is paid. The ranges take in every value between their ends.
bool Reward::IsCounted() const {
    return (kind >= GOLD && kind <= NUM_SPACE10) || (kind >= PIECE && kind <= EPIC_CHEST) ||
           kind == ITEM_BOMB || kind == TICKET_MINISHIP;
}

void Reward::Grant(const RewardSource& source) const {
    if (kind >= NUM_SPACE2 && kind <= NUM_SPACE10) {
        // The start ship kinds must be consecutive for this to work. NUM_SPACE4 lies 2 after
        // NUM_SPACE2, which gives ship 4.
        const int ship = static_cast<int>(kind) - static_cast<int>(NUM_SPACE2) + 2;
        ItemManager::AddNumSpaceShip(ship, amount);
        return;
    }
    switch (kind) {
        case GOLD:
            return GoldInapp::Instance().UpdateGold(amount, source.gold);
        case CRYSTAL:
            return GoldInapp::Instance().UpdateCrystal(amount, source.crystal);
        case NORMAL_CHEST:
            // Givers without a chest reason leave it empty, and the overload without a reason is
            // then used.
            return source.chest ? ItemManager::AddNormalChest(amount, *source.chest)
                                : ItemManager::AddNormalChest(amount);
        case EPIC_CHEST:
            return source.chest ? ItemManager::AddEpicChest(amount, *source.chest)
                                : ItemManager::AddEpicChest(amount);
        case PIECE:
            return ItemManager::AddPiece(amount);
        case TICKET_MINISHIP:
            return ItemManager::SetTicketMiniship(amount);
        default:
            return GrantBooster(*this);
    }
}

std::string Reward::Figure() const {
    return kind == GOLD ? Grouped(amount) : fmt::format("x{}", amount);
}

Sprite Reward::Picture() const {
    return PictureOf(kind);
}

Sprite PictureOf(TypeRewardAll kind) {
    // Stored or cast numbers may be no valid kind, so the range is checked before the table is
    // indexed.
    if (kind < GOLD || kind > SUPER_WING_3) {
        return {};
    }
    // Kinds count from 1 and the table from 0: gold, kind 1, takes entry 0, and the last of the 37
    // kinds takes entry 36.
    return PICTURES[static_cast<int>(kind) - 1];
}

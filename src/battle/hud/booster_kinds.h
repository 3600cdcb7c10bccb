// The five boosters as the panel and the buttons in the world see them: where each one's choice and
// stock are kept, what it costs, and from which VIP level it is free.
#pragma once

#include <string>
#include <string_view>

#include "core/inventory/item_manager.h"

struct BoosterKind {
    static constexpr int NEVER = 1000;

    bool& chosen;
    int& count;
    void (*storeCount)(bool get);
    /// Its number in the buy popup.
    int item;
    int priceInGold;
    int unlimitedFromVip;

    bool IsUnlimited() const { return ItemManager::vip >= unlimitedFromVip; }

    std::string Label(std::string_view times) const {
        return IsUnlimited() ? "Unlimit" : std::string(times) + std::to_string(count);
    }
};

namespace BoosterKinds {

using Items = ItemManager;

inline constexpr BoosterKind LIFE{Items::life, Items::numLife, Items::UpdateNumLife, 2, 5000, 10};
inline constexpr BoosterKind POWER{Items::powerUp, Items::numPower,   Items::UpdateNumPower, 0,
                                   1000,           BoosterKind::NEVER};
inline constexpr BoosterKind SUPER{
    Items::superPower, Items::numSuper, Items::UpdateNumSuper, 1, 2000, 9};
inline constexpr BoosterKind BOMB{
    Items::activeBoom, Items::numBoom, Items::UpdateNumBoom, 3, 4000, 7};
inline constexpr BoosterKind SHIELD{
    Items::activeInvi, Items::numShield, Items::UpdateNumShield, 4, 3000, 8};

}  // namespace BoosterKinds

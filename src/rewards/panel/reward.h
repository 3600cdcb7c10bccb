// An amount of one kind of goods, as the wheels, chests and gifts list them in their tables. Here
// it is paid into the profile, and given its picture and its figure.
#pragma once

#include <optional>
#include <string>

#include "core/inventory/inventory_types.h"
#include "engine/render/sprite.h"
#include "rewards/panel/type_reward_all.h"
#include "shop/wallet/wallet_reasons.h"

/// The reasons under which a giver's gold, crystals and chests are reported.
struct RewardSource {
    CollectGold gold;
    CollectCrystal crystal;
    std::optional<CollectChest> chest = std::nullopt;
};

struct Reward {
    TypeRewardAll kind = TypeRewardAll::GOLD;
    int amount = 0;

    /// Uses of start ship 2 to 10.
    static constexpr Reward StartShip(int ship, int uses = 1) {
        return {static_cast<TypeRewardAll>(static_cast<int>(TypeRewardAll::NUM_SPACE2) + ship - 2),
                uses};
    }

    /// Not so ships, cards, wings and event coins, which are their owners' to give.
    bool IsCounted() const;
    /// Throws for what is not counted.
    void Grant(const RewardSource& source) const;
    /// "12,500" for gold, "x3" for the rest.
    std::string Figure() const;
    Sprite Picture() const;
};

/// Empty for a value that is no kind.
Sprite PictureOf(TypeRewardAll kind);

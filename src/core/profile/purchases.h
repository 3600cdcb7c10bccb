// The player's money and what it has bought: balances, VIP standing, packs, subscriptions and the
// counters behind the offers.
#pragma once

#include "core/profile/stored.h"

/// Anyone may read these; only the wallet, `GoldInapp`, changes them.
namespace Balance {

inline constexpr StoredInt GOLD{"Gold"};
inline constexpr StoredInt CRYSTALS{"TotalCrystal"};

}  // namespace Balance

namespace VipStatus {

inline constexpr int MAX_LEVEL = 12;
/// The points at which levels 1 to 12 are reached.
inline constexpr std::array<int, MAX_LEVEL> THRESHOLDS{1,   2,   5,   10,   20,   50,
                                                       100, 200, 500, 1000, 1500, 2000};

constexpr int LevelForPoints(int points) {
    int level = 0;
    for (const int threshold : THRESHOLDS) {
        level += points >= threshold ? 1 : 0;
    }
    return level;
}

/// Written by `ItemManager::SetVip`.
inline constexpr StoredInt LEVEL{"Vip"};
inline constexpr StoredInt POINTS{"PointVip"};

/// By VIP level: one of the three states below.
inline constexpr StoredFamily<StoredInt> REWARD{"CollectVip"};
inline constexpr int REWARD_LOCKED = 0;
inline constexpr int REWARD_CLAIMABLE = 1;
inline constexpr int REWARD_CLAIMED = 2;

}  // namespace VipStatus

namespace Purchases {

inline constexpr StoredFlag DOUBLE_BATTLE_GOLD{"x2Gold"};
/// By gold pack, 1 to 6.
inline constexpr StoredFamily<StoredFlag> DOUBLE_GOLD_PACK{"x2Inapp"};
inline constexpr StoredFlag DOUBLE_CRYSTAL_PACKS{"x2Crystal"};
inline constexpr StoredFlag ADS_REMOVED{"RemoveAdsNew"};

/// By pack, 1 to 4.
inline constexpr StoredFamily<StoredFlag> START_PACK{"StartPackNew"};
/// From the time when there was a single start pack, which is now pack 2.
inline constexpr StoredFlag SINGLE_START_PACK{"StartPackNew"};

}  // namespace Purchases

namespace Offers {

/// The `SalePackType` on sale.
inline constexpr StoredInt SALE_PACK{"ItemSale"};
inline constexpr StoredFlag START_PACKS_OVER{"Pass3Days"};
inline constexpr StoredFlag CARDS_INTRODUCED{"ActiveCard"};
inline constexpr StoredFlag TRY_NOW_USER{"tryNowUser"};
inline constexpr StoredFlag ADS_HELD_BACK{"checkAdShowFirstOpen", true};

inline constexpr StoredInt VIDEOS_WATCHED{"CountViewRewardedVideo"};
inline constexpr StoredInt VIDEOS_OPENED{"CountOpenRewardedVideo"};
inline constexpr StoredInt VIDEOS_CLICKED{"CountClickRewardedVideo"};

}  // namespace Offers

namespace Subscriptions {

struct Keys {
    StoredFlag active;
    StoredInt daysPaid;
    /// Its key is also the subscription's name.
    StoredDate end;
};

inline constexpr Keys GOLDEN{StoredFlag("Golden_Subscription"),
                             StoredInt("TotalDayInGoldSubscription"),
                             StoredDate("GoldenSubscription")};
inline constexpr Keys CRYSTAL{StoredFlag("Crystal_Subcription"),
                              StoredInt("TotalDayInCrystalSubscription"),
                              StoredDate("CrystalSubcription")};
inline constexpr Keys LEGENDARY{StoredFlag("Legendary_Subscription"),
                                StoredInt("TotalDayInLegendarySubscription"),
                                StoredDate("LegendarySubscription")};

}  // namespace Subscriptions

/*
 * Rates how well a sale pack suits the player's level and ships. `CalculateViewScore` must run
 * before `CalculatePercentage`, which reads the score it stored and divides it by a given total. A
 * score of 0 leaves the pack with no share.
 */
#include "shop/offers/sale_pack_recommender.h"

#include <algorithm>
#include <limits>

#include "core/profile/hangar.h"
#include "shop/purchases/products.h"

namespace {

using enum SalePackType;

constexpr StoredFlag DOUBLE_GOLD_BOUGHT{"DoubleGold"};
constexpr int STRONGEST_SOLD_SHIP = 9;

/// A pack of one ship is of no interest from a level on, nor to the owner of a good enough ship.
struct Outgrown {
    SalePackType pack;
    int fromLevel;
    int withShip;
};

// No real level ends `Terminator`, so only owning ship 8 or 9 does.
constexpr Outgrown OUTGROWN[] = {
    {FlowShip, 20, 3},    {LaserShip, 30, 4},  {ArrangeShip, 40, 5},
    {ThroughShip, 50, 6}, {PirateKing, 81, 7}, {Terminator, std::numeric_limits<int>::max(), 8},
};

struct Penalty {
    SalePackType pack;
    int ownedShip;
    int points;
};

constexpr Penalty PENALTIES[] = {{GunPack, 3, 1}, {GunPack, 4, 2},   {GunPack, 5, 4},
                                 {GunPack, 6, 8}, {SuperShip, 7, 4}, {SuperShip, 8, 8}};

}  // namespace

int SalePackInfo::CalculateViewScore(int level) {
    viewScore = ScoreAt(level);
    return viewScore;
}

int SalePackInfo::ScoreAt(int level) const {
    if (Products::IsDoubling(static_cast<int>(packType))) {
        return 0;
    }
    // With ship 6 or above the pack scores 0 if ship 6 itself is owned, and 5 if only ships from 7
    // to 9 are.
    if (packType == UltraPack && OwnedStrongerShip(6)) {
        return OwnedShip(6) ? 0 : 5;
    }
    for (const Outgrown& rule : OUTGROWN) {
        if (rule.pack == packType &&
            (level >= rule.fromLevel || OwnedStrongerShip(rule.withShip))) {
            return 0;
        }
    }
    int score = defaultViewScore;
    for (const Penalty& penalty : PENALTIES) {
        // Penalties add up: ships 3 and 5 cost `GunPack` 1 + 4 = 5 points.
        if (penalty.pack == packType && OwnedShip(penalty.ownedShip)) {
            score -= penalty.points;
        }
    }
    return std::max(score, 0);
}

float SalePackInfo::CalculatePercentage(int totalViewScore) const {
    // Whole division rounds down, so 3 of 7 gives 42 and the shares may add up to less than 100. A
    // total of 0 must not reach the division.
    const int percent = totalViewScore == 0 ? 0 : viewScore * 100 / totalViewScore;
    return static_cast<float>(percent);
}

bool SalePackInfo::OwnedShip(int shipIndex) {
    return Hangar::Owned(shipIndex).Get();
}

bool SalePackInfo::OwnedStrongerShip(int shipIndex) {
    // The given ship counts too: for 6 this tests ships 6, 7, 8 and 9.
    for (int ship = shipIndex; ship <= STRONGEST_SOLD_SHIP; ++ship) {
        if (OwnedShip(ship)) {
            return true;
        }
    }
    return false;
}

bool SalePackInfo::DoubleGoldBought() {
    return DOUBLE_GOLD_BOUGHT.Get();
}

void SalePackRecommender::SetBuyDoubleGoldState() {
    DOUBLE_GOLD_BOUGHT.Set();
}

void SalePackRecommender::OnCreate() {
    for (int type = 0; type < Products::SALE_PACK_COUNT; ++type) {
        listPacks.push_back({static_cast<SalePackType>(type)});
    }
}

// Chooses the pack for a random offer. Each pack has a score for how well it suits the player, but
// the choice does not use the scores: it is always the same ship.
#pragma once

#include <vector>

#include "core/singletons/singleton.h"
#include "shop/offers/sale_pack_type.h"

struct SalePackInfo {
    SalePackType packType = SalePackType::GunPack;
    int defaultViewScore = 10;
    int viewScore = 10;

    /// Also keeps the answer in `viewScore`.
    int CalculateViewScore(int level);
    /// In whole percents.
    float CalculatePercentage(int totalViewScore) const;

    static bool OwnedShip(int shipIndex);
    /// That ship, or any up to ship 9.
    static bool OwnedStrongerShip(int shipIndex);
    static bool DoubleGoldBought();

private:
    int ScoreAt(int level) const;
};

class SalePackRecommender final : public Singleton<SalePackRecommender> {
public:
    /// By `SalePackType`.
    std::vector<SalePackInfo> listPacks;

    int GetRecommendSalePack() const { return static_cast<int>(SalePackType::ArrangeShip); }
    bool IsPackSaled(int /*packIndex*/) const { return false; }
    int CalculateTotalViewScore(int /*currentLevel*/) const { return 0; }
    void SetBuyDoubleGoldState();

    void OnCreate() override;
};

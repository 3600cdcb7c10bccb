// Draws the waves of a tournament run for a league.
#pragma once

#include <string>
#include <vector>

#include "core/inventory/inventory_types.h"
#include "core/singletons/singleton.h"

struct TourLevelInfo {
    /// The template of the wave's container.
    std::string levelName;
    /// 0 in a boss wave.
    float enemyHP = 0;
    /// 0 in any other wave.
    float bossHP = 0;
};

// TODO(tournaments): drawing the waves. Until then there are none.
class TournamentLevelGenerator final : public Singleton<TournamentLevelGenerator> {
public:
    void Init(CPRange league);
    void GenerateLevel();
    const std::vector<TourLevelInfo>& Levels() const { return levels; }

private:
    std::vector<TourLevelInfo> levels;
};

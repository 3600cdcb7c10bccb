// The waves of a match, which all its players share.
#pragma once

#include <string>
#include <vector>

#include "core/singletons/singleton.h"

struct PvPLevelData {
    /// The campaign level.
    int L = 0;
    /// The wave within it; for a boss, the difficulty from 1.
    int W = 0;
    /// A boss wave.
    bool B = false;

    std::string ToLevelNamePath() const;
};

// TODO(pvp): drawing the waves and taking them over from the room. Until then there are none.
class PvPLevelGenerator final : public TSingleton<PvPLevelGenerator> {
public:
    const std::vector<PvPLevelData>& Levels() const { return levels; }
    /// Throws beyond the last wave.
    const PvPLevelData& GetNextWave(int waveIndex);
    bool IsLevelEnded() const;

private:
    std::vector<PvPLevelData> levels;
    int playedIndex = 0;
};

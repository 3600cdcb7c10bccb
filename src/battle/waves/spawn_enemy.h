// Fills a wave with enemies from its tables, and ends the wave when none is left.
#pragma once

#include "battle/waves/base_spawner.h"

class SpawnEnemy : public BaseSpawner {
public:
    /// The live enemies of the running wave. Enemies count themselves off, and bosses also on.
    static inline int count = 0;

    /// All its enemies are on their way, so a count of 0 now ends the wave.
    bool startCheckEnd = false;

    void StartSpawn() override;
};

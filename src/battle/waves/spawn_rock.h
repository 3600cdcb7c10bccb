// Drops a wave of stones from its table, and destroys the wave's container a while after the last.
// The stones start along a row through `posSpawn`, which turns with the container.
#pragma once

#include <string>

#include "battle/waves/base_spawner.h"
#include "battle/waves/wave_table.h"

class SpawnRock final : public BaseSpawner {
public:
    // Set by the container's template.
    /// The name of its table.
    std::string nameData;
    Vector2 posSpawn{0, 7.5f};
    int hpBonus = 0;

    static WaveTable loadData(const std::string& fileName);

    void StartSpawn() override;
    /// Sets the bonus for a wave number and a league counted from 0.
    void ChangeConfigHPAndSpeed(int lvl, int league);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Sequence Spawn(StoneObject row);

    WaveTable rockData;
    /// Stones still to come.
    int count = 0;
    bool checkTime = false;
    bool startCheckEnd = false;
    /// Seconds since the wave's start, leaving out those in which the ship was dead.
    float checkt = 0;
    /// Seconds of play since the last stone.
    float sec = 0;
};

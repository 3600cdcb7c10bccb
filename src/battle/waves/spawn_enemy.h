// Fills a wave with enemies from its two tables, and destroys the wave's container when none is
// left. It sits on the container's root, and keeps that switched off until the wave starts.
#pragma once

#include <string>

#include "battle/waves/base_spawner.h"
#include "battle/waves/wave_table.h"

class SpawnEnemy final : public BaseSpawner {
public:
    /// The live enemies of the running wave. Enemies count themselves off, and bosses also on.
    static inline int count = 0;

    // Set by the container's template.
    /// The name of its tables.
    std::string nameData;
    /// Enemies hold their fire until their entry flight is over.
    bool checkMove = false;
    /// All enemies come at once, whatever their rows say.
    bool nowEndMove = false;
    /// Each enemy shifts its shots by up to this many seconds.
    float randomTimeShot = 0;
    float timedelayMoveEndless = 5;
    float speedBullBonus = 0;
    int hpBonus = 0;

    /// The wave number that `hpBonus` was last worked out for.
    int levelEndless = 0;
    /// All its enemies are on their way, so a count of 0 now ends the wave.
    bool startCheckEnd = false;

    static WaveTable loadData(const std::string& fileName);

    void StartSpawn() override;
    /// Replaces the hit points of every row, unless it is 0.
    void ForceChangeHP(int hp) { forceHP = hp; }
    /// Sets the bonus for a wave number and a league counted from 0.
    void ChangeConfigHPAndSpeed(int lvl, int league);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CheckCustomizeHP();
    Sequence Spawn(EnemyObject stats, EnemyFlyObject flight);

    int forceHP = 0;
    WaveTable eData;
    WaveTable ePathData;
};

// A boss's hangar. It launches escorts for as long as it is switched on, and those that are left
// die when it is switched off.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class ParticleEmitter;
class ZelBossController;
class ZelEnemy;
class ZelTweener;

class ZelSpawner final : public Component {
public:
    Ref<ZelBossController> owner;
    /// A pool template that carries a `ZelEnemy`.
    std::string templateShip;
    /// Played at each launch.
    std::vector<Ref<ZelTweener>> spawnTweens;
    Ref<ParticleEmitter> spawnEffect;
    /// When false, one escort each time it is switched on.
    bool loop = true;
    /// Seconds before the first launch, and between launches.
    float spawnDelay = 0;
    float gap = 2;
    int maxShipCount = 10;
    /// Replaces the template's hit points when above 0.
    float shipHealth = 0;
    float healthMult = 1;
    /// The pause after losing an escort from a full complement.
    float deathPenalty = 5;

    void Spawn();
    int GetAliveShipCount();
    /// For an escort that has been removed, and may be handed to another spawner next.
    void OnShipLost(ZelEnemy& ship);

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Sequence SpawnLoop();
    void Launch();
    void ApplyDeathPenalty();

    std::vector<Ref<ZelEnemy>> spawnedShips;
    bool isFirstSpawn = true;
    float currentDeathPenalty = -1;
};

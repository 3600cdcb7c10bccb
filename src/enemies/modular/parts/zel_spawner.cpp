/*
 * Launches escorts from a pool while enabled, and kills the remaining ones when disabled. One
 * sequence does the launching, holding back while the complement is full or a penalty runs;
 * OnFrame counts that penalty down. Lost ships report through OnShipLost, which may start the
 * penalty.
 */
#include "enemies/modular/parts/zel_spawner.h"

#include <algorithm>

#include "core/pools/pool_utils.h"
#include "enemies/modular/parts/escorts.h"
#include "enemies/modular/parts/zel_tweener.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace {

constexpr float RETRY_SECONDS = 0.5f;

}  // namespace

void ZelSpawner::OnEnable() {
    currentDeathPenalty = -1;
    Spawn();
}

void ZelSpawner::OnDisable() {
    StopAllSequences();
    // Emptied into a local list first, so a death that reports back through OnShipLost cannot
    // change the list being walked.
    const std::vector<Ref<ZelEnemy>> ships = std::exchange(spawnedShips, {});
    if (Scenes::IsTearingDown()) {
        return;
    }
    for (const Ref<ZelEnemy>& ship : ships) {
        if (ship && ship->health() > 0) {
            ship->SetHealth(0);
            ship->CheckDie();
        }
    }
}

void ZelSpawner::OnFrame() {
    if (currentDeathPenalty > 0) {
        currentDeathPenalty -= Time::Delta();
    }
}

void ZelSpawner::Spawn() {
    spawnedShips.clear();
    isFirstSpawn = true;
    Start(SpawnLoop());
}

int ZelSpawner::GetAliveShipCount() {
    // Empty references go first, because the count below dereferences every entry.
    std::erase(spawnedShips, Ref<ZelEnemy>());
    return static_cast<int>(std::ranges::count_if(
        spawnedShips, [](const Ref<ZelEnemy>& ship) { return ship->health() > 0; }));
}

Sequence ZelSpawner::SpawnLoop() {
    do {
        if (currentDeathPenalty > 0 || GetAliveShipCount() >= maxShipCount) {
            // Looks again every half second while full or under penalty, without using up the
            // first-launch delay.
            co_await Seconds(RETRY_SECONDS);
            continue;
        }
        if (isFirstSpawn && spawnDelay > 0) {
            co_await Seconds(spawnDelay);
        }
        Launch();
        co_await Seconds(gap);
    } while (loop);
}

void ZelSpawner::Launch() {
    isFirstSpawn = false;
    for (const Ref<ZelTweener>& tweener : spawnTweens) {
        tweener->PlayForward(true);
    }
    if (spawnEffect) {
        spawnEffect->Play();
    }
    const SceneObject* object = PoolUtils::Spawn(templateShip, Object().Position());
    ZelEnemy* ship = object ? object->GetInChildren<ZelEnemy>() : nullptr;
    if (!ship) {
        return;
    }
    ship->parentSpawner = this;
    if (auto* healer = dynamic_cast<ZelHealer*>(ship)) {
        healer->targetShip = owner;
    }
    if (shipHealth > 0) {
        ship->oriMaxHP = shipHealth;
    }
    // Hit points and multiplier are applied before the refill below, which reads maxHp.
    ship->SetHealthMult(healthMult);
    // One from the pool still has the health that it died with.
    ship->SetHealth(ship->maxHp);
    spawnedShips.emplace_back(ship);
}

void ZelSpawner::OnShipLost(ZelEnemy& ship) {
    std::erase(spawnedShips, Ref<ZelEnemy>(ship));
    ApplyDeathPenalty();
}

void ZelSpawner::ApplyDeathPenalty() {
    // Runs after the lost ship is removed: with a maximum of 10, having 9 left means the
    // complement was full, so the pause starts. With 8 left it does not.
    if (GetAliveShipCount() >= maxShipCount - 1) {
        currentDeathPenalty = deathPenalty;
    }
}

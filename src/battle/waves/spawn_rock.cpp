/*
 * Reads the stone table on the first frame and switches the container off until StartSpawn, which
 * starts one Spawn sequence per row. The sequences count themselves down, and the last one lets
 * OnFrame time the end of the wave. `checkt` stands still while the ship is dead, which lets
 * overdue stones be rescheduled after a revive.
 */
#include "battle/waves/spawn_rock.h"

#include "battle/flow/game_manager.h"
#include "battle/waves/level_manager.h"
#include "core/inventory/item_manager.h"
#include "core/pools/pool_utils.h"
#include "enemies/stones/stone.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"

namespace {

constexpr float LAST_FALL_SECONDS = 7;
constexpr float GRACE_AFTER_REVIVE_SECONDS = 2;

bool IsShipDead() {
    return GameManager::state == GameManager::State::GameOver;
}

}  // namespace

WaveTable SpawnRock::loadData(const std::string& fileName) {
    return WaveTable("DataRockWave/" + fileName);
}

void SpawnRock::OnFirstFrame() {
    rockData = loadData(nameData);
    Object().SetActive(false);
}

void SpawnRock::OnFrame() {
    if (checkTime && !IsShipDead()) {
        checkt += Time::Delta();
    }
    if (!startCheckEnd || GameManager::state != GameManager::State::Playing) {
        return;
    }
    // Only time in the Playing state counts, so a pause in play puts off the end of the wave.
    sec += Time::Delta();
    if (sec >= LAST_FALL_SECONDS) {
        startCheckEnd = false;
        Object().Destroy();
    }
}

void SpawnRock::StartSpawn() {
    if (const std::optional<int> league = ScalingLeague()) {
        ChangeConfigHPAndSpeed(LevelManager::Instance().GetWave(), *league);
    }
    checkTime = true;
    checkt = 0;
    try {
        const int rows = rockData.RowCount();
        count = rows;
        for (int row = 0; row < rows; ++row) {
            Start(Spawn(rockData.StoneAt(row)));
        }
    } catch (const WaveTableError& error) {
        Log::Error("{}", error.what());
    }
}

Sequence SpawnRock::Spawn(StoneObject row) {
    while (IsShipDead()) {
        co_await NextFrame();
    }
    co_await Seconds(row.delayTime);
    // If the ship died at second 4, stones due at 10 and 12 that fell due meanwhile come 8 and 10
    // seconds after the revive, still 2 apart.
    if (IsShipDead()) {
        while (IsShipDead()) {
            co_await NextFrame();
        }
        // The stones that fell due during the revive offer keep their spacing.
        co_await Seconds(row.delayTime - checkt + GRACE_AFTER_REVIVE_SECONDS);
    }

    const std::string_view kind = ItemManager::isSpecialMode ? "StoneSpecial" : "Rock";
    const Vector2 position = posSpawn + row.x * Object().Right();
    if (Stone* stone = PoolUtils::Spawn<Stone>(kind, position, Object().Angle())) {
        stone->SetInfo(row.type, row.hp + static_cast<float>(hpBonus), row.speed, row.isDrop,
                       row.percentDrop, row.point);
    }
    // Outside the check above, so a stone that the pool could not supply is counted off too.
    startCheckEnd = --count <= 0;
}

void SpawnRock::ChangeConfigHPAndSpeed(int lvl, int league) {
    const int band = league + 1;
    // In league 0, wave 9 gives 1 * 4 = 4, and wave 25 gives 2 * 3 + 4 = 10.
    hpBonus = lvl <= 9 ? band * (lvl / 2) : (lvl / 10) * (band + 2) + 4 * band;
}

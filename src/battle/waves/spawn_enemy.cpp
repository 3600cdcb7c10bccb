/*
 * Reads a wave's two tables on the first frame, then switches the container off until its turn.
 * StartSpawn settles the hit points and starts one Spawn sequence per row, which waits out the
 * row's delay and sends a pooled enemy on its flight. OnFrame destroys the container when the
 * shared `count` has run down during play.
 */
#include "battle/waves/spawn_enemy.h"

#include "battle/flow/game_manager.h"
#include "battle/waves/level_manager.h"
#include "core/debug/trel_debug.h"
#include "core/pools/pool_utils.h"
#include "enemies/basic/enemy.h"
#include "enemies/basic/enemy_fly.h"
#include "engine/math/numbers.h"
#include "engine/platform/log.h"

namespace {

/// Out of sight; the flight puts each enemy on its path.
constexpr Vector2 SPAWN_POINT{8, 0};

}  // namespace

WaveTable SpawnEnemy::loadData(const std::string& fileName) {
    return WaveTable("DataEnemy/" + fileName);
}

void SpawnEnemy::OnFirstFrame() {
    eData = loadData(nameData);
    ePathData = loadData("Paths/" + nameData);
    // A mismatch is only logged. StartSpawn goes by the rows of eData and looks up the flight with
    // the same row number.
    if (eData.Exists() && ePathData.Exists() && eData.RowCount() != ePathData.RowCount()) {
        TrelDebug::LogMessage("================ Cần xem lại Data, Level này bị lỗi: " + nameData);
    }
    Object().SetActive(false);
}

void SpawnEnemy::OnFrame() {
    if (startCheckEnd && count <= 0 && GameManager::state == GameManager::State::Playing) {
        Object().Destroy();
    }
}

void SpawnEnemy::StartSpawn() {
    CheckCustomizeHP();
    try {
        const int rows = eData.RowCount();
        // Counts the enemies still waiting for their delay too, so a gap between two arrivals does
        // not end the wave.
        count = rows;
        for (int row = 0; row < rows; ++row) {
            EnemyFlyObject flight = ePathData.FlightAt(row);
            if (nowEndMove) {
                flight.delayTimeStart = 0;
            }
            Start(Spawn(eData.EnemyAt(row), std::move(flight)));
        }
        startCheckEnd = true;
    } catch (const WaveTableError& error) {
        Log::Error("{}", error.what());
    }
}

Sequence SpawnEnemy::Spawn(EnemyObject stats, EnemyFlyObject flight) {
    co_await Seconds(flight.delayTimeStart);
    SceneObject* object = PoolUtils::Spawn("EnemyNew", SPAWN_POINT, Object().Angle());
    if (!object) {
        co_return;
    }
    object->SetParent(&Object());
    Enemy& enemy = object->Require<Enemy>();
    // A forced value replaces the row's hit points, but hpBonus is added to either.
    enemy.SetInfo((forceHP != 0 ? forceHP : stats.hp) + hpBonus, stats.percentBonus,
                  stats.pointForDie, stats.delayStartFire, stats.speedBullet + speedBullBonus,
                  stats.isFire, stats.isLoop, stats.timeLoop, stats.isShield, stats.timeDelayShield,
                  stats.isFrozenAttack, stats.typeEnemy, randomTimeShot);
    object->Require<EnemyFly>().StartFly(flight, timedelayMoveEndless);
    enemy.StartNew(checkMove ? flight.durationMove : 0, 0);
}

void SpawnEnemy::CheckCustomizeHP() {
    const LevelManager* waves = LevelManager::Existing();
    if (!waves) {
        return;
    }
    // A tournament record takes precedence, and league scaling is then skipped.
    if (const std::optional<TourLevelInfo>& record = waves->TourLevelInfo()) {
        ForceChangeHP(TruncateToInt(record->bossHP != 0 ? record->bossHP : record->enemyHP));
    } else if (const std::optional<int> league = ScalingLeague()) {
        ChangeConfigHPAndSpeed(waves->GetWave(), *league);
    }
}

void SpawnEnemy::ChangeConfigHPAndSpeed(int lvl, int league) {
    const int band = league + 1;
    levelEndless = lvl;
    // Integer division makes the bonus rise in steps. In league 0, wave 7 gives 1 * 2 = 2, and
    // wave 25 gives 3 + 2 * 3 = 9.
    hpBonus = lvl <= 9 ? band * (lvl / 3) : 3 * band + (lvl / 10) * (band + 2);
}

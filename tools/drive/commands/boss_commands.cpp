// For looking at a boss's later phases and its death without fighting for them.
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/scene/scenes.h"

namespace {

/// Takes that percentage of its maximum from a plain boss, or from each module of the phase.
void HurtBoss(const ScriptWords& words) {
    const float share = static_cast<float>(words.Number(0)) / 100;
    bool found = false;
    for (Enemy* enemy : Scenes::FindAll<Enemy>()) {
        if (enemy->boss && enemy->hp > 0 && !enemy->Object().Get<ZelBossController>()) {
            enemy->SetHealth(enemy->hp - enemy->maxHp * share);
            enemy->CheckDie();
            found = true;
        }
    }
    if (!found) {
        Fail("there is no boss");
    }
}

}  // namespace

void AddBossCommands(Driver& driver) {
    driver.Add("hurt boss", "PERCENT", HurtBoss);
}

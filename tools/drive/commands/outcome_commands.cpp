// outcome and worldboss: short cuts to the end of a battle, and to a boss that can be fought
#include "battle/flow/game_manager.h"
#include "battle/hud/time_controller.h"
#include "battle/world_boss/world_boss_config.h"
#include "core/state/game_state.h"
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/platform/device.h"

namespace {

constexpr int WORLD_BOSS_TURN_SECONDS = 600;

// Sets only the state that leads to the ending; the game's own code does the rest in the steps
// that follow.
void ForceOutcome(const std::string& outcome) {
    const Ref<GameManager> battle = GameManager::Instance();
    // After a win or a death the state is no longer Playing, so a second outcome fails here until
    // another battle runs.
    if (!battle || GameManager::state != GameManager::State::Playing) {
        Fail("no battle is being played");
    }
    if (outcome == "win") {
        GameManager::state = GameManager::State::WaitWin;
    } else if (outcome == "death") {
        battle->player->SetActive(false);
        GameManager::state = GameManager::State::GameOver;
    } else if (outcome == "timeout") {
        battle->timeController->timebonus = WORLD_BOSS_TURN_SECONDS;
    } else {
        Fail("there is no outcome {:?}", outcome);
    }
}

void SupplyWorldBoss(const ScriptWords& arguments) {
    WorldBossConfig& boss = GAMESTATE::bossWorld;
    // The script counts the bosses from 1 and the config from 0, so "2" is stored as 1.
    boss.bossType = arguments.Int(0) - 1;
    boss.currHp = arguments.Int(1);
    boss.startHp = arguments.Int(2);
    // Worked out from the health given, so 0 HP supplies a boss that is already beaten.
    boss.dead = boss.currHp <= 0;
    GAMESTATE::isBossWorld = true;
    // A record can only have come over the network.
    Device::SetReachable(true);
}

}  // namespace

void AddOutcomeCommands(Driver& driver) {
    driver.Add("outcome", "win|death|timeout", [&](const ScriptWords& arguments) {
        ForceOutcome(arguments.Text(0));
        // One step lets the game take up the new state before the next line of the script.
        driver.Step();
    });
    driver.Add("worldboss", "1|2 HP FULL_HP", SupplyWorldBoss);
}

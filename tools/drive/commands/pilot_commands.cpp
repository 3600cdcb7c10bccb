// pilot, deaths, revive, die, and the condition "deaths"
#include <memory>
#include <optional>

#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "drive/commands/families.h"
#include "drive/commands/pilot/pilot.h"
#include "drive/driver.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "kit/layers.h"
#include "pvp/match/pvp_game_manager.h"

namespace {

/// Counts the lives that the ship loses in the current battle, and gives them back if asked to.
class DeathWatch {
public:
    int deaths = 0;
    bool revives = false;

    // Compares the battle with the last look, so extra calls within a step do not count a death
    // twice. Several lives lost between two looks count as one death.
    void Look() {
        const Ref<GameManager> now = GameManager::Instance();
        if (!now || !now->HasHadFirstFrame()) {
            return;
        }
        // A new battle sets its own baseline, so a lower number of lives than in the last one is
        // no death.
        if (now != battle) {
            battle = now;
            deaths = 0;
            lives = LivesIn(*now);
            wasDown = false;
        }
        const bool isDown = GameManager::state == GameManager::State::GameOver;
        // Going from 2 lives to 1 counts, and so does entering GameOver, even if the number does
        // not fall. GameOver can last many steps, and wasDown keeps it from counting again on
        // each.
        if (LivesIn(*now) < lives || (isDown && !wasDown)) {
            ++deaths;
        }
        wasDown = isDown;
        if (revives) {
            Revive(*now);
        }
        // Read again after a possible revival, so that the lives given back become the new
        // baseline.
        lives = LivesIn(*now);
    }

private:
    // A match keeps the ship's lives in the record that it shares, which its screen shows.
    static int LivesIn(const GameManager& manager) {
        return manager.multiPlayer ? PvPGameManager::playerData.life : manager.endlessLife;
    }

    void Revive(GameManager& manager) {
        GameManager::countSave = 0;
        const bool isOffered = manager.checkDelay && !manager.checkGameOver;
        // The offer may come some looks after the ship goes down. While the state stays GameOver,
        // wasDown is set again on each look, so the revival is tried until it is offered.
        if (wasDown && isOffered) {
            UIGameplay::instance->HideSaveMe();
            manager.Relife();
            wasDown = false;
        }
    }

    Ref<GameManager> battle;
    int lives = 0;
    bool wasDown = false;
};

/// Hits the ship until it loses a life, which outlasts any safe spell.
void Die(Driver& driver, DeathWatch& watch, const std::optional<Pilot>& pilot) {
    const Ref<GameManager> battle = GameManager::Instance();
    if (!battle) {
        Fail("there is no battle");
    }
    if (pilot && pilot->GetKind() == Pilot::Kind::Ghost) {
        Fail("the ghost pilot cannot be hit; seat \"pilot fair\" or \"pilot off\" first");
    }
    const Ref<SceneObject> shot = SceneObject::Create("DriverShot");
    shot->tag = Tag::HOSTILE;
    shot->layer = HitLayer::ENEMY_SHOT;
    shot->Add<Collider>(Shape::Circle(0.3f));
    // Brings the count up to date first, so that an earlier death is not credited to this shot.
    watch.Look();
    const int before = watch.deaths;
    // The shot is switched on every other step and moved to wherever the ship is by then. The hook
    // before each step may look first, which does no harm, as the test is against the count at the
    // start.
    const bool died = driver.StepUntil([&] {
        // Each switch-on is a new hit.
        shot->SetActive(!shot->IsActiveSelf());
        shot->SetPosition(battle->player->Position());
        watch.Look();
        return watch.deaths > before;
    });
    // Removed before the failure is reported, so that no hostile shape stays behind in the battle.
    shot->DestroyNow();
    if (!died) {
        Fail("the ship cannot be hit");
    }
}

}  // namespace

void AddPilotCommands(Driver& driver) {
    // The driver keeps the callbacks after this function returns, so they share ownership of the
    // watch and of the seat. The optional sits inside the pointer so that every command sees a
    // change of pilot.
    const auto watch = std::make_shared<DeathWatch>();
    const auto pilot = std::make_shared<std::optional<Pilot>>();
    driver.beforeStep.push_back([watch, pilot] {
        // The watch goes first, so a ship can be revived before the pilot flies in the same step.
        watch->Look();
        if (*pilot) {
            (*pilot)->Fly();
        }
    });

    // Registers a command that empties the seat and then fills it if a kind is given. Leave must
    // come before the reset, or a ghost's ship would keep its layer and the finger would stay
    // down.
    const auto addSeat = [&](std::string_view command, std::optional<Pilot::Kind> kind) {
        driver.Add(command, "", [&driver, pilot, kind](const ScriptWords&) {
            if (*pilot) {
                (*pilot)->Leave();
                pilot->reset();
            }
            if (kind) {
                // Each seating starts from the driver's seed, so the pilot draws the same run of
                // chances again.
                pilot->emplace(*kind, driver.seed);
            }
        });
    };
    addSeat("pilot ghost", Pilot::Kind::Ghost);
    addSeat("pilot fair", Pilot::Kind::Fair);
    addSeat("pilot off", std::nullopt);

    driver.Add("revive on", "", [watch](const ScriptWords&) { watch->revives = true; });
    driver.Add("revive off", "", [watch](const ScriptWords&) { watch->revives = false; });
    driver.Add("die", "",
               [&driver, watch, pilot](const ScriptWords&) { Die(driver, *watch, *pilot); });
    // Looks again so that a death in the latest step is included. The condition compares text, so
    // "3" can hold where "03" cannot.
    const auto deaths = [watch] {
        watch->Look();
        return std::to_string(watch->deaths);
    };
    driver.Add("deaths", "", [&driver, deaths](const ScriptWords&) { driver.Print(deaths()); });
    driver.Add({.name = "deaths",
                .holds = [deaths](const std::string& number) { return deaths() == number; },
                .actual = deaths});
}

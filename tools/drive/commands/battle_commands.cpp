// battle, state, wave, and the conditions "state" and "wave"
#include <algorithm>
#include <array>

#include "battle/flow/game_manager.h"
#include "battle/hud/dialog_item_manager.h"
#include "battle/waves/level_manager.h"
#include "battle/world_boss/world_boss_config.h"
#include "core/inventory/item_manager.h"
#include "core/popups/popup_manager.h"
#include "core/profile/hangar.h"
#include "core/save/sync_data_util.h"
#include "core/scenes/game_context.h"
#include "core/scenes/wait_scene.h"
#include "core/state/game_state.h"
#include "drive/commands/battle_start.h"
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/platform/parse_number.h"
#include "engine/scene/time.h"
#include "player/ship/player.h"

namespace {

/// In the order of `GameManager::State`.
constexpr std::array<std::string_view, 12> STATE_NAMES{
    "GameOver", "Playing",   "StartGame",     "Pause", "WaitWin",  "Win",
    "WinMulti", "LoseMulti", "DontLoadMulti", "Die",   "Lose4PvP", "Win4Pvp"};

// The highest level that "battle event" accepts.
constexpr int EVENT_LEVELS = 20;
// The boss's health when the command names none.
constexpr int WORLD_BOSS_HP = 1'000'000;

// The enum's value is the index, so a state added or moved there needs the same change in the
// table.
std::string StateName() {
    return std::string(STATE_NAMES[static_cast<int>(GameManager::state)]);
}

// A name outside the table is reported as a mistake, so a misspelt state is not taken for one that
// has yet to come.
bool IsInState(const std::string& name) {
    if (std::ranges::find(STATE_NAMES, name) == STATE_NAMES.end()) {
        Fail("there is no state {:?}", name);
    }
    return StateName() == name;
}

// Without a LevelManager the answer is 1.
std::string WaveNumber() {
    const LevelManager* waves = LevelManager::Existing();
    return std::to_string(waves ? waves->GetWave() : 1);
}

/// The words after a battle's kind: numbers, options such as `ship=3`, and `skin`.
class Request {
public:
    // Options may stand anywhere among the numbers: "5 ship=3 2 skin" gives the numbers 5 and 2,
    // ship 3 and the skin.
    explicit Request(const ScriptWords& words) {
        for (std::size_t index = 0; index < words.Count(); ++index) {
            const std::string& word = words.Text(index);
            if (word.starts_with("ship=")) {
                // Text that is no number becomes 0, which is below the lowest ship, so Within
                // reports it.
                ship = Within(ParseNumber<int>(word.substr(5)).value_or(0), 1, Hangar::SHIP_COUNT);
            } else if (word == "skin") {
                skin = true;
            } else {
                numbers.push_back(words.Int(index));
            }
        }
    }

    /// One that is left out is the lowest allowed.
    int Number(std::size_t index, int lowest, int highest) const {
        return index < numbers.size() ? Within(numbers[index], lowest, highest) : lowest;
    }

    // Unlike Number, this checks no range.
    int NumberOr(std::size_t index, int fallback) const {
        return index < numbers.size() ? numbers[index] : fallback;
    }

    // Counted from 1, as scripts write it.
    int ship = 1;
    bool skin = false;

private:
    // Both ends are allowed.
    static int Within(int number, int lowest, int highest) {
        if (number < lowest || number > highest) {
            Fail("{} is not between {} and {}", number, lowest, highest);
        }
        return number;
    }

    std::vector<int> numbers;
};

// With no numbers this is level 0 at difficulty 0.
void SetUpCampaign(const Request& request) {
    GameManager::levelScene = request.Number(0, 0, SyncDataUtil::MAX_LEVEL);
    GameManager::difficultLevelCampaign = request.Number(1, 0, 2);
}

void SetUpBoss(const Request& request) {
    GameManager::levelScene = request.Number(0, 1, SyncDataUtil::MAX_LEVEL);
    GameManager::difficultLevelBoss = request.Number(1, 1, 3);
    // A level within the range may still have no boss, so this is asked separately.
    if (!GameManager::IsBossLevel(GameManager::levelScene)) {
        Fail("level {} has no boss", GameManager::levelScene);
    }
}

// The ship is the one thing the request can hold here, and StartBattle has already taken it.
void SetUpEndless(const Request&) {
    GameManager::relifeInlevel = false;
}

// StartBattle clears these three before each battle, so a mission's settings do not carry over to
// the next kind.
void SetUpMission(const Request& request) {
    ItemManager::isSpecialMode = true;
    ItemManager::isSpecialSkin = request.skin;
    ItemManager::levelSpecial = request.Number(0, 1, SyncDataUtil::MAX_LEVEL_SPECIAL);
}

void SetUpEvent(const Request& request) {
    GameManager::levelScene = request.Number(0, 1, EVENT_LEVELS);
}

void SetUpTrial(const Request& request) {
    GameManager::levelScene = 0;
    // This counts ships from 1, since 0 is what StartBattle resets it to, whereas `startShip`
    // counts from 0: ship=3 gives 3 here and 2 there.
    ItemManager::shipTryNow = request.ship;
}

void SetUpTutorial(const Request&) {
    GameManager::levelScene = 1;
    GameContext::Instance().isTutorial = true;
}

void SetUpWorldBoss(const Request& request) {
    WorldBossConfig& boss = GAMESTATE::bossWorld;
    // Scripts count the types from 1 and the game from 0. "2 500" gives type 1 with both health
    // values at 500.
    boss.bossType = request.Number(0, 1, 2) - 1;
    boss.startHp = request.NumberOr(1, WORLD_BOSS_HP);
    boss.currHp = boss.startHp;
    GAMESTATE::isBossWorld = true;
}

// One row for each battle command: how a script calls it, what to set up and which scene to load.
struct Kind {
    std::string_view command;
    std::string_view usage;
    /// The scene that its menu loads.
    std::string_view entrance;
    // Called after StartBattle's resets and before the scene loads.
    void (*setUp)(const Request& request);
};

// The campaign must stay first, because StartCampaignBattle takes it by its index.
constexpr Kind KINDS[] = {
    {"battle campaign", "LEVEL [0-2] [ship=N]", "Loading", SetUpCampaign},
    {"battle boss", "LEVEL [1-3] [ship=N]", "LoadingBoss", SetUpBoss},
    {"battle endless", "[ship=N]", "LoadingEndLess", SetUpEndless},
    {"battle special", "N [skin] [ship=N]", "Loading", SetUpMission},
    {"battle event", "N [ship=N]", "LoadingEvent", SetUpEvent},
    {"battle trial", "[ship=N]", "Loading", SetUpTrial},
    {"battle tutorial", "", "Loading", SetUpTutorial},
    {"battle worldboss", "1|2 [HP] [ship=N]", "BossWorldPlay", SetUpWorldBoss},
};

/// Popups outlive a scene, so one that Home opened, such as the day's gift, would lie over the
/// battle. The back key closes them as a player would.
void ClosePopups(Driver& driver) {
    using ZembraAPI::PopupManager;
    for (PopupManager* popups = PopupManager::Preload(); popups && popups->Count() > 0;) {
        const int count = popups->Count();
        // Copied before the popup is hidden, as it may no longer be on top, or exist, when the
        // message is made.
        const std::string name = popups->Top()->Object().name;
        popups->SequenceHidePopup();
        // Closing can take several frames, so the next popup waits until the count has dropped.
        if (!driver.StepUntil([&] { return popups->Count() < count; })) {
            Fail("the popup {} does not close", name);
        }
    }
}

// Clears what an earlier battle may have left, lets the kind make its settings, loads its scene
// and steps the game until play has begun.
void StartBattle(Driver& driver, const Kind& kind, const Request& request) {
    if (Scenes::LoadCount() == 0) {
        Fail("the game is not running; \"start\" comes first");
    }
    ClosePopups(driver);
    // These settings are shared by the whole game and outlive a scene, so each battle starts from
    // the same values.
    GameContext::Instance().isTutorial = false;
    GameManager::difficultLevelCampaign = 0;
    ItemManager::isSpecialMode = false;
    ItemManager::isSpecialSkin = false;
    ItemManager::levelSpecial = 0;
    ItemManager::shipTryNow = 0;
    ItemManager::isPause = false;
    ItemManager::startShip = request.ship - 1;
    DialogItemManager::check = true;
    // Must follow the resets above, which would wipe out what it sets, such as a mission's level
    // or the tutorial flag.
    kind.setUp(request);

    Time::SetScale(1);
    // Held so that the wait below can tell the new battle from one still running. The state is
    // shared between them, so an old battle in "Playing" would otherwise end the wait at once.
    const Ref<GameManager> previous = GameManager::Instance();
    WaitScene::Instance().LoadScene(kind.entrance);
    const auto isPlaying = [&] {
        const Ref<GameManager> battle = GameManager::Instance();
        // `previous` is not assigned again, so after an earlier battle this passes once that
        // reference has become empty.
        return battle && !previous && battle->HasHadFirstFrame() && IsInState("Playing");
    };
    if (!driver.StepUntil(isPlaying)) {
        Fail("no battle has begun; the scene is {:?}", Scenes::CurrentName());
    }
}

// Switches one flag on and leaves the others, so boosters taken one after another add up.
void TakeBooster(const std::string& name) {
    const std::pair<std::string_view, bool*> boosters[] = {{"power", &ItemManager::powerUp},
                                                           {"super", &ItemManager::superPower},
                                                           {"life", &ItemManager::life},
                                                           {"bomb", &ItemManager::activeBoom},
                                                           {"shield", &ItemManager::activeInvi}};
    for (const auto& [booster, chosen] : boosters) {
        if (booster == name) {
            *chosen = true;
            return;
        }
    }
    Fail("there is no booster {:?}", name);
}

// Looks the ship up on every call, because each battle may have another; callers use the reference
// at once and do not keep it.
Player& Ship() {
    const Ref<Player> ship = Player::Instance();
    if (!ship) {
        Fail("there is no battle");
    }
    return *ship;
}

}  // namespace

// Takes the same words as "battle campaign", for callers that start a battle without going through
// the command.
void StartCampaignBattle(Driver& driver, const ScriptWords& words) {
    StartBattle(driver, KINDS[0], Request(words));
}

void AddBattleCommands(Driver& driver) {
    for (const Kind& kind : KINDS) {
        // Capturing by reference works after the loop because `kind` refers to an element of the
        // static table, not to a local copy.
        driver.Add(kind.command, kind.usage, [&](const ScriptWords& arguments) {
            StartBattle(driver, kind, Request(arguments));
        });
    }
    driver.Add("booster", "power|super|life|bomb|shield",
               [](const ScriptWords& arguments) { TakeBooster(arguments.Text(0)); });
    driver.Add("give super", "", [](const ScriptWords&) { Ship().SuperPower(); });
    driver.Add("give mini", "1-7", [](const ScriptWords& arguments) {
        // Request is reused here for its range check; with no number it gives mini ship 1.
        Ship().ChangeMiniShip(Request(arguments).Number(0, 1, Hangar::MINI_SHIP_COUNT));
    });
    driver.Add("state", "", [&](const ScriptWords&) { driver.Print(StateName()); });
    driver.Add("wave", "", [&](const ScriptWords&) { driver.Print(WaveNumber()); });
    // `holds` decides the condition and `actual` tells what was found instead, with the wave added
    // for context.
    driver.Add({.name = "state", .holds = IsInState, .actual = [] {
                    return fmt::format("{} in wave {}", StateName(), WaveNumber());
                }});
    // The comparison is between texts, so wave 3 matches "3" but not "03".
    driver.Add({.name = "wave",
                .holds = [](const std::string& number) { return WaveNumber() == number; },
                .actual = WaveNumber});
}

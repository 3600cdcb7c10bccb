// match quick, match code, match join, room, players
#include <fmt/format.h>

#include <charconv>

#include "battle/flow/game_manager.h"
#include "battle/waves/level_manager.h"
#include "core/inventory/item_manager.h"
#include "core/scenes/wait_scene.h"
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "kit/layers.h"
#include "pvp/match/pvp_game_manager.h"
#include "pvp/protocol/match_service.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/protocol/pvp_skein_event_handler.h"
#include "pvp/room/room_code_factory.h"
#include "pvp/room/room_manager.h"

namespace {

// Takes a script through an online match: into a room, through the battle, and out again as
// printed state. The commands that enter a room share one path: a Request is filled, Prepare sets
// the mode in ItemManager, ConfigOf turns the request into the game's config, and AwaitRoom hands
// that to the flow and steps until the room shows. Prepare has to run before AwaitRoom, because
// WaitingRoom reads the mode that it sets. The remaining commands act on the match in progress or
// read its records.
constexpr double ROOM_LIMIT_SECONDS = 30;

struct Request {
    int players = 2;
    BetType betType = BetType::Gold;
    int bet = 0;
};

// Checks the words in order and fails at the first bad one. The callers read the request before
// Prepare, so a refused one leaves ItemManager's mode and player count as they were.
Request ReadRequest(const ScriptWords& arguments) {
    Request request;
    request.players = arguments.Int(0);
    if (request.players != 2 && request.players != 4) {
        Fail("a match is for 2 or 4 players, not {}", request.players);
    }
    const std::string& currency = arguments.Text(1);
    if (currency != "gold" && currency != "crystal") {
        Fail("a stake is in gold or crystal, not {:?}", currency);
    }
    request.betType = currency == "gold" ? BetType::Gold : BetType::Crystal;
    request.bet = arguments.Int(2);
    if (request.bet < 0) {
        Fail("a stake is not negative");
    }
    return request;
}

PvPGameConfig ConfigOf(const Request& request, std::string code) {
    PvPGameConfig config;
    config.maxPlayer = request.players;
    config.bet = request.bet;
    config.betType = request.betType;
    config.password = std::move(code);
    // Without a code the room is found by a league filter made from the stake; with one, the
    // password alone names it and the filters stay unset. The test is on the config, since the
    // code has been moved from.
    if (config.password.empty()) {
        config.roomFilters = {RoomManager::LeagueRoomFilter(request.bet, request.betType)};
    }
    return config;
}

std::string_view WaitingRoom(int players) {
    // The arena has one room whatever the number of players, so it is tested before the count.
    if (ItemManager::pvpMode == PvPMode::PVPArena) {
        return "RoomArena";
    }
    return players == 4 ? "RoomPvP" : "FindMatchMulti";
}

/// Hands the request over and steps until the waiting room has had its first frame. Where no
/// menu listens to the flow, the driver loads the room as a menu would.
void AwaitRoom(Driver& driver, int players, const std::function<void(PvPGameFlowHandler&)>& ask) {
    PvPGameFlowHandler& flow = PvPGameFlowHandler::Instance();
    // Read before the request goes out, so that the choice rests on who was listening when it was
    // made.
    const bool menuListens = flow.roomCallback != nullptr;
    ask(flow);
    if (!menuListens) {
        WaitScene::Instance().LoadScene(WaitingRoom(players));
    }
    // The room manager is looked up afresh at each check, because it may not exist until the scene
    // has loaded; until then the null keeps the wait going.
    const bool shown = driver.StepUntil(
        [] {
            const RoomManager* manager = Scenes::FindFirst<RoomManager>();
            return manager && manager->HasHadFirstFrame();
        },
        ROOM_LIMIT_SECONDS);
    if (!shown) {
        Fail("the waiting room did not show");
    }
}

void Prepare(int players) {
    ItemManager::maxPlayer = players;
    // Arena mode is kept, since it is not implied by the number of players; any other mode is
    // replaced to fit the count.
    if (ItemManager::pvpMode != PvPMode::PVPArena) {
        ItemManager::pvpMode = players == 4 ? PvPMode::PVP4 : PvPMode::PVP2;
    }
}

int ParseCode(const std::string& text) {
    int code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text must be one positive number: 12a stops short of the end, an empty text or one
    // too large for an int gives an error, and -5 parses but is refused. Leading zeros are lost,
    // so 0048 becomes 48.
    if (error != std::errc() || end != text.data() + text.size() || code <= 0) {
        Fail("{:?} is not a room code", text);
    }
    return code;
}

// Prints the same four lines in or out of a room, so a script can rely on their order. Outside
// one, the code is empty and the counts are 0, while the last flow event is still shown.
void PrintRoom(const Driver& driver) {
    PvPGameFlowHandler& flow = PvPGameFlowHandler::Instance();
    MatchService& service = PvPSkeinEventHandler::Instance().Service();
    const std::optional<PvPGameFlowEvent> last = flow.LastEvent();
    driver.Print(fmt::format("code={}", service.InRoom() ? flow.Config().password : ""));
    driver.Print(fmt::format("players={}", service.InRoom() ? service.PlayerCount() : 0));
    driver.Print(fmt::format("master={}", service.InRoom() && service.IsMaster() ? 1 : 0));
    driver.Print(fmt::format("flow={}", last ? NameOf(*last) : "None"));
}

void PrintPlayers(const Driver& driver) {
    for (const std::optional<PvPPlayerData>& record :
         PvPGameFlowHandler::Instance().CachedPlayerDatas()) {
        // A slot may hold no record yet; it is passed over, so the lines printed can be fewer than
        // the slots.
        if (!record) {
            continue;
        }
        driver.Print(fmt::format("{} {} {} {}", Driver::OnOneLine(record->name), record->wave,
                                 record->waveTime, record->life));
    }
}

/// Ends that many waves of the match at once, each as soon as it has come in.
void SkipWaves(Driver& driver, int count) {
    for (int skipped = 0; skipped < count; ++skipped) {
        LevelManager* waves = Scenes::FindFirst<LevelManager>();
        if (!waves) {
            Fail("there is no battle");
        }
        // The end of the match also stops the wait, since no further wave need come. With `match
        // skip 3` and a match that ends after two, the command returns without failing.
        const bool ready = driver.StepUntil(
            [&] { return waves->CanClearWave() || PvPGameFlowHandler::Instance().isMatchEnded; },
            ROOM_LIMIT_SECONDS);
        if (!ready) {
            Fail("wave {} never came in", waves->GetWave());
        }
        if (PvPGameFlowHandler::Instance().isMatchEnded) {
            return;
        }
        waves->ClearWave();
        // One step lets the game act on the cleared wave before the next round asks whether a wave
        // can be cleared.
        driver.Step();
    }
}

/// Hits the ship until the match record has one life fewer.
void LoseLife(Driver& driver) {
    const Ref<GameManager> battle = GameManager::Instance();
    if (!battle || !battle->player) {
        Fail("there is no match battle");
    }
    // The wait is for the match record to fall below this value, so a hit that costs no life there
    // does not count, and the shot keeps striking.
    const int before = PvPGameManager::playerData.life;
    const Ref<SceneObject> shot = SceneObject::Create("DriverShot");
    shot->tag = Tag::HOSTILE;
    shot->layer = HitLayer::ENEMY_SHOT;
    shot->Add<Collider>(Shape::Circle(0.3f));
    const bool lost = driver.StepUntil([&] {
        // Each switch-on is a new hit.
        shot->SetActive(!shot->IsActiveSelf());
        // Checked at every step, since the battle or its ship may go while the game runs. The shot
        // is moved each time to stay on a ship that moves.
        if (battle && battle->player) {
            shot->SetPosition(battle->player->Position());
        }
        return PvPGameManager::playerData.life < before;
    });
    // Removed before the result is looked at, because Fail does not return and would leave the
    // shot in the scene.
    shot->DestroyNow();
    if (!lost) {
        Fail("the ship cannot be hit");
    }
}

/// Sends what a broken or hostile peer might: records of the wrong kinds, codes out of range,
/// and level data that is short, wrong or not text.
void Forge(const std::string& what) {
    MatchService& service = PvPSkeinEventHandler::Instance().Service();
    if (!service.InRoom()) {
        Fail("forging needs a room");
    }
    const auto level = static_cast<std::uint8_t>(PvPSyncDataCode::LevelData);
    if (what == "level") {
        service.RaiseEvent(level,
                           PropValue(R"([{"L":4,"W":1,"B":false},{"L":5,"W":2,"B":false}])"));
        service.RaiseEvent(level, PropValue(std::int32_t{48}));
        // This list is well formed and 48 entries long, so the fault lies in its values: the first
        // entry has level 900, and every entry has W 1. The first goes without a comma to keep the
        // text valid.
        std::string wrong = "[";
        for (int wave = 0; wave < 48; ++wave) {
            wrong += wave == 0 ? R"({"L":900,"W":1,"B":false})" : R"(,{"L":5,"W":1,"B":false})";
        }
        service.RaiseEvent(level, PropValue(wrong + "]"));
        return;
    }
    if (what == "record") {
        PropTable record;
        record.Set("o", std::int32_t{7});
        record.Set("aa", "forty-eight");
        // Starts from the player's present properties, so the others go out unchanged. The four
        // sends share this table, so g and n are still in it when the last two change only c:
        // first to an int where a byte is used elsewhere, then to the byte 200.
        PropTable props = service.LocalPlayer()->properties;
        props.Set("c", PropValue::Byte(static_cast<std::uint8_t>(PvPSyncDataCode::GameDataChange)));
        props.Set("g", record);
        service.SetLocalProperties(props);
        props.Set("c", PropValue::Byte(
                           static_cast<std::uint8_t>(PvPSyncDataCode::WinOnReachTargetFirst)));
        props.Set("n", "not a record");
        service.SetLocalProperties(props);
        props.Set("c", std::int32_t{10});
        service.SetLocalProperties(props);
        props.Set("c", PropValue::Byte(200));
        service.SetLocalProperties(props);
        return;
    }
    Fail("there is nothing to forge called {:?}", what);
}

}  // namespace

void AddPvPCommands(Driver& driver) {
    driver.Add("match quick", "2|4 gold|crystal BET", [&](const ScriptWords& arguments) {
        const Request request = ReadRequest(arguments);
        Prepare(request.players);
        AwaitRoom(driver, request.players,
                  [&](PvPGameFlowHandler& flow) { flow.QuickPlay(ConfigOf(request, "")); });
    });
    // A journey may name the code, so that the other players know what to join.
    driver.Add("match code", "2|4 gold|crystal BET [CODE]", [&](const ScriptWords& arguments) {
        const Request request = ReadRequest(arguments);
        Prepare(request.players);
        // Without a named code, one is made from the stake, and `match join` works its own stake
        // out from the code it is given.
        const int code = arguments.Count() > 3 ? ParseCode(arguments.Text(3))
                                               : RoomCodeFactory::CoinToRoomCode(request.bet);
        AwaitRoom(driver, request.players, [&](PvPGameFlowHandler& flow) {
            flow.CreateRoomWithCode(ConfigOf(request, std::to_string(code)));
        });
    });
    driver.Add("match join", "CODE", [&](const ScriptWords& arguments) {
        const int code = ParseCode(arguments.Text(0));
        const int digit = RoomCodeFactory::ConvertRoomCodeToBetType(code);
        // Only these two digits mean crystal; any other is taken as gold.
        const bool crystal = digit == static_cast<int>(BetTypeAmount::Crystal5) ||
                             digit == static_cast<int>(BetTypeAmount::Crystal7);
        Request request{.players = 2,
                        .betType = crystal ? BetType::Crystal : BetType::Gold,
                        .bet = RoomCodeFactory::RoomCodeToCoin(code)};
        Prepare(request.players);
        PvPGameConfig config = ConfigOf(request, std::to_string(code));
        // ConfigOf sets no filters when there is a code, so the join supplies its own.
        config.roomFilters = {1};
        // The config can be moved out because AwaitRoom calls this once, and before it returns,
        // which also keeps the captured references valid.
        AwaitRoom(driver, request.players,
                  [&](PvPGameFlowHandler& flow) { flow.JoinRoomWithCode(std::move(config)); });
    });
    driver.Add("match skip", "[WAVES]", [&](const ScriptWords& arguments) {
        SkipWaves(driver, arguments.Count() > 0 ? arguments.Int(0) : 1);
    });
    driver.Add("match forge", "level|record", [&](const ScriptWords& arguments) {
        Forge(arguments.Text(0));
        // Gives the game a step to meet the forged data before the script's next command.
        driver.Step();
    });
    driver.Add("match die", "", [&](const ScriptWords&) { LoseLife(driver); });
    // The match flow's last event, by name: `until match StartGame`.
    driver.Add({.name = "match",
                .holds =
                    [](const std::string& wanted) {
                        // Before the first event no name matches, though the report below then
                        // reads None.
                        const auto last = PvPGameFlowHandler::Instance().LastEvent();
                        return last && NameOf(*last) == wanted;
                    },
                .actual =
                    [] {
                        const auto last = PvPGameFlowHandler::Instance().LastEvent();
                        return std::string(last ? NameOf(*last) : "None");
                    }});
    driver.Add("room", "", [&](const ScriptWords&) { PrintRoom(driver); });
    driver.Add("players", "", [&](const ScriptWords&) { PrintPlayers(driver); });
}

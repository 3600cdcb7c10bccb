// match trace SECONDS [busy]
//
// Follows a match's records on their way between players, for that long. Each step prints
// `step N BEGAN ENDED`, in microseconds of the machine's monotonic clock, which every process on
// the machine shares; a step in which this pilot's wave or seconds changed prints
// `sent NAME WAVE SECONDS N`, and one in which another pilot's figures changed on screen prints
// `seen NAME WAVE SECONDS N` (a pilot moved up a row because one above it left shows nothing new).
// Read side by side, the players' lines tell how long an update took from one player's step to
// the others' screens, in time and in their steps. With `busy`, this pilot's record also goes out
// in every step, so that every record in the match changes all the time.
#include <fmt/format.h>

#include <chrono>
#include <string>
#include <vector>

#include "drive/commands/families.h"
#include "drive/commands/match_rows.h"
#include "drive/driver.h"
#include "drive/simulation.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "pvp/match/pvp_game_manager.h"
#include "pvp/match/pvp_player_in_game.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/ranks/pvp_player_profile.h"

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t Microseconds(Clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::microseconds>(moment.time_since_epoch()).count();
}

/// Sends the pilot's record in its frame hooks, as the battle would if everything changed.
class RecordFlood final : public Component {
public:
    void OnFrame() override {
        PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::GameDataChange,
                                                     PvPGameManager::playerData);
    }
};

/// The rows that show another pilot: the first row is the pilot's own, and a seat whose pilot has
/// left shows the word for it in place of the name.
std::vector<RowFigures> OthersRows(const PvPGameManager& battle) {
    std::vector<RowFigures> rows;
    for (std::size_t index = 1; index < battle.playerInGames.size(); ++index) {
        const PVPPlayerInGame* row = battle.playerInGames[index].Get();
        if (!row || !row->nickname || !row->nickname->Object().IsActiveSelf()) {
            continue;
        }
        rows.push_back({Driver::OnOneLine(row->nickname->GetText()),
                        row->wave ? row->wave->GetText() : "",
                        row->waveTime ? row->waveTime->GetText() : ""});
    }
    return rows;
}

/// Takes its hook off the driver however the trace ends.
class StepStart {
public:
    explicit StepStart(Driver& driver) : driver(driver) {
        // After the pace's own hook, which sleeps until the step is due.
        driver.beforeStep.push_back([this] { began = Clock::now(); });
    }
    ~StepStart() { driver.beforeStep.pop_back(); }
    StepStart(const StepStart&) = delete;
    StepStart& operator=(const StepStart&) = delete;

    Clock::time_point began;

private:
    Driver& driver;
};

void Trace(Driver& driver, double seconds, bool busy) {
    PvPGameManager* battle = Scenes::FindFirst<PvPGameManager>();
    if (!battle) {
        Fail("there is no match battle");
    }
    Ref<SceneObject> flood;
    if (busy) {
        flood = SceneObject::Create("DriverRecordFlood");
        flood->Add<RecordFlood>();
    }
    const PvPPlayerData& own = PvPGameManager::playerData;
    const std::string ownName = Driver::OnOneLine(PvPPlayerProfile::SubStringName(own.name));
    std::pair sent{own.wave, own.waveTime};
    MatchRows shown;
    shown.Changed(OthersRows(*battle));
    StepStart start(driver);
    const std::int64_t steps = Simulation::StepsIn(seconds);
    for (std::int64_t step = 0; step < steps; ++step) {
        driver.Step();
        const Clock::time_point ended = Clock::now();
        driver.Print(
            fmt::format("step {} {} {}", step, Microseconds(start.began), Microseconds(ended)));
        if (std::pair now{own.wave, own.waveTime}; now != sent) {
            sent = now;
            driver.Print(
                fmt::format("sent {} W: {:02} T: {:02} {}", ownName, own.wave, own.waveTime, step));
        }
        battle = Scenes::FindFirst<PvPGameManager>();
        if (!battle) {
            break;
        }
        for (const RowFigures& row : shown.Changed(OthersRows(*battle))) {
            driver.Print(fmt::format("seen {} {} {} {}", row.name, row.wave, row.waveTime, step));
        }
    }
    if (flood) {
        flood->Destroy();
    }
}

}  // namespace

void AddMatchTraceCommands(Driver& driver) {
    driver.Add("match trace", "SECONDS [busy]", [&](const ScriptWords& arguments) {
        const bool busy = arguments.Count() > 1;
        if (busy && arguments.Text(1) != "busy") {
            Fail("usage: match trace SECONDS [busy]");
        }
        Trace(driver, arguments.Seconds(0), busy);
    });
}

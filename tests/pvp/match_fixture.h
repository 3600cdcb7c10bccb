// A match flow over a scripted room, with stand-ins for the waiting room and the battle, and the
// steps that bring a test to a room and into a running match.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "pvp/levels/pvp_level_generator.h"
#include "pvp/protocol/pvp_const.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/protocol/pvp_skein_event_handler.h"
#include "pvp/scripted_room.h"
#include "shop/wallet/gold_inapp.h"
#include "support/game_test.h"

namespace MatchFixture {

using Event = PvPGameFlowEvent;
using Code = PvPSyncDataCode;

constexpr int STAKE = 1000;
constexpr int PURSE = 50000;

/// Stands for a waiting room: makes the record, the level and books the stake.
class TestRoom final : public PvPRoomMonoBehaviour {
public:
    std::vector<Event> events;
    std::optional<PvPPlayerData> InitLocalPlayerData() override {
        PvPPlayerData data;
        data.name = "Me";
        data.life = 3;
        return data;
    }
    std::string CreateLevelData() override {
        PvPLevelGenerator::Instance().CreateLevelData(CPRange::Range_1);
        return PvPLevelGenerator::Instance().ToJsonString();
    }
    void OnReceivedSyncLevelDataEvent(const std::string& json) override {
        PvPLevelGenerator::Instance().ParseLevelData(json);
    }
    void OnGameFlowEvent(PvPGameFlowEvent event) override { events.push_back(event); }
    void OnSubOrAddBetEvent(int amount, BetType type) override { BookPvPStake(amount, type); }
    bool BooksStakes() const override { return true; }
};

/// Stands for a match battle, with the battle's rank rule.
class TestGame final : public PvPGameMonoBehaviour {
public:
    std::vector<Event> events;
    bool IsFirstHigherSecondResult(const PvPPlayerData& first,
                                   const PvPPlayerData& second) override {
        return first.wave != second.wave ? first.wave > second.wave
                                         : first.waveTime > second.waveTime;
    }
    void OnGameFlowEvent(PvPGameFlowEvent event) override { events.push_back(event); }
    void OnSubOrAddBetEvent(int amount, BetType type) override { BookPvPStake(amount, type); }
    bool BooksStakes() const override { return true; }
    void OnSomePlayerDataChangeEvent(PvPPlayerSlots slots, DataIn) override {
        ++refreshes;
        shown = std::move(slots);
    }
    int refreshes = 0;
    PvPPlayerSlots shown;
};

inline PropTable RecordOf(std::string userId, int wave) {
    PvPPlayerData data;
    data.userId = std::move(userId);
    data.name = "Rival";
    data.wave = wave;
    data.life = 3;
    return PvPPlayerData::CreateData(data);
}

/// A peer's whole table after an update with this code.
inline PropTable Update(Code code, std::string userId, int wave, bool loaded = false) {
    PropTable props;
    props.Set(PvPConst::KEY_EVENT_CODE, PropValue::Byte(static_cast<std::uint8_t>(code)));
    props.Set(PvPConst::KEY_LOAD_COMPLETED, loaded ? 1 : 0);
    props.Set(PvPConst::KEY_PLAYER_DATA, RecordOf(std::move(userId), wave));
    return props;
}

class PvPFlowTest : public GameTest {
protected:
    PvPFlowTest() {
        PvPSkeinEventHandler::SetServiceFactory([] { return std::make_unique<ScriptedRoom>(); });
        Device::SetReachable(true);
        room = &Scenes::Top().AddChild("room").Add<TestRoom>();
        GoldInapp::Instance().UpdateGold(PURSE, CollectGold::PvP);
        Step();
    }
    ~PvPFlowTest() override { PvPSkeinEventHandler::SetServiceFactory({}); }

    PvPGameFlowHandler& Flow() { return PvPGameFlowHandler::Instance(); }
    ScriptedRoom& Service() {
        PvPSkeinEventHandler::Instance().Service();
        return *ScriptedRoom::current;
    }

    /// Quick play up to the room, joined as master or not.
    void EnterRoom(bool asMaster) {
        PvPGameConfig config;
        config.maxPlayer = 2;
        config.bet = STAKE;
        config.roomFilters = {5};
        Flow().QuickPlay(config);
        Flow().FireGameEvent(Code::LoadRoomCompleted);
        Step(2);
        ASSERT_EQ(Service().lastRequest, "random");
        Service().Join(asMaster);
    }

    /// The room fills and the battle starts loading: the stake is taken then.
    void FillAndLoad() {
        Service().Enter(2, "rival");
        Wait(PvPConst::DELAY_BEFORE_START_LOADING_GAME + 0.1);
        room->Object().SetActive(false);
        game = &Scenes::Top().AddChild("battle").Add<TestGame>();
        Step();
        Flow().FireGameEvent(Code::LoadGamePlayCompleted);
    }

    /// A match under way as master against "rival": the room fills, both battles load, it starts.
    void StartAgainstRival() {
        EnterRoom(true);
        FillAndLoad();
        Service().Say(2, Update(Code::LoadGamePlayCompleted, "rival", 0, true));
        ASSERT_EQ(game->events.back(), Event::StartGame);
    }

    static int Gold() { return GoldInapp::gold; }

    TestRoom* room = nullptr;
    TestGame* game = nullptr;
};

}  // namespace MatchFixture

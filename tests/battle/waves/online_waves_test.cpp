// The wave loop of matches and tournaments, fed with lists that the test supplies.
#include "battle/flow/battle_scenes.h"
#include "battle/staged_battle.h"
#include "battle/waves/level_manager.h"
#include "home/screen/event_back_button.h"
#include "pvp/levels/pvp_level_generator.h"
#include "pvp/match/pvp_game_manager.h"
#include "social/tournaments/tournament_level_generator.h"

namespace {

class OnlineWaves : public StagedBattle {
protected:
    /// The generators have no way yet to be given waves.
    template <class Record>
    static void Supply(const std::vector<Record>& list, std::vector<Record> records) {
        // The vector behind the reference must not itself be a const object, as writing to one is
        // undefined.
        const_cast<std::vector<Record>&>(list) = std::move(records);
    }

    void Open(std::function<void(GameManager&)> prepare) {
        // The builder is kept and runs when the scene opens, so it holds its own copy of the
        // callback. The callback comes before BuildBattle, so the mode flags are set by then.
        Scenes::Register("Online", [prepare](SceneObject& scene) {
            auto& manager = scene.AddChild("GameManager").Add<GameManager>();
            prepare(manager);
            BuildBattle(scene, manager, BackType::BATTLE);
            scene.AddChild("LevelManager").Add<LevelManager>();
        });
        Run("start\nopen Online");
    }
};

TEST_F(OnlineWaves, AMatchStopsAfterItsLastRecord) {
    constexpr int WAVES = 48;
    Open([](GameManager& manager) {
        manager.multiPlayer = true;
        PvPGameManager::playerData.life = 3;
        Supply(PvPLevelGenerator::Instance().Levels(),
               std::vector(WAVES, PvPLevelData{.L = 5, .W = 1}));
    });
    // A match does not start its waves by itself here, unlike the tournament below.
    LevelManager::Instance().StartEndless();
    ClearWaves(WAVES);
    // Leaves time for a wave beyond the list to start, which would raise the count above 48.
    Run("wait 8");
    EXPECT_EQ(PvPGameManager::playerData.wave, WAVES);
}

TEST_F(OnlineWaves, ATournamentGoesRoundItsListAndLeavesTheEndlessSaveAlone) {
    Run("set SaveLife 2");
    Open([](GameManager& manager) {
        manager.endless = true;
        manager.isTournament = true;
        manager.Object().Add<TournamentLevelGenerator>();
    });
    ClearWaves(21);
    AwaitWave();
    EXPECT_EQ(LevelManager::Instance().GetWave(), 22);
    // Indexes start at 0, so wave 22 takes its name and health from entry 21.
    const TourLevelInfo& level = TournamentLevelGenerator::Instance().Levels().at(21);
    EXPECT_EQ(LevelManager::Instance().TourLevelInfo()->levelName, level.levelName);
    EXPECT_EQ(LevelManager::Instance().TourLevelInfo()->enemyHP, level.enemyHP);
    // The stored 2 belongs to the endless mode. Dying in the tournament lowers endlessLife to 1
    // but must not overwrite it.
    Run("die\nwait 4\ndie\nexpect SaveLife 2");
    EXPECT_EQ(Battle().endlessLife, 1);
}

}  // namespace

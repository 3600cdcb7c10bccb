// The developer's test scenes of the writers: a wave of enemies and a field of stones laid out by
// hand, the timing of four ways of moving an object, and the match flow's and leaderboard's tests.
#include <fmt/format.h>

#include "core/screens/screens.h"
#include "devtools/back_to_scene.h"
#include "devtools/devtools_builders.h"
#include "devtools/wave_writers/create_data.h"
#include "devtools/wave_writers/pvp_demos.h"
#include "devtools/wave_writers/test_pvp_ranking.h"
#include "devtools/wave_writers/test_transform_speed.h"
#include "enemies/basic/enemy.h"
#include "enemies/stones/stone.h"
#include "engine/render/sprite_renderer.h"
#include "kit/layers.h"

namespace {

// Where the way back of each test scene here leads.
constexpr std::string_view SETUP_SCENE = "DebugSetup";
// Named after the waves that they stand in for, so that playing those shows the written tables.
constexpr std::string_view ENEMY_WAVE = "Level1-1";
constexpr std::string_view STONE_WAVE = "Level10-5";
constexpr Vector2 ENEMY_WAVE_AT{0, 3.4f};
// The stones are laid at heights of 8.6 to 11 within the wave, so this offset brings them to
// between -1.8 and 0.6 in the scene.
constexpr Vector2 STONE_WAVE_AT{0, -10.4f};

// A row for one enemy. The look picks the picture and also gives the enemy's type, which counts
// from 0 where the look counts from 1.
struct LaidEnemy {
    Vector2 at;
    int look;
    int hp;
    bool fires;
};

// Seven, as in the wave whose paths they borrow.
constexpr LaidEnemy ENEMIES[] = {
    {{-2.4f, 0.9f}, 1, 7, false}, {{-1.6f, 0.3f}, 1, 7, false}, {{-0.8f, -0.3f}, 2, 9, true},
    {{0, -0.9f}, 3, 12, true},    {{0.8f, -0.3f}, 2, 9, true},  {{1.6f, 0.3f}, 1, 7, false},
    {{2.4f, 0.9f}, 1, 7, false},
};

// A row for one stone. The type does no more than pick the picture, so type 2 shows
// "enemies/stone2a". The speed must be set, since CreateDataRock writes nothing for a wave that
// has a stone without it.
struct LaidStone {
    Vector2 at;
    int type;
    float hp;
    float speed;
    int percentDrop;
};

constexpr LaidStone STONES[] = {
    {{-2.2f, 8.6f}, 1, 4, 2.4f, 4}, {{-1.1f, 9.4f}, 2, 6, 2.1f, 10}, {{0, 8.9f}, 1, 4, 2.6f, 5},
    {{1.1f, 10}, 3, 9, 1.8f, 14},   {{2.2f, 9.2f}, 2, 6, 2.2f, 10},  {{0.6f, 11}, 1, 4, 2.5f, 4},
};

// Lays out the enemies as children of one object and puts the writer on that parent. The parent's
// name matters, because CreateDataChicken uses it as the name of the table.
void AddEnemyWave(SceneObject& scene, Text& report) {
    SceneObject& wave = scene.AddChild(ENEMY_WAVE, ENEMY_WAVE_AT);
    wave.drawOrder = DrawLayer::ENEMIES;
    for (const LaidEnemy& laid : ENEMIES) {
        // The count is taken before the child is added, so the names run from enemy0 to enemy6.
        SceneObject& child = wave.AddChild(fmt::format("enemy{}", wave.ChildCount()), laid.at);
        child.Add<SpriteRenderer>(EnemyPicture(laid.look));
        auto& enemy = child.Add<Enemy>();
        // It stands for a row of the table and must not start to fly or fire.
        enemy.SetEnabled(false);
        // Current and full health start equal, as for an enemy that has not been hit.
        enemy.hp = enemy.maxHp = static_cast<float>(laid.hp);
        enemy.pointForDie = 10;
        enemy.dropBonus = true;
        enemy.percentBonus = 5;
        enemy.isFire = laid.fires;
        enemy.timeLoop = 1.6f;
        enemy.delayStartFire = 1.5f;
        enemy.speedBullet = 3;
        // Looks 1, 2 and 3 become types 0, 1 and 2.
        enemy.typeEnemy = laid.look - 1;
    }
    auto& writer = wave.Add<CreateDataChicken>();
    writer.txtReport = report;
}

// Does for stones what AddEnemyWave does for enemies, with two differences: the parent also
// carries the CreateWaveRock marker, and its writer waits for no key.
void AddStoneWave(SceneObject& scene, Text& report) {
    SceneObject& wave = scene.AddChild(STONE_WAVE, STONE_WAVE_AT);
    wave.drawOrder = DrawLayer::ENEMIES;
    wave.Add<CreateWaveRock>();
    for (const LaidStone& laid : STONES) {
        SceneObject& child = wave.AddChild(fmt::format("stone{}", wave.ChildCount()), laid.at);
        child.Add<SpriteRenderer>(Sprite(fmt::format("enemies/stone{}a", laid.type)));
        auto& stone = child.Add<Stone>();
        // Disabled like the enemies above: it is there to be read into the table, not to move.
        stone.SetEnabled(false);
        stone.hp = laid.hp;
        stone.speed = laid.speed;
        stone.dropBonus = true;
        stone.percentBonus = laid.percentDrop;
        stone.pointForDie = 5;
    }
    // CreateDataRock writes on its first frame, and by then the loop above has added the stones it
    // reads.
    auto& writer = wave.Add<CreateDataRock>();
    writer.txtReport = report;
}

}  // namespace

// Both reports are made before the waves, whose writers keep a reference to them. The enemy report
// opens with a prompt, since that writer waits for Space; the stone report opens empty, because
// its writer fills it on the first frame.
void BuildWaveWriterTest(SceneObject& scene) {
    AddOverlayIfMissing(scene);
    SceneObject& canvas = AddMenuCanvas(scene, "sector1");
    AddMenuTitle(canvas, "WAVE WRITER");
    SceneObject& panel = Kit::AddPanel(canvas, "panel", Spot::Bottom(0, 84, 660, 230));
    Text& enemyReport = Kit::AddLabel(
        panel, "txtEnemies", Spot::Top(0, -20, 600, 90),
        fmt::format("Release Space to write the table of {}.", ENEMY_WAVE), Voice::Body);
    Text& stoneReport =
        Kit::AddLabel(panel, "txtStones", Spot::Top(0, -120, 600, 90), {}, Voice::Body);
    stoneReport.color = Theme::CYAN;
    AddEnemyWave(scene, enemyReport);
    AddStoneWave(scene, stoneReport);
    AddWayBack(scene, canvas, SETUP_SCENE);
}

// The caption takes its count from TestTransformSpeed::iterations, so it follows a change there.
// The results label starts empty and is handed to the test to fill.
void BuildTransformSpeedTest(SceneObject& scene) {
    AddOverlayIfMissing(scene);
    SceneObject& canvas = AddMenuCanvas(scene);
    AddMenuTitle(canvas, "TIMING");
    SceneObject& panel = Kit::AddPanel(canvas, "panel", Spot::Centre(0, 0, 620, 420));
    Kit::AddLabel(panel, "caption", Spot::Top(0, -24, 560, 60),
                  fmt::format("{} moves of one object, four ways", TestTransformSpeed::iterations),
                  Voice::Heading);
    Text& results = Kit::AddLabel(panel, "txtResults", Spot::Fill({40, 110, 40, 30}), {},
                                  Voice::Value, Anchor::TOP_LEFT);
    auto& test = scene.AddChild("TestTransformSpeed").Add<TestTransformSpeed>();
    test.txtResults = results;
    AddWayBack(scene, canvas, SETUP_SCENE);
}

void BuildPvPQuickPlayTest(SceneObject& scene) {
    AddOverlayIfMissing(scene);
    SceneObject& canvas = AddMenuCanvas(scene);
    AddMenuTitle(canvas, "QUICK PLAY");
    Kit::AddLabel(canvas, "note", Spot::Centre(0, 0, 560, 200),
                  "A quick-play match of two for 100 crystals is handed to the match flow, and the "
                  "upgrade screen stands in for its waiting room.",
                  Voice::Body);
    scene.AddChild("PvPQuickPlayDemo").Add<PvPQuickPlayDemo>();
    AddWayBack(scene, canvas, SETUP_SCENE);
}

// Nothing to press but the way back: PvPWaitRoomDemo fires its event on the first frame, which is
// why the note speaks of it as done.
void BuildPvPWaitRoomTest(SceneObject& scene) {
    AddOverlayIfMissing(scene);
    SceneObject& canvas = AddMenuCanvas(scene);
    AddMenuTitle(canvas, "WAITING ROOM");
    Kit::AddLabel(canvas, "note", Spot::Centre(0, 0, 560, 200),
                  "This room told the match flow that it has loaded.", Voice::Body);
    scene.AddChild("PvPWaitRoomDemo").Add<PvPWaitRoomDemo>();
    AddWayBack(scene, canvas, SETUP_SCENE);
}

// The component comes first, so that the label and both buttons can be tied to it. ADD USER
// replaces the placeholder text with a new record each time, and RANKING leaves for the ranking
// scene without passing that record on.
void BuildPvPRankingTest(SceneObject& scene) {
    AddOverlayIfMissing(scene);
    SceneObject& canvas = AddMenuCanvas(scene);
    AddMenuTitle(canvas, "RANKING TEST");
    auto& test = scene.AddChild("TestPVPRanking").Add<TestPVPRanking>();
    SceneObject& panel = Kit::AddPanel(canvas, "panel", Spot::Centre(0, 60, 620, 360));
    Kit::AddLabel(panel, "caption", Spot::Top(0, -24, 560, 50), "A MADE-UP RANKING RECORD",
                  Voice::Heading);
    test.txtUser = Kit::AddLabel(panel, "txtUser", Spot::Fill({40, 100, 40, 30}),
                                 "None yet: add one.", Voice::Value);
    // At 300 wide and 330 apart, the two buttons leave a gap of 30, as SAVE and START do on the
    // set-up screen.
    Kit::AddButton(canvas, "btnAddUser", Spot::Bottom(-165, 300, 300, Theme::BUTTON_HEIGHT),
                   "ADD USER", Tone::Blue)
        .onClick.Add(test, &TestPVPRanking::ClickAddUser);
    Kit::AddButton(canvas, "btnPVPRanking", Spot::Bottom(165, 300, 300, Theme::BUTTON_HEIGHT),
                   "RANKING", Tone::Amber)
        .onClick.Add(test, &TestPVPRanking::ClickPVPRanking);
    AddWayBack(scene, canvas, SETUP_SCENE);
}

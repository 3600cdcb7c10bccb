// The set-up screen: a list of fields, the test server switch, the status, and the ways on: to the
// game, or to one of the developer's test scenes.
#include "core/dialogs/dialog_parts.h"
#include "core/screens/screens.h"
#include "devtools/back_to_scene.h"
#include "devtools/dev_controls.h"
#include "devtools/devtools_builders.h"
#include "devtools/setup/zel_debug_setup.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"

namespace {

constexpr float LIST_WIDTH = 640;
constexpr float FIELD_HEIGHT = Theme::TOUCH_SIZE;
// Three buttons and the two gaps between them fill the width of the list.
constexpr float TEST_BUTTON_WIDTH = (LIST_WIDTH - 2 * Theme::GAP) / 3;

// Ties a row of the list to the input it fills. The pointer to member lets the table be constant,
// since it names the place in ZelDebugSetup before any such object exists.
struct FieldEntry {
    Ref<TextInput> ZelDebugSetup::*field;
    std::string_view name;
    std::string_view caption;
};

// The order of the rows on the screen. ZelDebugSetup::Fields() lists the same inputs with their
// keys, and OnEnable uses those inputs without a check, so a new field needs an entry in both
// places.
constexpr FieldEntry FIELDS[] = {
    {&ZelDebugSetup::ifGold, "ifGold", "Gold"},
    {&ZelDebugSetup::ifCrystal, "ifCrystal", "Crystals"},
    {&ZelDebugSetup::ifLevelUnlock, "ifLevelUnlock", "Level unlocked"},
    {&ZelDebugSetup::ifBossUnlock, "ifBossUnlock", "Bosses seen"},
    {&ZelDebugSetup::ifGunUnlocks, "ifGunUnlocks", "Ships owned"},
    {&ZelDebugSetup::ifEndlessWaveStage, "ifEndlessWaveStage", "Endless milestone"},
    {&ZelDebugSetup::ifSkeinVersion, "ifSkeinVersion", "Network version"},
    {&ZelDebugSetup::ifCombatPower, "ifCombatPower", "Combat power"},
    {&ZelDebugSetup::ifPreloadWaves, "ifPreloadWaves", "Waves preloaded"},
    {&ZelDebugSetup::ifEventLevel, "ifEventLevel", "Event level"},
};

struct TestScene {
    std::string_view button;
    std::string_view caption;
    std::string_view scene;
};

constexpr TestScene TEST_SCENES[] = {
    {"btnWaveWriter", "WAVE WRITER", "WaveWriterTest"},
    {"btnBossTest", "BOSS TEST", "ZelBossTest"},
    {"btnTiming", "TIMING", "TransformSpeedTest"},
    {"btnQuickPlay", "QUICK PLAY", "PvPQuickPlayTest"},
    {"btnWaitRoom", "WAIT ROOM", "PvPWaitRoomTest"},
    {"btnRankingTest", "RANKING", "PvPRankingTest"},
};

// Runs before the set-up screen is used: it stores the created inputs in the members that
// OnEnable, OnSave and ShowShips read.
void AddFields(SceneObject& column, ZelDebugSetup& setup) {
    for (const FieldEntry& entry : FIELDS) {
        TextInput& input = DevControls::AddField(
            column, entry.name, Spot::Sized(LIST_WIDTH, FIELD_HEIGHT), entry.caption);
        // Typing reaches OnEdit with the new text, which turns the status to unsaved unless the
        // text is empty.
        input.onValueChanged.Add(setup, &ZelDebugSetup::OnEdit);
        setup.*entry.field = input;
    }
}

void AddServerSwitch(SceneObject& canvas, ZelDebugSetup& setup) {
    SceneObject& row =
        Kit::AddBox(canvas, "serverTest", Spot::Bottom(0, 462, LIST_WIDTH, FIELD_HEIGHT));
    // The caption takes 500 of the 640 and the switch 112, which leaves 28 between them.
    Kit::AddLabel(row, "caption", Spot::Left(0, 0, LIST_WIDTH - 140, FIELD_HEIGHT), "Test server",
                  Voice::Body, Anchor::LEFT)
        .color = Theme::MUTED;
    setup.tServerTest =
        DevControls::AddSwitch(row, "tServerTest", Spot::Right(0, 0, 112, FIELD_HEIGHT));
    // The text is a mere signal: OnEdit ignores an empty one, so a fixed word marks the change as
    // unsaved whether the switch goes on or off.
    setup.tServerTest->onValueChanged.Add(setup, [&setup](bool) { setup.OnEdit("on"); });
}

// The grid is two rows and one gap high, which fits the six scenes at three to a row. More scenes
// need a taller grid, and the caption and buttons around it are placed by fixed offsets.
void AddTestScenes(SceneObject& canvas) {
    SceneObject& grid = Kit::AddGrid(
        canvas, "tests", Spot::Bottom(0, 120, LIST_WIDTH, 2 * Theme::TOUCH_SIZE + Theme::GAP),
        {TEST_BUTTON_WIDTH, Theme::TOUCH_SIZE});
    for (const TestScene& test : TEST_SCENES) {
        // Loads the scene directly and not through LoadNextScene, so unsaved changes raise no
        // warning here. The handler copies the scene name, a view of a literal, and so does not
        // depend on the loop variable.
        Kit::AddButton(grid, test.button, Spot::Sized(TEST_BUTTON_WIDTH, Theme::TOUCH_SIZE),
                       test.caption, Tone::Dark)
            .onClick.Add(grid.Require<Widget>(), [scene = test.scene] { Scenes::Load(scene); });
    }
}

// Builds the question that LoadNextScene(false) shows when the status is not SAVED. START ANYWAY
// calls it again with true, which skips that check; BACK just hides the dialog.
void AddWarning(SceneObject& canvas, ZelDebugSetup& setup) {
    const DialogFrame dialog = Kit::AddDialog(canvas, "warning", "WAIT", {600, 420});
    setup.warning = dialog.root;
    Kit::AddLabel(dialog.panel, "message", Spot::Top(0, -60, 520, 120),
                  "The changes are not saved.", Voice::Body);
    // The two buttons are 250 wide and 280 apart, which leaves a gap of 30.
    Kit::AddButton(dialog.panel, "btnStartAnyway", Spot::Bottom(-140, 40, 250, 96), "START ANYWAY",
                   Tone::Red)
        .onClick.Add(setup, [&setup] { setup.LoadNextScene(true); });
    Kit::AddButton(dialog.panel, "btnCloseWarning", Spot::Bottom(140, 40, 250, 96), "BACK",
                   Tone::Blue)
        .onClick.Add(setup, &ZelDebugSetup::CloseWarning);
}

}  // namespace

void BuildDebugSetup(SceneObject& scene) {
    AddOverlayIfMissing(scene);
    SceneObject& canvas = AddMenuCanvas(scene);
    AddMenuTitle(canvas, "DEVELOPER SET-UP");
    // Created before the controls, because the helpers below store references in it and bind their
    // handlers to it.
    auto& setup = scene.AddChild("ZelDebugSetup").Add<ZelDebugSetup>();

    // The inset of 550 keeps the scrolling fields clear of the fixed controls below, of which the
    // server switch, at 462, is the highest.
    ScrollView& list =
        Kit::AddList(canvas, "fields", Spot::Fill({40, MENU_HEADER_HEIGHT, 40, 550}));
    AddFields(Kit::ContentOf(list), setup);
    AddServerSwitch(canvas, setup);

    // Starts empty; ShowStatus gives it its text and colour when the component is enabled.
    setup.txtOutput =
        Kit::AddLabel(canvas, "txtOutput", Spot::Bottom(0, 410, 400, 44), {}, Voice::Value);
    Kit::AddButton(canvas, "btnSave", Spot::Bottom(-165, 300, 300, Theme::BUTTON_HEIGHT), "SAVE",
                   Tone::Blue)
        .onClick.Add(setup, &ZelDebugSetup::OnSave);
    Kit::AddButton(canvas, "btnStart", Spot::Bottom(165, 300, 300, Theme::BUTTON_HEIGHT), "START",
                   Tone::Amber)
        .onClick.Add(setup, [&setup] { setup.LoadNextScene(false); });
    AddTestScenes(canvas);
    Kit::AddLabel(canvas, "tests caption", Spot::Bottom(0, 76, LIST_WIDTH, 36),
                  "Test scenes keep the overlay. The tab in the corner shows it.", Voice::Note);

    AddWarning(canvas, setup);
    setup.objLoading = Kit::AddDimmer(canvas, "objLoading").Object();
    AddSpinner(*setup.objLoading, "LOADING");
    // Stays hidden until LoadNextScene shows it, just before it asks for the next scene.
    setup.objLoading->SetActive(false);
}

// Needs no component of its own: the way back, set to "Home", is all that it does.
void BuildBuffer(SceneObject& scene) {
    AddOverlayIfMissing(scene);
    SceneObject& canvas = AddMenuCanvas(scene);
    AddMenuTitle(canvas, "BUFFER");
    Kit::AddLabel(canvas, "note", Spot::Centre(0, 0, 560, 200),
                  "A scene between scenes. The overlay lives on; the back key goes home.",
                  Voice::Body);
    AddWayBack(scene, canvas, "Home");
}

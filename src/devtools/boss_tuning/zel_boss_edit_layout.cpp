// The boss tuning panel in the top left corner, and the small rows that ride over the modules.
#include "devtools/back_to_scene.h"
#include "devtools/boss_tuning/module_row_spreader.h"
#include "devtools/boss_tuning/zel_boss_edit_boss_info.h"
#include "devtools/boss_tuning/zel_boss_edit_module_info.h"
#include "devtools/boss_tuning/zel_boss_test.h"
#include "devtools/dev_controls.h"
#include "devtools/dev_layers.h"
#include "devtools/devtools_builders.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"

namespace {

constexpr Vector2 PANEL_SIZE{356, 560};
constexpr float SLIDER_HEIGHT = 84;
constexpr float ROW_WIDTH = 220;
constexpr float ROW_HEIGHT = 112;
// Applied to the switch's children only, so the drawn parts shrink while the switch keeps its full
// touch size.
constexpr float LOCK_SCALE = 0.62f;

// The ends of a slider in multiplier units, where 1 is shown as 100%.
struct Range {
    float low;
    float high;
};
// The low end stays above 0 because `ScaleModuleHealth` divides by this multiplier.
constexpr Range HEALTH_RANGE{0.1f, 5};
// The boss waits (2 - multiplier) times as long between shots, so past 2 it would wait less than
// nothing.
constexpr Range ANIM_RANGE{0.1f, 2};
// Bullets may stand still.
constexpr Range BULLET_RANGE{0, 3};

// Hands back the slider's own label through `label`, so that the panel can rewrite its text each
// frame with the current value.
Slider& AddMultiplier(SceneObject& column, std::string_view name, Range range, Ref<Text>& label) {
    Slider& slider =
        DevControls::AddSlider(column, name, Spot::Sized(PANEL_SIZE.x - 48, SLIDER_HEIGHT));
    // The range is set before any listener is attached, so a value moved by it can't reach the
    // boss.
    slider.SetRange(range.low, range.high);
    label = DevControls::LabelOfSlider(slider);
    return slider;
}

}  // namespace

// Leaves `boss` unset: either the caller gives one before the panel's first frame, or the panel
// looks among its children.
void BuildZelBossInfo(SceneObject& root) {
    SceneObject& canvas = Canvas::Create(root, "canvas");
    canvas.drawOrder = DevLayer::BOSS_PANEL;
    auto& panel = root.Add<ZelBossEdit_BossInfo>();
    // Rows become children of the canvas, beside the frame rather than inside it, so they can ride
    // over modules anywhere on screen.
    panel.rowParent = canvas;

    SceneObject& frame =
        Kit::AddPanel(canvas, "frame", Spot::BottomRight(-8, 80, PANEL_SIZE.x, PANEL_SIZE.y));
    auto& spreader = root.Add<ModuleRowSpreader>();
    spreader.panel = panel;
    spreader.frame = frame;
    Kit::AddLabel(frame, "title", Spot::Top(0, -14, PANEL_SIZE.x - 40, 44), "BOSS TUNING",
                  Voice::Heading);
    // Three sliders of 84 and 40 more make a height of 292; a fourth slider would need a larger
    // factor here.
    SceneObject& column = Kit::AddColumn(
        frame, "sliders", Spot::Top(0, -64, PANEL_SIZE.x - 48, 3 * SLIDER_HEIGHT + 40));
    panel.sliderHP = AddMultiplier(column, "sliderHP", HEALTH_RANGE, panel.txtSliderHP);
    panel.sliderAnim = AddMultiplier(column, "sliderAnim", ANIM_RANGE, panel.txtSliderAnim);
    panel.sliderBullet = AddMultiplier(column, "sliderBullet", BULLET_RANGE, panel.txtSliderBullet);
    panel.sliderHP->onValueChanged.Add(panel, &ZelBossEdit_BossInfo::OnSliderHP);
    panel.sliderAnim->onValueChanged.Add(panel, &ZelBossEdit_BossInfo::OnSliderAnim);
    panel.sliderBullet->onValueChanged.Add(panel, &ZelBossEdit_BossInfo::OnSliderBullet);

    Button& exportButton =
        Kit::AddButton(frame, "btnExport", Spot::Bottom(0, 20, 220, 76), "EXPORT", Tone::Blue);
    exportButton.onClick.Add(panel, &ZelBossEdit_BossInfo::OnExport);
    SceneObject& field = Kit::AddPanel(
        frame, "ifExport", Spot::Bottom(0, 108, PANEL_SIZE.x - 48, 100), Surface::Inset);
    Text& json =
        Kit::AddLabel(field, "text", Spot::Fill({12, 6, 12, 6}), {}, Voice::Note, Anchor::TOP_LEFT);
    // Shows the exported JSON as it is, with nothing in it read as markup.
    json.richText = false;
    panel.ifExport = field.Add<TextInput>();
    panel.ifExport->SetParts(json);
}

// `MakeRows` uses the row component, its slider and its lock without checking them, so all three
// must be made here. The module, the limits and the link to the panel are filled in there.
void BuildZelModuleInfo(SceneObject& root) {
    // `ModuleRowSpreader` takes this size as the row's rectangle when it moves rows apart, so it
    // has to cover everything drawn below.
    root.Add<Widget>().SetSize({ROW_WIDTH, ROW_HEIGHT});
    auto& row = root.Add<ZelBossEdit_ModuleInfo>();
    Kit::AddPlate(root, "back", Spot::Fill(), Kit::SpriteOf(Surface::Inset),
                  Theme::NIGHT.WithAlpha(0.75f));
    row.txtInfo =
        Kit::AddLabel(root, "txtInfo", Spot::Top(0, -4, ROW_WIDTH - 16, 60), {}, Voice::Tag);
    // A small switch on a full touch target.
    row.toggleLock = DevControls::AddSwitch(
        root, "toggleLock", Spot::BottomLeft(3, -6, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE));
    for (SceneObject* face : row.toggleLock->Object().Children()) {
        face->SetLocalScale({LOCK_SCALE, LOCK_SCALE});
    }
    row.sliderHP = DevControls::AddSlider(root, "sliderHP", Spot::BottomRight(-6, 4, 150, 44));
    // The slider spans 0 to 1; the narrower `minHP` and `maxHP` are set on the row, not on the
    // slider.
    row.sliderHP->SetRange(0, 1);
    row.toggleLock->onValueChanged.Add(row, &ZelBossEdit_ModuleInfo::OnToggleLock);
    row.sliderHP->onValueChanged.Add(row, &ZelBossEdit_ModuleInfo::OnSliderHPChange);
}

void BuildZelBossTest(SceneObject& scene) {
    AddOverlayIfMissing(scene);
    scene.AddChild("ZelBossTest").Add<ZelBossTest>();
}

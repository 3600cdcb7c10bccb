// The overlay: a tab on the left edge that shows or hides a narrow panel, whose menu part picks a
// boss level and whose battle part holds the battle's buttons and sliders.
#include "devtools/dev_controls.h"
#include "devtools/dev_layers.h"
#include "devtools/devtools_builders.h"
#include "devtools/overlay/frame_rate_meter.h"
#include "devtools/overlay/zel_debug_hotkey.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"
#include "player/weapons/weapon_rules.h"

namespace {

/// Up from the middle of the screen to the switch's middle.
constexpr float SWITCH_Y = -230;

constexpr float PANEL_WIDTH = 340;
// The width left between the panel's two margins; every row of both columns uses it.
constexpr float INNER_WIDTH = PANEL_WIDTH - 2 * Theme::MARGIN;
// Below the menus' titles and the battle's score line.
constexpr float PANEL_TOP = -200;
// These are fixed heights, so a new row in either part needs its height raised here. The box
// around both parts is sized from their sum.
constexpr float MENU_HEIGHT = 330;
constexpr float GAME_HEIGHT = 720;
constexpr float SLIDER_HEIGHT = 80;
// Two buttons and the gap between them fill one row exactly.
constexpr float SMALL_BUTTON_WIDTH = (INNER_WIDTH - Theme::GAP) / 2;
// One more than ZelDebugHotkey::SUPER_TYPE, as types run from 0 to 11. The two must change
// together, or the slider's end no longer matches the last type.
constexpr int GUN_TYPES = 12;
// The order matters: LoadBossLevel takes the position plus one as the difficulty, so "HARD" is 3.
constexpr const char* DIFFICULTIES[] = {"EASY", "MEDIUM", "HARD"};

// Thins the panel's own picture and nothing else, so the controls on it stay solid. The panel must
// carry an Image.
void SeeThrough(SceneObject& panel) {
    Image& backing = panel.Require<Image>();
    backing.color = backing.color.WithAlpha(ZelDebugHotkey::BACKING_ALPHA);
}

// Ties a button to one of the overlay's methods that take no arguments, which is why such actions
// read their choices from the overlay's fields.
Button& AddAction(SceneObject& grid, std::string_view name, std::string_view caption,
                  ZelDebugHotkey& overlay, void (ZelDebugHotkey::*action)()) {
    Button& button = Kit::AddButton(grid, name, Spot::Sized(SMALL_BUTTON_WIDTH, Theme::TOUCH_SIZE),
                                    caption, Tone::Blue);
    button.onClick.Add(overlay, action);
    return button;
}

/// A slider under its caption, with its value on the right of the caption.
Slider& AddSetting(SceneObject& column, std::string_view name, std::string_view caption,
                   Ref<Text>& value) {
    Slider& slider = DevControls::AddSlider(column, name, Spot::Sized(INNER_WIDTH, SLIDER_HEIGHT));
    DevControls::LabelOfSlider(slider).SetText(caption);
    // The slider sits on its track, so the box that holds the caption is the parent.
    SceneObject& box = *slider.Object().Parent();
    // Fills in the overlay's own field through the reference. The height of 36 is what AddSlider
    // leaves for its label: 80 - 40 - 4.
    value = Kit::AddLabel(box, std::string(name) + "Value", Spot::TopRight(0, 0, 120, 36), {},
                          Voice::Value, Anchor::RIGHT);
    return slider;
}

void AddMenuPart(SceneObject& body, ZelDebugHotkey& overlay) {
    SceneObject& menu =
        Kit::AddPanel(body, "menuContainer", Spot::TopLeft(0, 0, PANEL_WIDTH, MENU_HEIGHT));
    overlay.menuContainer = menu;
    SeeThrough(menu);
    SceneObject& column = Kit::AddColumn(menu, "column", Spot::Fill(Insets::All(Theme::MARGIN)));
    Kit::AddLabel(column, "title", Spot::Sized(INNER_WIDTH, 40), "BOSS LEVEL", Voice::Heading);
    overlay.ddBoss = DevControls::AddDropdown(column, "ddBoss", Spot::Sized(INNER_WIDTH, 72));
    // The list is still empty here; FillBossList gives it its options on the overlay's first
    // frame.
    overlay.ddBoss->onValueChanged.Add(overlay, &ZelDebugHotkey::OnEditDD);
    overlay.ddBossDif = DevControls::AddDropdown(column, "ddBossDif", Spot::Sized(INNER_WIDTH, 72));
    // Needs no handler, since LoadBossLevel reads the choice when the button is pressed.
    overlay.ddBossDif->SetOptions({std::begin(DIFFICULTIES), std::end(DIFFICULTIES)});
    Button& load =
        Kit::AddButton(column, "btnLoadBoss", Spot::Sized(INNER_WIDTH, Theme::TOUCH_SIZE),
                       "PLAY BOSS", Tone::Amber);
    load.onClick.Add(overlay, &ZelDebugHotkey::LoadBossLevel);
}

void AddGamePart(SceneObject& body, ZelDebugHotkey& overlay) {
    // Shares its corner with the menu part. They do not overlap on screen, because OnSceneLoaded
    // hides one whenever it shows the other for a battle, and hides this one elsewhere.
    SceneObject& game =
        Kit::AddPanel(body, "gameContainer", Spot::TopLeft(0, 0, PANEL_WIDTH, GAME_HEIGHT));
    overlay.gameContainer = game;
    SeeThrough(game);
    SceneObject& column = Kit::AddColumn(game, "column", Spot::Fill(Insets::All(Theme::MARGIN)));
    // Room for two rows of two buttons; a fifth action would need a third row here and a taller
    // panel.
    SceneObject& grid = Kit::AddGrid(column, "actions",
                                     Spot::Sized(INNER_WIDTH, 2 * Theme::TOUCH_SIZE + Theme::GAP),
                                     {SMALL_BUTTON_WIDTH, Theme::TOUCH_SIZE});
    AddAction(grid, "btnKillBoss", "END PHASE", overlay, &ZelDebugHotkey::KillBoss);
    AddAction(grid, "btnDropBomb", "BOMB", overlay, &ZelDebugHotkey::DropBomb);
    AddAction(grid, "btnShield", "SHIELD", overlay, &ZelDebugHotkey::Shield);
    AddAction(grid, "btnEditBoss", "TUNE BOSS", overlay, &ZelDebugHotkey::EditBoss);

    SceneObject& hitBox =
        Kit::AddBox(column, "hitBox", Spot::Sized(INNER_WIDTH, Theme::TOUCH_SIZE));
    // Stops 130 short of the row's end, which leaves the switch its 112 and a space of 18.
    Kit::AddLabel(hitBox, "caption", Spot::Left(0, 0, INNER_WIDTH - 130, 50), "CAN BE HIT",
                  Voice::Tag, Anchor::LEFT);
    overlay.toggleHitBox =
        DevControls::AddSwitch(hitBox, "toggleHitBox", Spot::Right(0, 0, 112, Theme::TOUCH_SIZE));
    overlay.toggleHitBox->onValueChanged.Add(overlay, &ZelDebugHotkey::SetHitbox);

    overlay.sliderGunType = AddSetting(column, "sliderGunType", "GUN", overlay.txtGunType);
    overlay.sliderGunType->SetRange(1, GUN_TYPES);
    overlay.sliderGunType->wholeNumbers = true;
    // Starts at the first gun without telling anyone. The handler is added afterwards, so building
    // the panel neither stores a gun nor equips one.
    overlay.sliderGunType->SetValueSilently(1);
    overlay.sliderGunType->onValueChanged.Add(overlay, &ZelDebugHotkey::OnSetGunType);
    overlay.sliderBulletLevel =
        AddSetting(column, "sliderBulletLevel", "BULLET LEVEL", overlay.txtBulletLevel);
    // The range is set before the handler is added, so any adjustment of the value at this point
    // does not reach the profile.
    overlay.sliderBulletLevel->SetRange(0, Weapon::SUPER_LEVEL);
    overlay.sliderBulletLevel->wholeNumbers = true;
    overlay.sliderBulletLevel->onValueChanged.Add(overlay, &ZelDebugHotkey::OnSetBulletLevel);
    // Keeps the slider's own default range: OnSetTimeScale and UpdateSliderTimeScale both work in
    // shares of its top.
    overlay.sliderTimeScale = AddSetting(column, "sliderTimeScale", "SPEED", overlay.txtTimeScale);
    overlay.sliderTimeScale->onValueChanged.Add(overlay, &ZelDebugHotkey::OnSetTimeScale);

    SceneObject& deaths = Kit::AddBox(column, "deaths", Spot::Sized(INNER_WIDTH, 40));
    Kit::AddLabel(deaths, "caption", Spot::Left(0, 0, INNER_WIDTH - 120, 40), "DEATHS", Voice::Tag,
                  Anchor::LEFT);
    // Left empty here and emptied again by OnSceneLoaded at each battle, so a count does not carry
    // over.
    overlay.txtDeaths = Kit::AddLabel(deaths, "txtDeaths", Spot::Right(0, 0, 110, 40), {},
                                      Voice::Value, Anchor::RIGHT);
    // Tall enough for several lines, which start at the top left so that a long message grows
    // downwards.
    overlay.txtError = Kit::AddLabel(column, "txtError", Spot::Sized(INNER_WIDTH, 96), {},
                                     Voice::Note, Anchor::TOP_LEFT);
    overlay.txtError->color = Theme::DANGER;
    // A fault's text may contain angle brackets, which must appear as they are and not be read as
    // markup.
    overlay.txtError->richText = false;
}

}  // namespace

// Builds the overlay as two nested groups: the outer one fades the whole, the inner one switches
// the controls' input. The rate meter and the show switch hang on the canvas beside them, so
// hiding the panel leaves both in view and the switch still usable.
void BuildZelDebugHotkey(SceneObject& root) {
    SceneObject& canvas = Canvas::Create(root, "canvas");
    canvas.drawOrder = DevLayer::OVERLAY;
    auto& overlay = root.Add<ZelDebugHotkey>();

    SceneObject& whole = Kit::AddBox(canvas, "overlay");
    overlay.cg = whole.Add<Group>();
    // As tall as both parts together, though they share the top corner.
    SceneObject& body = Kit::AddBox(
        whole, "controls", Spot::TopLeft(8, PANEL_TOP, PANEL_WIDTH, MENU_HEIGHT + GAME_HEIGHT));
    // Kept apart from the fading group so that ShowDebug can set visibility and input separately.
    overlay.cgSub = body.Add<Group>();
    AddMenuPart(body, overlay);
    AddGamePart(body, overlay);

    SceneObject& fps = Kit::AddBox(canvas, "fps", Spot::BottomRight(-8, 8, 150, 36));
    auto& meter = fps.Add<FrameRateMeter>();
    meter.label = Kit::AddLabel(fps, "rate", Spot::Fill(), {}, Voice::Tag, Anchor::RIGHT);
    // The overlay holds the meter's whole object, which OnSceneLoaded switches off in the buffer
    // scene. On its return the meter's OnEnable starts a new period.
    overlay.fps = fps;

    // On the left edge above the home screen's chat button, where the menus have the least to
    // say: the bottom corner would cover the first tile's words.
    Toggle& show =
        DevControls::AddSwitch(canvas, "btnDebug", Spot::Left(8, SWITCH_Y, 112, Theme::TOUCH_SIZE));
    show.onValueChanged.Add(overlay, &ZelDebugHotkey::ShowDebug);
    // Brings the panel into its hidden state at once, without waiting for the switch to be used.
    // It must come after both groups are assigned, because ShowDebug uses them unchecked.
    overlay.ShowDebug(false);
}

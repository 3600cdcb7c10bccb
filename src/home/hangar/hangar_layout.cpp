/*
 * Builds the hangar scene and hands its widgets to two components, `UIUpgradeShip` and
 * `IconPickUpgrade`. `BuildUpgrade` creates both before the views, because the builders are passed
 * them to work with. The ship, skin and drone views are made together and only the ship view
 * starts switched on. The `HangarParts` helpers fix shared positions and looks, so that pieces
 * built for different views line up.
 */
#include "core/widgets/image_change.h"
#include "home/hangar/hangar_parts.h"
#include "home/hangar/icon_pick_upgrade.h"
#include "home/hangar/ui_upgrade_ship.h"
#include "home/home_builders.h"
#include "home/screen/menu_scene.h"
#include "kit/effects.h"

namespace {

constexpr float TABS_TOP = 122;
constexpr float TABS_HEIGHT = 72;
// Stacked up from the lower edge: margin, picker, gap, then the desk. `AddStage` reserves this
// plus the desk's own height, so a taller picker moves the desk up and shrinks the stage instead
// of overlapping it.
constexpr float DESK_BOTTOM = Theme::MARGIN + HangarParts::PICKER_HEIGHT + Theme::GAP;

void AddTabs(SceneObject& screen, UIUpgradeShip& host) {
    SceneObject& tabs =
        Kit::AddRow(screen, "tabs", Spot::Top(0, -TABS_TOP, HangarParts::WIDTH, TABS_HEIGHT));
    const Spot half = Spot::Sized(HangarParts::HALF_WIDTH, TABS_HEIGHT);
    host.tabMainShip = Kit::AddTab(tabs, "tabMainShip", half, Words("hangar_ships"));
    host.tabMiniShip = Kit::AddTab(tabs, "tabMiniShip", half, Words("hangar_drones"));
    // Has to agree with the view that `BuildUpgrade` leaves switched on, which is the ship view.
    Kit::SetTabSelected(*host.tabMainShip, true);
}

void AddCombatPower(SceneObject& stage, IconPickUpgrade& screen, UIUpgradeShip& host) {
    host.btnInfoCP = Kit::AddBareButton(stage, "btnInfoCP", Spot::Bottom(0, 4, 272, 76), "ui/row");
    host.btnInfoCP->pressedScale = 1;
    SceneObject& plate = host.btnInfoCP->Object();
    screen.txtCombatPower =
        Kit::AddLabel(plate, "txtCombatPower", Spot::Top(0, -5, 250, 28), {}, Voice::Note);
    screen.txtCombatPower->wrap = false;
    screen.txtCP = Kit::AddLabel(plate, "txtCP", Spot::Bottom(0, 4, 250, 40), {}, Voice::Value);
    screen.txtCP->color = Theme::GOLD;
}

SceneObject& AddEffect(SceneObject& stage, std::string_view name, std::string_view effect) {
    // The effect hangs below a holder that is switched off, so it stays unseen until the holder is
    // switched on. It uses the craft's own spot and moves with it if that is changed.
    SceneObject& holder = Kit::AddBox(stage, name, HangarParts::CraftSpot());
    holder.SetActive(false);
    Effects::Add(holder, effect);
    return holder;
}

}  // namespace

SceneObject& HangarParts::AddStage(SceneObject& view) {
    // The top inset clears the tabs, which reach from 122 to 194, and adds one gap. Each call
    // makes a new box with these same insets, so items on separate stages share one frame.
    return Kit::AddBox(view, "stage",
                       Spot::Fill({Theme::MARGIN, TABS_TOP + TABS_HEIGHT + Theme::GAP,
                                   Theme::MARGIN, DESK_BOTTOM + DESK_HEIGHT + Theme::GAP}));
}

SceneObject& HangarParts::AddDesk(SceneObject& view, std::string_view name) {
    return Kit::AddBox(view, name, Spot::Bottom(0, DESK_BOTTOM, WIDTH, DESK_HEIGHT));
}

Spot HangarParts::CraftSpot() {
    return Spot::Centre(0, -12, 440, 440);
}

Text& HangarParts::AddName(SceneObject& stage, std::string_view name) {
    return Kit::AddLabel(stage, name, Spot::Top(0, -2, 480, 56), {}, Voice::Title);
}

std::vector<Ref<Image>> HangarParts::AddStarRow(SceneObject& stage) {
    constexpr int STAR_COUNT = 5;
    SceneObject& row = Kit::AddRow(stage, "stars", Spot::Top(0, -60, 240, 38), 2);
    // Sized first and then filled by reference, so the result follows the order in the row. Five
    // stars of 38 take 190 of the 240 units across. All begin with the unlit picture.
    std::vector<Ref<Image>> stars(STAR_COUNT);
    for (Ref<Image>& star : stars) {
        star = Kit::AddPicture(row, "star", Spot::Sized(38, 38), "ui/star_off");
    }
    return stars;
}

Button& HangarParts::AddArrow(SceneObject& stage, std::string_view name, int side) {
    // Only the sign of `side` counts: a negative value gives the left arrow, and zero or more the
    // right.
    const Spot spot =
        Spot::At(side < 0 ? Anchor::LEFT : Anchor::RIGHT, 0, -12, Theme::TOUCH_SIZE, 112);
    return Kit::AddIconButton(stage, name, spot, side < 0 ? "icons/left" : "icons/right");
}

Button& HangarParts::AddTryButton(SceneObject& stage, std::string_view name) {
    return Kit::AddButton(stage, name, Spot::BottomRight(0, 0, 186, 82), Words("btn_try_now"));
}

std::vector<Ref<Image>> HangarParts::AddPips(SceneObject& parent, const Spot& spot, int count) {
    SceneObject& row = Kit::AddRow(parent, "pips", spot, 4);
    row.Require<RowLayout>().shareEqually = true;
    row.Require<RowLayout>().fillAcross = true;
    std::vector<Ref<Image>> pips(count);
    for (Ref<Image>& pip : pips) {
        pip = Kit::AddPlate(row, "pip", Spot::Sized(20, 20), "ui/pip_off");
    }
    return pips;
}

Button& HangarParts::AddPickerButton(SceneObject& parent, std::string_view name, const Spot& spot,
                                     Sprite craft, bool selected) {
    Button& button = Kit::AddBareButton(parent, name, spot, Kit::SpriteOf(Surface::Card));
    auto& light = button.Object().Add<ImageChange>();
    light.tmp = Kit::FaceOf(button);
    light.listSprite = {Kit::SpriteOf(Surface::Card), Kit::SpriteOf(Surface::SelectedCard)};
    // Needs the face and both sprites set above. The index follows the list: 0 is the plain card,
    // 1 the selected one.
    light.ChangeImageUI(selected ? 1 : 0);
    Kit::AddPicture(button.Object(), "icon", Spot::Fill(Insets::All(10)), std::move(craft));
    return button;
}

Button& HangarParts::AddPriceButton(SceneObject& parent, std::string_view name, const Spot& spot,
                                    const Caption& words, Tone tone) {
    Button& button = Kit::AddButton(parent, name, spot, words, tone);
    Text& label = Kit::LabelOf(button);
    label.size = Theme::SMALL_TYPE + 2;
    label.wrap = false;
    // Confines the words to the top 44% of the button, which leaves the lower part for the figure
    // from `AddPrice`.
    label.Object().Require<Widget>().Stretch({0, 0.56f}, Anchor::TOP_RIGHT, {14, 6, 14, 0});
    return button;
}

Text& HangarParts::AddPrice(Button& button, Sprite icon, float x, float width) {
    Text& figure =
        Kit::AddAmount(button.Object(), "price", Spot::Bottom(x, 15, width, 42), std::move(icon));
    // Copied from the label at this moment, so the label needs its final colour before the price
    // is added.
    figure.color = Kit::LabelOf(button).color;
    return figure;
}

void BuildUpgrade(SceneObject& scene) {
    SceneObject& menu = AddMenuScene(scene, BackType::HANGAR).screen;
    // Both components sit on objects beside the menu rather than inside a view, so switching a
    // view off does not stop them.
    auto& host = scene.AddChild("UIUpgradeShip").Add<UIUpgradeShip>();
    auto& screen = scene.AddChild("IconPickUpgrade").Add<IconPickUpgrade>();
    screen.uiUpgrade = host;
    AddTabs(menu, host);

    host.uiMain = Kit::AddBox(menu, "uiMain");
    host.groupMain = Kit::AddBox(*host.uiMain, "groupMain");
    HangarParts::BuildShipView(*host.groupMain, screen, host);
    // A sibling of `groupMain` inside `uiMain`: ship and skins can be swapped for each other,
    // while hiding `uiMain` for the drones hides both.
    host.uiMainSkin = Kit::AddBox(*host.uiMain, "uiMainSkin");
    host.uiMainSkin->SetActive(false);
    HangarParts::BuildSkinViews(*host.uiMainSkin, screen, host);
    host.uiMini = Kit::AddBox(menu, "uiMini");
    host.uiMini->SetActive(false);
    HangarParts::BuildMiniShipView(*host.uiMini, host);

    // Belongs to the menu and not to a view, so the combat power and the effects are not switched
    // off along with one.
    SceneObject& stage = HangarParts::AddStage(menu);
    AddCombatPower(stage, screen, host);
    screen.fxUnlock = AddEffect(stage, "fxUnlock", "celebration");
    screen.fxUpgrade = AddEffect(stage, "fxUpgrade", "upgrade");
}

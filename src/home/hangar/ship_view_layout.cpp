/*
 * Builds the ship view: for each ship a group with its portrait and its desks, then the controls
 * that all ships share, then the scrolling picker. The references go into parallel lists of
 * IconPickUpgrade and UIUpgradeShip, where ship n must land at index n - 1, so each ship adds an
 * entry even where it has nothing to show. `screen.uiUpgrade` must be set beforehand, because the
 * locked panel of ship 10 writes through it. Ship 1 starts visible, matching the initial `index`
 * of the screen.
 */
#include "core/profile/hangar.h"
#include "core/save/sync_data_util.h"
#include "core/widgets/image_change.h"
#include "home/hangar/hangar_parts.h"
#include "home/hangar/icon_pick_upgrade.h"
#include "home/hangar/ship_names.h"
#include "home/hangar/ship_steps.h"
#include "home/hangar/ui_upgrade_ship.h"
#include "home/hangar/upgrade_wp.h"

using namespace HangarParts;

namespace {

constexpr int MAX_SKIN = 3;

void AddShip(SceneObject& group, int ship) {
    SceneObject& stage = AddStage(group);
    ShipPortrait& portrait = ShipPortrait::Create(stage, "portrait", CraftSpot());
    portrait.Show(ship);
    portrait.Object().Add<PopIn>(0.9f);

    auto& look = portrait.Hull().Object().Add<ImageChange>();
    look.checkSkinSpaceship = true;
    look.indexCheck = ship;
    look.title = AddName(stage, "name");
    // Sprites and names are filled side by side, so one skin number fits both lists. Each ship
    // gets four entries, even with fewer skins: ShipName(9, 2) falls back to "Terminator".
    for (int skin = 0; skin <= MAX_SKIN; ++skin) {
        look.listSprite.push_back(ShipArt::Portrait(ship, skin));
        look.listName.emplace_back(ShipName(ship, skin));
    }
}

// Makes the button shared by unlocking and upgrading. Its caption is left empty and the label is
// handed to the UpgradeWP in `txtTile`. The caller still has to set `unlock` or `isLimit` and the
// objects that go with it.
UpgradeWP& AddStepButton(SceneObject& card, std::string_view name, const Spot& spot, int ship,
                         Tone tone) {
    Button& button = AddPriceButton(card, name, spot, {}, tone);
    auto& step = button.Object().Add<UpgradeWP>();
    step.typeSpaceship = ship;
    step.tone = tone;
    step.txtTile = Kit::LabelOf(button);
    step.txtCoin = AddPrice(button, "icons/gold");
    // AddPrice returns only the text, so its icon is reached through their common parent. It is
    // kept with the step because some steps cost crystals or pieces, not the gold it starts with.
    step.iconCoin = step.txtCoin->Object().Parent()->GetInChildren<Image>();
    button.onClick.Add(step, &UpgradeWP::ClickUpgrade);
    return step;
}

SceneObject& AddRequirement(SceneObject& card, const Spot& spot) {
    Text& text = Kit::AddLabel(card, "requirement", spot, {}, Voice::Note);
    text.color = Theme::AMBER;
    text.wrap = false;
    return text.Object();
}

// Power takes the left half of the desk and limit the right; two halves of 329 leave 14 of the 672
// units between them. `isLimit` also picks the heading, the tone and the number of pips, 3 or 10.
UpgradeWP& AddUpgradeCard(SceneObject& desk, int ship, bool isLimit) {
    const Spot side =
        Spot::At(isLimit ? Anchor::RIGHT : Anchor::LEFT, 0, 0, HALF_WIDTH, DESK_HEIGHT);
    SceneObject& card = Kit::AddPanel(desk, isLimit ? "limit" : "power", side);
    Kit::AddLabel(card, "heading", Spot::Top(0, -10, 290, 40),
                  Words(isLimit ? "btn_limit_lv" : "title_power"), Voice::Heading)
        .size = 26;
    UpgradeWP& step =
        AddStepButton(card, isLimit ? "upgradeLimit" : "upgradePower",
                      Spot::Bottom(0, 12, 296, 104), ship, isLimit ? Tone::Blue : Tone::Amber);
    step.isLimit = isLimit;
    step.listImgIndex = AddPips(card, Spot::Top(0, -54, 290, 24),
                                isLimit ? ShipStep::MAX_LIMIT : ShipStep::MAX_POWER);
    step.sprIndexActive = LIT_PIP;
    // The unlit look is read from a pip as it was created, so this must happen before any pip is
    // lit.
    step.sprIndexInactive = step.listImgIndex.front()->sprite;
    step.uiActive = AddRequirement(card, Spot::Top(0, -84, 300, 32));
    step.noticeUpgrade = Kit::AddNoticeDot(step.Object(), "noticeUpgrade");
    return step;
}

Text& AddPieceCount(SceneObject& desk, std::string_view name) {
    return Kit::AddAmount(desk, name, Spot::TopLeft(0, 76, 170, 48), "icons/piece");
}

// Expects AddGroup to have added this ship's empty entries to `unlockButtons` and `listNotiUnlock`
// already, as it fills them through `back()`.
SceneObject& AddLockedPanel(SceneObject& group, int ship, IconPickUpgrade& screen,
                            SceneObject& ownedPanel) {
    SceneObject& desk = AddDesk(group, "locked");
    SceneObject& panel = Kit::AddPanel(desk, "panel", Spot::Fill());
    Kit::AddPicture(panel, "lock", Spot::TopLeft(24, -22, 64, 64), "icons/lock");
    Kit::AddLabel(panel, "weapon", Spot::TopRight(-24, -14, 550, 72),
                  Words(fmt::format("hangar_weapon{}", ship)), Voice::Body, Anchor::LEFT)
        .size = 24;
    // Red on amber could not be read, and the count of legend pieces turns red.
    const Tone tone = ship == ShipStep::LEGEND_SHIP ? Tone::Dark : Tone::Amber;
    UpgradeWP& step = AddStepButton(panel, "unlock", Spot::Bottom(0, 12, 360, 104), ship, tone);
    step.unlock = true;
    // On an unlock button `uiActive` is the owned desk and the requirement line goes into
    // `objUnlock`; on an upgrade card `uiActive` is the requirement line itself.
    step.uiActive = ownedPanel;
    step.objUnlock = AddRequirement(panel, Spot::Top(0, -86, 600, 32));
    screen.unlockButtons.back() = step;
    screen.listNotiUnlock.back() = Kit::AddNoticeDot(step.Object());
    if (ship == ShipStep::LEGEND_SHIP) {
        // The price text of ship 10 is shared with the host, so both hold the same object.
        screen.uiUpgrade->txtPieceLock = step.txtCoin;
    }
    return desk;
}

void AddGroup(SceneObject& view, int ship, IconPickUpgrade& screen, UIUpgradeShip& host) {
    SceneObject& group = Kit::AddBox(view, fmt::format("groupSpaceship{}", ship));
    group.SetActive(ship == 1);
    screen.groupSpaceships.emplace_back(group);
    AddShip(group, ship);

    SceneObject& owned = AddDesk(group, "owned");
    // For ships 2 to 10 both desks start switched off; which one applies is settled when the ship
    // is selected, in ShowOffers.
    owned.SetActive(ship == 1);
    host.listMainUnlock.emplace_back(owned);
    screen.upgradePower.emplace_back(AddUpgradeCard(owned, ship, false));
    screen.upgradeLimit.emplace_back(AddUpgradeCard(owned, ship, true));
    if (ship == ShipStep::LEGEND_SHIP) {
        host.txtPieceUnlock = AddPieceCount(owned, "txtPieceUnlock");
        screen.upgradePower.back()->txtPiece = host.txtPieceUnlock;
    }

    // Empty entries keep the lists in step for ships 1 to 3, which are never locked. Without them
    // ship 4 would land at index 0.
    screen.unlockButtons.emplace_back();
    screen.listNotiUnlock.emplace_back();
    host.listMainLock.emplace_back();
    if (ship >= ShipStep::FIRST_LOCKED_SHIP) {
        host.listMainLock.back() = AddLockedPanel(group, ship, screen, owned);
        host.listMainLock.back()->SetActive(false);
    }
}

void AddPicker(SceneObject& view, IconPickUpgrade& screen) {
    constexpr float SPACING = IconPickUpgrade::SHIP_SPACING;
    // Room for the badges, which stand proud of the cards.
    constexpr float HEADROOM = 12;
    const Spot band = Spot::Bottom(0, Theme::MARGIN, 720, PICKER_HEIGHT + HEADROOM);
    screen.shipList =
        ScrollView::Create(band.Create(view, "shipList"), ScrollView::Axis::Horizontal);
    // The last card ends one GAP short of its 150 units, so the GAP is taken off to leave the same
    // margin on both sides: for ten ships 1500 plus two margins less one gap.
    screen.shipList->content->SetWidth(Hangar::SHIP_COUNT * SPACING + 2 * Theme::MARGIN -
                                       Theme::GAP);
    for (int ship = 1; ship <= Hangar::SHIP_COUNT; ++ship) {
        const Spot spot = Spot::BottomLeft(Theme::MARGIN + (ship - 1) * SPACING, 0,
                                           SPACING - Theme::GAP, PICKER_HEIGHT);
        Button& button =
            AddPickerButton(Kit::ContentOf(*screen.shipList), fmt::format("spaceship{}", ship),
                            spot, ShipArt::Hull(ship), ship == 1);
        screen.spaceships.emplace_back(button);
        // The two dots are asked for under opposite conditions: `notiGun` needs an owned ship,
        // `notiNewGun` one that is not owned yet.
        screen.listNotiGun.emplace_back(Kit::AddNoticeDot(button.Object(), "notiGun"));
        screen.listNotiNewGun.emplace_back(Kit::AddNoticeDot(button.Object(), "notiNewGun"));
    }
}

void AddWingButton(SceneObject& stage, IconPickUpgrade& screen) {
    screen.btnWing = Kit::AddBareButton(stage, "btnWing", Spot::TopRight(0, -70, 124, 92),
                                        Kit::SpriteOf(Surface::Card));
    // Stays off until SetUpWings finds a second wing.
    screen.btnWing->Object().SetActive(false);
    // All wing pictures fill the same button, and ShowWing leaves the chosen one on. They are
    // added in number order because it looks for wing n at index n - 1.
    for (int wing = 1; wing <= SyncDataUtil::MAX_WING; ++wing) {
        const Image& picture =
            Kit::AddPicture(screen.btnWing->Object(), "wing", Spot::Fill(Insets::All(8)),
                            fmt::format("ships/wing{}", wing));
        screen.wingSkin.emplace_back(picture.Object());
    }
}

void AddControls(SceneObject& stage, IconPickUpgrade& screen, UIUpgradeShip& host) {
    host.starMain = AddStarRow(stage);
    host.uiMainUnlocked =
        Kit::AddPicture(stage, "owned", Spot::Top(124, -60, 38, 38), "icons/check", Theme::GOOD)
            .Object();
    screen.back = AddArrow(stage, "back", -1);
    screen.next = AddArrow(stage, "next", 1);
    screen.tryNow = AddTryButton(stage, "tryNow");
    screen.btnSkin = Kit::AddButton(stage, "btnSkin", Spot::BottomLeft(0, 0, 186, 82), "icons/skin",
                                    Words("hangar_skins"));
    AddWingButton(stage, screen);
    screen.txtTimeRent =
        Kit::AddAmount(stage, "uiRentGun", Spot::TopLeft(0, -70, 170, 40), "icons/clock");
    // The parent holds the clock icon as well as the text, so switching it hides the whole rent
    // display.
    screen.uiRentGun = screen.txtTimeRent->Object().Parent();
    screen.uiRentGun->SetActive(false);
}

}  // namespace

void HangarParts::BuildShipView(SceneObject& view, IconPickUpgrade& screen, UIUpgradeShip& host) {
    for (int ship = 1; ship <= Hangar::SHIP_COUNT; ++ship) {
        AddGroup(view, ship, screen, host);
    }
    // The controls get a stage of their own under the view, so they stay while the ship groups are
    // switched.
    AddControls(AddStage(view), screen, host);
    AddPicker(view, screen);
}

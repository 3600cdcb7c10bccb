/*
 * Builds the mini ship view and stores references to its pieces with two owners: the buying
 * buttons, prices, pips and stars go to UIMiniShip, the crafts, picker cards, name and arrows to
 * UIUpgradeShip. BuildMiniShipView creates the UIMiniShip first, since the desk helpers write into
 * it, then adds a craft and a card for each mini ship, and last the stage controls they share. The
 * lists are filled in number order, so mini ship n is at index n - 1.
 */
#include "core/profile/hangar.h"
#include "home/hangar/hangar_parts.h"
#include "home/hangar/ui_mini_ship.h"
#include "home/hangar/ui_upgrade_ship.h"

using namespace HangarParts;

namespace {

// The two ways to pay for one step: tickets and gold are both shown on the first button, pieces
// alone on the second. It only carries references from AddPurchases to the caller, which copies
// them into UIMiniShip.
struct Purchases {
    Button& withTickets;
    Button& withPieces;
    Text& tickets;
    Text& gold;
    Text& pieces;
};

// This spot and PieceSpot serve the unlock buttons, the upgrade buttons and the "max" markers
// alike, so a change here moves all three together. With their margins the two take 16 + 380 + 246
// + 16 = 658 units, which leaves 14 between them on a panel of WIDTH.
Spot TicketSpot() {
    return Spot::BottomLeft(16, 12, 380, 104);
}

Spot PieceSpot() {
    return Spot::BottomRight(-16, 12, 246, 104);
}

// `verb` only goes into the object names: "Unlock" gives btnUnlockTicket and btnUnlockPiece. The
// text the player reads comes from `words`.
Purchases AddPurchases(SceneObject& parent, std::string_view verb, TextKey words) {
    Button& withTickets = AddPriceButton(parent, fmt::format("btn{}Ticket", verb), TicketSpot(),
                                         Words(words), Tone::Amber);
    Button& withPieces = AddPriceButton(parent, fmt::format("btn{}Piece", verb), PieceSpot(),
                                        Words(words), Tone::Blue);
    return {withTickets, withPieces, AddPrice(withTickets, "icons/ticket", -100, 130),
            AddPrice(withTickets, "icons/gold", 70, 200),
            AddPrice(withPieces, "icons/piece", 0, 200)};
}

SceneObject& AddMaxMarker(SceneObject& parent, const Spot& spot) {
    SceneObject& marker = Kit::AddPanel(parent, "max", spot, Surface::Inset);
    Kit::AddLabel(marker, "label", Spot::Fill(Insets::All(12)), Words("title_max"), Voice::Heading)
        .color = Theme::GOLD;
    return marker;
}

void AddUnlocking(SceneObject& panel, UIMiniShip& mini) {
    const Purchases unlock = AddPurchases(panel, "Unlock", "title_unlock");
    mini.btnUnlockTicket = unlock.withTickets;
    mini.btnUnlockPiece = unlock.withPieces;
    mini.txtUnlockTicket = unlock.tickets;
    mini.txtUnlockGold = unlock.gold;
    mini.txtUnlockPiece = unlock.pieces;
}

void AddUpgrading(SceneObject& panel, UIMiniShip& mini) {
    // The upgrade buttons, markers and pips all hang under this box, so one switch hides or shows
    // them together.
    mini.uiUnlock = Kit::AddBox(panel, "uiUnlock");
    const Purchases upgrade = AddPurchases(*mini.uiUnlock, "Upgrade", "title_upgrade");
    mini.btnUpgradeTicket = upgrade.withTickets;
    mini.btnUpgradePiece = upgrade.withPieces;
    mini.txtUpgradeTicket = upgrade.tickets;
    mini.txtUpgradeGold = upgrade.gold;
    mini.txtUpgradePiece = upgrade.pieces;
    mini.upgradeMaxTicket = AddMaxMarker(*mini.uiUnlock, TicketSpot());
    mini.upgradeMaxPiece = AddMaxMarker(*mini.uiUnlock, PieceSpot());
    mini.sprActive = LIT_PIP;
    // Each mini ship has its own row of MAX_POWER pips, and all rows lie at the same spot. Box and
    // pips are added in the same pass, so that `unlockShip[i]` and `imgIndexShip[i]` belong to the
    // same mini ship.
    for (int i = 0; i < Hangar::MINI_SHIP_COUNT; ++i) {
        SceneObject& level = Kit::AddBox(*mini.uiUnlock, "level");
        mini.unlockShip.emplace_back(level);
        mini.imgIndexShip.push_back(
            AddPips(level, Spot::Top(0, -82, 636, 24), UIMiniShip::MAX_POWER));
    }
}

void AddRequirement(SceneObject& panel, UIMiniShip& mini) {
    mini.requireUnlockObj =
        Kit::AddPanel(panel, "requireUnlockObj", Spot::Bottom(0, 8, 656, 122), Surface::Card);
    Kit::AddPicture(*mini.requireUnlockObj, "lock", Spot::Left(24, 0, 64, 64), "icons/lock");
    mini.txtRequireUnlock =
        Kit::AddLabel(*mini.requireUnlockObj, "txtRequireUnlock", Spot::Fill({100, 8, 24, 8}), {});
}

void AddCraft(SceneObject& view, int number, UIUpgradeShip& host) {
    SceneObject& craft = Kit::AddBox(view, fmt::format("mini{}", number));
    // Mini ship 1 is the one shown at first, in step with the picker card that BuildMiniShipView
    // creates as selected.
    craft.SetActive(number == 1);
    host.listMiniShip.emplace_back(craft);

    SceneObject& place = Kit::AddBox(AddStage(craft), "place", CraftSpot());
    // Set on the common parent, so it covers glow, ring and hull at once, while the spinning and
    // bobbing belong to single pictures.
    place.Add<PopIn>(0.9f);
    Kit::AddPicture(place, "glow", Spot::Fill(), "ui/glow_round", Theme::BLUE.WithAlpha(0.3f))
        .additive = true;
    Kit::AddPicture(place, "ring", Spot::Fill(), "ui/ring").Object().Add<Spinning>(6);
    Kit::AddPicture(place, "hull", Spot::Sized(250, 250), ShipArt::MiniPortrait(number))
        .Object()
        .Add<Bobbing>();
    Kit::AddLabel(AddDesk(craft, "about"), "weapon", Spot::Top(0, -8, 630, 68),
                  Words(fmt::format("hangar_drone{}", number)))
        .size = 24;
}

}  // namespace

void HangarParts::BuildMiniShipView(SceneObject& view, UIUpgradeShip& host) {
    // The tab starts switched off, but grants must be able to find the panel.
    auto& mini = host.Object().AddChild("UIMiniShip").Add<UIMiniShip>();
    host.uiMiniShip = mini;

    SceneObject& panel = Kit::AddPanel(AddDesk(view, "desk"), "panel", Spot::Fill());
    AddUnlocking(panel, mini);
    AddUpgrading(panel, mini);
    AddRequirement(panel, mini);

    SceneObject& picker =
        Kit::AddRow(view, "picker", Spot::Bottom(0, Theme::MARGIN, WIDTH, PICKER_HEIGHT), 7);
    for (int i = 0; i < Hangar::MINI_SHIP_COUNT; ++i) {
        AddCraft(view, i + 1, host);
        Button& button =
            AddPickerButton(picker, fmt::format("btnMiniShip{}", i + 1),
                            Spot::Sized(90, PICKER_HEIGHT), ShipArt::MiniHull(i + 1), i == 0);
        // The handler keeps its own copy of `i`, counted from 0 as ClickSelectMini is called
        // elsewhere too; names and art take `i + 1`.
        button.onClick.Add(host, [&host, i] { host.ClickSelectMini(i); });
        host.btnMiniShip.emplace_back(button);
    }

    // This stage belongs to the view and not to a craft, so name, arrows, stars and the two
    // amounts stay when the crafts are switched.
    SceneObject& stage = AddStage(view);
    host.txtNameMini = AddName(stage, "txtNameMini");
    host.btnBack = AddArrow(stage, "btnPrevious", -1);
    host.btnNext = AddArrow(stage, "btnNext", 1);
    mini.imgStar = AddStarRow(stage);
    mini.btnTryNow = AddTryButton(stage, "btnTryNow");
    mini.txtTicket =
        Kit::AddAmount(stage, "tickets", Spot::BottomLeft(0, 44, 186, 40), "icons/ticket");
    mini.txtPiece = Kit::AddAmount(stage, "pieces", Spot::BottomLeft(0, 2, 186, 40), "icons/piece");
}

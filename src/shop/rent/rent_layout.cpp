/*
 * Builds the popups for renting a ship and for buying a skin in a live offer. Both get their
 * frame, picture, name and note from AddStage, then add their own buttons. The builders fill the
 * popup's list of ships and hand it the picture and labels, which stay blank or provisional until
 * its Show writes the current offer into them.
 */
#include "core/sound/sound_manager.h"
#include "home/hangar/ship_names.h"
#include "shop/goods/goods_layout.h"
#include "shop/rent/rent_popups.h"
#include "shop/shop_builders.h"

namespace {

constexpr float WIDTH = 556;

/// Offers 1 to 6 are ships 4 to 9: the ship itself for rent, and its first skin in live offers.
constexpr int FIRST_SHIP = 4;
// The live offers stop one ship earlier, so their list has five records against six for rent.
constexpr int LAST_SHIP = 9;
constexpr int LAST_SHIP_WITH_SKINS = 8;

// Only refers to objects that belong to the popup's scene, so it is meant for use while building.
struct Stage {
    SceneObject& content;
    Image& picture;
    Text& name;
};

// The portrait of ship 1 and the empty name are just a start; ShowOffer replaces both. The rows
// are stacked by hand: the picture ends at 16 + 320 = 336, the name runs from 346 to 398 and the
// note starts at 400, so changing one height means moving the rows below it.
Stage AddStage(ZembraAPI::BasePopup& popup, const Caption& title, const Caption& note,
               float height) {
    const PopupFrame frame = AddPopupFrame(popup, title, height);
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, [&popup] {
        PlayClick();
        popup.Hide();
    });
    Image& picture =
        AddShowpiece(frame.content, Spot::Top(0, -16, 400, 320), ShipArt::Portrait(1), Theme::CYAN);
    Text& name =
        Kit::AddLabel(frame.content, "name", Spot::Top(0, -346, WIDTH, 52), {}, Voice::Value);
    name.size = 36;
    Kit::AddLabel(frame.content, "note", Spot::Top(0, -400, WIDTH, 64), note, Voice::Note);
    return {frame.content, picture, name};
}

// The button gets no text here: its label is the price, which the popup writes when it is shown.
Button& AddTerm(SceneObject& content, std::string_view name, float x, const Caption& term,
                Tone tone) {
    Kit::AddLabel(content, "term", Spot::Bottom(x, 108, 260, 44), term, Voice::Heading).size = 26;
    return Kit::AddButton(content, name, Spot::Bottom(x, 0, 264, 100), "icons/crystal", {}, tone);
}

}  // namespace

void BuildUIRentGun(SceneObject& root) {
    auto& popup = root.Add<UIRentGun>();
    for (int ship = FIRST_SHIP; ship <= LAST_SHIP; ++ship) {
        // Records go in by ascending ship because ShowOffer finds them by position: offer 1 is the
        // first record, ship 4, and offer 6 is ship 9.
        popup._full_rentpack.push_back({std::string(ShipName(ship)), ShipArt::Portrait(ship)});
    }
    const Stage stage = AddStage(popup, Words("rent_title"), Words("rent_note"), 770);
    popup._avatar = stage.picture;
    popup._name = stage.name;
    // Two buttons 264 wide, centred 146 to either side, reach out to 146 + 132 = 278. That is
    // exactly half of WIDTH, and leaves a gap of 28 between them.
    Button& hour = AddTerm(stage.content, "btnRent1h", -146, Words("rent_hour"), Tone::Blue);
    Button& day = AddTerm(stage.content, "btnRent1d", 146, Words("rent_day"), Tone::Amber);
    popup._price1 = Kit::LabelOf(hour);
    popup._price2 = Kit::LabelOf(day);
    hour.onClick.Add(popup, &UIRentGun::Rent1h);
    day.onClick.Add(popup, &UIRentGun::Rent1d);
}

void BuildUILiveOps(SceneObject& root) {
    auto& popup = root.Add<UILiveOps>();
    for (int ship = FIRST_SHIP; ship <= LAST_SHIP_WITH_SKINS; ++ship) {
        // The second argument selects the skin, and the name and portrait must use the same one to
        // match.
        popup.listLiveOps.push_back({std::string(ShipName(ship, 1)), ShipArt::Portrait(ship, 1)});
    }
    const Stage stage = AddStage(popup, Words("live_offer_title"), Words("live_offer_note"), 720);
    popup.avatar = stage.picture;
    popup.name = stage.name;
    Button& buy = Kit::AddButton(stage.content, "btnBuy", Spot::Bottom(0, 0, 340, 100),
                                 "icons/crystal", {}, Tone::Amber);
    popup.price = Kit::LabelOf(buy);
    buy.onClick.Add(popup, &UILiveOps::BuyLiveOps);
}

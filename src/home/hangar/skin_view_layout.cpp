/*
 * Builds the skin browsers from SKIN_CATALOGUE, one for each ship listed there. BuildSkinViews
 * makes two nested boxes per ship, hands the outer one to the host and the inner one to the
 * screen, and lets AddBrowser fill the inner one with a SkinController and its widgets. AddSkin
 * appends to the controller's parallel lists, so the order of its calls fixes the skin numbers
 * that the controller later uses as indexes.
 */
#include "core/widgets/image_change.h"
#include "home/hangar/hangar_parts.h"
#include "home/hangar/icon_pick_upgrade.h"
#include "home/hangar/ship_names.h"
#include "home/hangar/skin_catalogue.h"
#include "home/hangar/skin_controller.h"
#include "home/hangar/ui_upgrade_ship.h"

using namespace HangarParts;

namespace {

// Hints share one spot on the panel, so no more than one may be active at a time;
// SkinController::ShowSkin sees to that.
SceneObject& AddHint(SceneObject& panel, std::string_view key) {
    Text& hint = Kit::AddLabel(panel, "hint", Spot::Bottom(0, 20, 600, 96), Words(key));
    hint.color = Theme::AMBER;
    return hint.Object();
}

// Must be called once for each skin, from 0 upwards without gaps, after typeSpaceship is set,
// since the portrait, name and caption all depend on it.
void AddSkin(SkinController& browser, SceneObject& stage, SceneObject& panel, int skin,
             const SkinFacts& facts) {
    ShipPortrait& portrait = ShipPortrait::Create(stage, "portrait", CraftSpot());
    portrait.Show(browser.typeSpaceship, skin);
    portrait.Object().Add<PopIn>(0.9f);
    browser.skins.emplace_back(portrait.Object());
    browser.listNameSkin.emplace_back(ShipName(browser.typeSpaceship, skin));

    // A skin without a bonus shows the ship's weapon text instead. That covers the hull, and also
    // the second skin of ship 5, whose percentage is 0.
    const Caption words = facts.damagePercent > 0
                              ? Words("hangar_skin_damage", facts.damagePercent)
                              : Words(fmt::format("hangar_weapon{}", browser.typeSpaceship));
    Text& damage = Kit::AddLabel(panel, "damage", Spot::Top(0, -16, 610, 84), words);
    if (facts.damagePercent > 0) {
        Kit::SetVoice(damage, Voice::Value);
        damage.color = Theme::GOOD;
    }
    browser.dmgSkin.emplace_back(damage.Object());
    if (skin > 0) {
        // A null entry is still added when there is no hint of its own, to keep later hints at
        // their skin's number less one.
        browser.findIts.emplace_back(facts.hintKey.empty() ? nullptr
                                                           : &AddHint(panel, facts.hintKey));
    }
}

void AddBrowser(SceneObject& view, int ship, ImageChange& hangarPicture) {
    const SkinRange& range = SKIN_CATALOGUE[ship - 1];
    auto& browser = view.Add<SkinController>();
    browser.typeSpaceship = ship;
    browser.sale = range.onSale;
    browser.priceSale = range.crystals;
    browser.currentSpaceship = hangarPicture;

    SceneObject& stage = AddStage(view);
    SceneObject& panel = Kit::AddPanel(AddDesk(view, "desk"), "panel", Spot::Fill());
    AddSkin(browser, stage, panel, 0, {});
    // Stops at count, not at the array's size: ship 3 lists one skin, and its other two slots are
    // only default values.
    for (int skin = 1; skin <= range.count; ++skin) {
        AddSkin(browser, stage, panel, skin, range.skins[skin - 1]);
    }
    browser.txtNameSkin = AddName(stage, "txtNameSkin");
    browser.back = AddArrow(stage, "back", -1);
    browser.next = AddArrow(stage, "next", 1);
    browser.tryNow = AddTryButton(stage, "tryNow");
    browser.findIt = AddHint(panel, "hangar_skin_from_awards");

    browser.btnBuy =
        Kit::AddButton(panel, "btnBuy", Spot::Bottom(0, 16, 300, 100), {}, Tone::Amber);
    browser.txtBuy = Kit::LabelOf(*browser.btnBuy);
    browser.txtPrice =
        Kit::AddAmount(panel, "price", Spot::BottomRight(-20, 44, 150, 52), "icons/crystal");
    // The controller hides the amount's parent, not just the text, so that the whole price goes at
    // once.
    browser.price = browser.txtPrice->Object().Parent();
}

}  // namespace

void HangarParts::BuildSkinViews(SceneObject& view, IconPickUpgrade& screen, UIUpgradeShip& host) {
    AddMenuTitle(view, Words("hangar_skins"));
    for (int ship = 1; ship <= std::ssize(SKIN_CATALOGUE); ++ship) {
        SceneObject& holder = Kit::AddBox(view, fmt::format("mainSkin{}", ship));
        SceneObject& browser = Kit::AddBox(holder, fmt::format("skin{}", ship));
        // Both boxes are off before the controller is added. Its OnEnable calls ShowSkin, which
        // would throw on a name list that is still empty.
        holder.SetActive(false);
        browser.SetActive(false);
        host.mainSkin.emplace_back(holder);
        screen.skins.emplace_back(browser);
        // The screen's groupSpaceships must be filled before this runs, with an ImageChange under
        // each entry used, as the result is dereferenced without a test.
        const Ref<ImageChange> picture =
            screen.groupSpaceships[ship - 1]->GetInChildren<ImageChange>();
        AddBrowser(browser, ship, *picture);
    }
    Button& done =
        Kit::AddButton(view, "btnCloseSkins", Spot::Bottom(0, 44, 300, 88), Words("btn_done"));
    done.onClick.Add(screen, [&screen] { screen.CloseSkinView(); });
}

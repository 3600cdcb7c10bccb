/*
 * Builds the subscription popup: three plan panels in the same place, over one shared price label
 * and buy button. The panels take their amounts from `SubscriptionPlan`, so the popup shows what
 * the plans pay. `UiSubscription::Show` later switches one panel on and fills in the price.
 */
#include "shop/goods/goods_layout.h"
#include "shop/shop_builders.h"
#include "shop/subscriptions/subscription_plans.h"
#include "shop/subscriptions/ui_subscription.h"

namespace {

constexpr float WIDTH = 556;

// What sets one plan's panel apart besides its goods. The keys are for localized words, and
// `light` colours both the showpiece and the name.
struct Look {
    const char* nameKey;
    const char* perkKey;
    std::string_view picture;
    Color light;
};

// The goods fill the width exactly: 140 for the one-time award, a gap of 6, 32 for the plus,
// another 6, and 372 for the daily awards make 556.
SceneObject& AddPlan(SceneObject& content, SubscriptionState subscription, const Look& look) {
    const SubscriptionPlan& plan = SubscriptionPlan::Of(subscription);
    SceneObject& panel = Kit::AddBox(content, plan.name);
    // All three panels overlap, so each stays off until `Show` picks one.
    panel.SetActive(false);
    AddShowpiece(panel, Spot::Top(0, -14, 360, 270), look.picture, look.light);
    Text& name = Kit::AddLabel(panel, "name", Spot::Top(0, -290, WIDTH, 52), Words(look.nameKey),
                               Voice::Value);
    name.size = 36;
    name.color = look.light;

    Kit::AddLabel(panel, "atOnce", Spot::TopLeft(0, -356, 140, 52), Words("subscription_at_once"),
                  Voice::Note);
    // `AddGoodsRow` takes a list, so the single one-time award is wrapped in one.
    AddGoodsRow(panel, Spot::TopLeft(0, -410, 140, 130), {plan.oneTime});
    // Centred on the goods rows: 459 + 16 and 410 + 65 both give 475.
    Kit::AddPicture(panel, "plus", Spot::TopLeft(146, -459, 32, 32), "icons/plus");
    Kit::AddLabel(panel, "daily", Spot::TopRight(0, -356, 372, 52),
                  Words("subscription_daily", SubscriptionPlan::DAYS), Voice::Note);
    AddGoodsRow(panel, Spot::TopRight(0, -410, 372, 130), plan.daily);

    SceneObject& perk = Kit::AddPanel(panel, "perk", Spot::Top(0, -556, WIDTH, 80), Surface::Inset);
    Kit::AddLabel(perk, "text", Spot::Fill({16, 4, 16, 4}), Words(look.perkKey)).color =
        Theme::GOOD;
    return panel;
}

}  // namespace

void BuildUiSubscription(SceneObject& root) {
    using enum SubscriptionState;
    // Added first, because the frame, the panels and the buttons below are tied to it.
    auto& popup = root.Add<UiSubscription>();
    const PopupFrame frame = AddPopupFrame(popup, Words("subscription_title"), 986);
    popup.Golden =
        AddPlan(frame.content, GoldenSubscription,
                {"txt_goldsub", "subscription_perk_gold", "packs/subscription_gold", Theme::GOLD});
    popup.Crystal = AddPlan(
        frame.content, CrystalSubcription,
        {"txt_crystalsub", "subscription_perk_crystal", "packs/subscription_crystal", Theme::CYAN});
    popup.Legendary = AddPlan(frame.content, LegendarySubscription,
                              {"txt_legendarysub", "subscription_perk_legendary",
                               "packs/subscription_legendary", Theme::CRYSTAL});
    // Empty until `Show` sets the price of the plan on offer. It stands 12 above the buy button,
    // whose height is 104.
    popup.priceSubscription =
        Kit::AddLabel(frame.content, "price", Spot::Bottom(0, 116, WIDTH, 84), {}, Voice::Banner);
    popup.priceSubscription->size = 58;
    Kit::AddButton(frame.content, "btnBuy", Spot::Bottom(0, 0, 380, 104), Words("btn_buy"),
                   Tone::Amber)
        .onClick.Add(popup, &UiSubscription::ClickBuy);
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, &UiSubscription::ClickClose);
}

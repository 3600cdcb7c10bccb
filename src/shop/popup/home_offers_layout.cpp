/*
 * Adds the home screen's ways to spend: a tile that opens the shop over it, and tiles that leave
 * for the VIP and card scenes. The subscription components are set up alongside.
 */
#include "shop/popup/home_offers_layout.h"

#include "core/screens/screens.h"
#include "core/sound/sound_manager.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/subscriptions/subscription_manager.h"

namespace {

void AddWayTo(SceneObject& rail, std::string_view scene, const Spot& spot, Sprite icon,
              TextKey words) {
    Button& tile =
        Kit::AddTileButton(rail, fmt::format("btn{}", scene), spot, std::move(icon), Words(words));
    // The capture is a view, so the scene's name must outlive the tile; the literals passed below
    // do.
    tile.onClick.Add(tile, [scene] {
        PlayClick();
        LeaveShopFor(scene);
    });
}

}  // namespace

void AddHomeOffers(SceneObject& rail, float tileWidth) {
    // The object hangs from the rail's parent, so the rail must already have one; this keeps it
    // from sitting among the tiles.
    SceneObject& subscriptions = rail.Parent()->AddChild("Subscriptions");
    subscriptions.Add<SubscriptionManager>();
    subscriptions.Add<SubscriptionCollector>();

    const Spot tile = Spot::Sized(tileWidth, tileWidth + 8);
    Button& shop = Kit::AddTileButton(rail, "btnShop", tile, "icons/shop", Words("shop_title"));
    shop.onClick.Add(shop, [] { DialogInapp::Instance().Show(DialogInapp::TAB_PACKS, true); });
    AddWayTo(rail, "Vip", tile, "icons/vip", "vip_title");
    AddWayTo(rail, "Card", tile, "icons/cards", "card_title");
}

// The product components that no screen places, put together here as a layout would.
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "shop/buttons/sale_entries.h"
#include "shop/buttons/start_pack_buttons.h"
#include "shop/shop_test.h"

namespace {

using UnplacedButtonsTest = ShopTest;

// The new label belongs to the parent's child object; the components under test are only pointed
// to it.
Text& AddText(SceneObject& parent) {
    return parent.AddChild("text").Add<Text>();
}

TEST_F(UnplacedButtonsTest, APriceEntryShowsTheReducedPriceOnlyForThePackOnSale) {
    StartOn("Card", "set ItemSale 1");
    for (const int type : {1, 2}) {
        SceneObject& object = SceneObject::Create("entry");
        auto& entry = object.Add<UIElementSale>();
        entry.type = type;
        entry.truePrice = "10$";
        entry.salePrice = "5$";
        entry.textTrue = AddText(object);
        entry.textSale = AddText(object);
        entry.lineSale = object.AddChild("line");
        // The prices and labels are set after the component is added, so it needs a moment to fill
        // them in.
        Wait(0.1);
        // On sale, the labels change roles: the main one shows 5$ and the other the old 10$.
        // Otherwise the second stays empty.
        EXPECT_EQ(entry.textTrue->GetText(), type == 1 ? "5$" : "10$");
        EXPECT_EQ(entry.textSale->GetText(), type == 1 ? "10$" : "");
    }
}

TEST_F(UnplacedButtonsTest, AStartPackInTheWorldIsSoldOnce) {
    StartOn("Card");
    ConnectStore();
    SceneObject& object = SceneObject::Create("pack");
    object.Add<Collider>(Shape::Circle(1));
    auto& pack = object.Add<BuyStartPack>();
    pack.index = 1;
    pack.sku = "starter1";
    pack.txtPrice = AddText(object);
    pack.doneBuy = object.AddChild("done");
    pack.activeBuy = object.AddChild("buy");
    Wait(0.1);
    pack.OnPointerUp();
    // No frame passes between the two presses, so the second one meets just what the first left
    // behind. The 5000 gold is the total after both.
    pack.OnPointerUp();
    EXPECT_TRUE(pack.doneBuy->IsActiveSelf());
    Run("expect Gold 5000\nexpect popup DialogConfirm");
}

}  // namespace

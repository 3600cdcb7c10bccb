/*
 * Buys from the item panel with 1999 gold: two items cost 1500, and the repeated tap buys nothing.
 */
#include "shop/shop_test.h"

namespace {

using ItemPanelTest = ShopTest;

TEST_F(ItemPanelTest, SellsOneAtATimeWhileTheGoldLasts) {
    StartOn("Card", "set Gold 1999");
    Run("open ItemController\ntap btnPower\ntap btnPower\ntap btnSpaceship2\nexpect text x1");
    Run("expect NumPower 1\nexpect NumSpaceship2 1\nexpect Gold 499");
}

}  // namespace

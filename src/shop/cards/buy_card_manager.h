// The button that sells one level of one card. It goes away once that level, or a higher one, is
// owned.
#pragma once

#include <string>

#include "core/profile/stored.h"
#include "engine/scene/component.h"
#include "shop/cards/card_offers.h"

class Text;

class BuyCardManager final : public Component {
public:
    BuyCardManager(StoredInt card, int level) : idCard(card), typeCard(level) {}

    CardCurrency typeBuy = CardCurrency::Gold;
    int cost = 0;
    /// Asked of a purchase for gold or crystals only.
    int requireStar = 0;
    std::string skuInapp;
    /// Shown while the store gives no price.
    std::string costInapp;
    /// Sells nothing, and only shows whether the level is owned.
    bool notBuy = false;

    Ref<SceneObject> txtHaveThis;
    /// Not needed with `notBuy`.
    Ref<Text> txtCost;
    /// Optional.
    Ref<Text> txtRequire;
    /// Optional; shown while the level is not owned.
    Ref<SceneObject> sameThis;

    void ClickBuy();
    void CardBought();
    void Redraw();

private:
    void BuyForMoney();
    /// Tells the player when the wallet is short.
    bool Pay() const;

    StoredInt idCard;
    int typeCard;
    int coutStar = 0;
};

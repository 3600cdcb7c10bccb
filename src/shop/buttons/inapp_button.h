// The buy button of one product in the shop's tabs. It settles what it sells on its first frame:
// the regular product, the doubled one, or the one on sale.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Text;

class InappButton final : public Component {
public:
    std::string sku;
    /// The code by which `InAppManager` knows the goods.
    int coin = 0;
    /// Shown while the store gives no price.
    std::string priceText;
    std::string priceSale;
    Ref<Text> coinText;
    /// Marks a doubled product, or the remove-ads pack as owned.
    Ref<SceneObject> gobPlus;

    /// Only a product that has this marker goes on sale.
    Ref<SceneObject> saleactive;
    /// The regular price, struck out.
    Ref<Text> txtSale;
    Ref<Image> bgPack1;
    Ref<Image> bgPack2;
    Sprite sprSale;

    void ClickBuy();
    /// Bind no control to this: it adds ten power-ups on top of the product's own goods.
    void BuyItem(int index);

    void OnFirstFrame() override;

private:
    void GoOnSale();
};

// The prices and buy buttons inside the sale popups. Each settles its product and its prices on its
// first frame.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Text;

/// A product with a regular and a reduced price.
class SaleEntry : public Component {
public:
    std::string sku;
    /// A `SalePackType`, or the number of a best-sale pack.
    int type = 0;
    /// Shown while the store gives no price.
    std::string truePrice;
    std::string salePrice;
    /// Which price goes where differs from one kind of entry to the next.
    Ref<Text> textTrue;
    Ref<Text> textSale;
};

/// A sale pack. One of the two free doubling packs takes effect as soon as it is shown on sale, so
/// build every pack switched off.
class SalePackEntry : public SaleEntry {
public:
    /// Strikes out `textSale`.
    Ref<SceneObject> lineSale;

    bool IsOnSale() const;

protected:
    /// Off sale, the one price goes to `plain` and the other text is cleared.
    void ShowPrices(Text& plain, Text& unused);
};

/// A sale pack that only shows its prices.
class UIElementSale final : public SalePackEntry {
public:
    void OnFirstFrame() override { ShowPrices(*textTrue, *textSale); }
};

class InappSaleController final : public SalePackEntry {
public:
    Ref<Button> btnBuy;

    void ClickBuySale();
    void ClickBuy();
    /// Leaves the offer for that tab of the shop.
    void GoInapp(int index);

    void OnFirstFrame() override;
};

class InappBestSale final : public SaleEntry {
public:
    /// The product that is bought; `sku` only gives the price to compare with.
    std::string skuSale;
    Ref<Button> btnBuy;

    void ClickBuy();

    void OnFirstFrame() override;
};

/// Ties a discount label to the product that it speaks of.
class TxtDiscount final : public Component {
public:
    std::string skuSale;
    Ref<Text> mesh;
};

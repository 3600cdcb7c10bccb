// The buttons that sell the four start packs, each of which can be bought once.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Button;
class Text;

class StartPackButton : public Component {
public:
    /// The pack's number, from 1.
    int index = 0;
    std::string sku;
    Ref<Text> txtPrice;

protected:
    bool IsOwned() const;
    void Buy();
    virtual void ShowOwned(bool owned) = 0;
};

/// An entry of the start-pack list.
class UIElementStartpack final : public StartPackButton {
public:
    std::string strPriceDefault;
    Ref<Button> btnBuy;
    Ref<SceneObject> iconBuyed;
    Ref<SceneObject> iconSale;

    void ClickBuyPack();

    void OnFirstFrame() override;

private:
    void ShowOwned(bool owned) override;
};

/// Stands in the world, and is tapped through its object's shape.
class BuyStartPack final : public StartPackButton {
public:
    std::string priceDefault;
    Ref<SceneObject> doneBuy;
    Ref<SceneObject> activeBuy;

    void OnFirstFrame() override;
    void OnPointerUp() override { Buy(); }

private:
    void ShowOwned(bool owned) override;
};

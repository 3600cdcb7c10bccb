// Browses one ship's skins, and buys, equips or tries the one on show. Its lists go by skin number,
// from the plain hull at 0.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Button;
class Image;
class ImageChange;
class Text;

class SkinController final : public Component {
public:
    int typeSpaceship = 1;
    /// The one skin that can be bought here, and its price in crystals.
    int sale = 1;
    int priceSale = 0;

    std::vector<Ref<SceneObject>> skins;
    std::vector<std::string> listNameSkin;
    std::vector<Ref<SceneObject>> dmgSkin;
    /// Where a skin is to be had: its own hint at its number less one, if any, else the general.
    std::vector<Ref<SceneObject>> findIts;
    Ref<SceneObject> findIt;
    Ref<Text> txtNameSkin;
    Ref<Button> next;
    Ref<Button> back;
    Ref<Button> tryNow;
    Ref<Button> btnBuy;
    Ref<Text> txtBuy;
    Ref<SceneObject> price;
    Ref<Text> txtPrice;
    /// The ship's picture on the hangar's main panel.
    Ref<ImageChange> currentSpaceship;

    void ShowSkin(int index);
    void Next();
    void Back();
    void Feature();
    void TryNow();

    void OnCreate() override;
    void OnEnable() override;

private:
    enum class Offer { InUse, Buy, Equip, Elsewhere };

    Offer OfferFor(int index) const;
    void Buy();
    void Equip();

    int indexShow = 0;
    int inActive = 0;
    Offer typeClick = Offer::InUse;
};

/// While it is on, a ship's picture shows the super wing.
class SuperWingController final : public Component {
public:
    Ref<Image> mainShip;
    /// Without and with the wing.
    Sprite mainShipSpr[2];

    void OnEnable() override { Show(mainShipSpr[1]); }
    void OnDisable() override { Show(mainShipSpr[0]); }

private:
    void Show(const Sprite& sprite);
};

// The popups of the two offers that `Rentmanager` holds, both paid in crystals. Neither opens for
// an offer that it has no name and picture for.
#pragma once

#include <string>
#include <vector>

#include "core/popups/singleton_popup.h"
#include "engine/render/sprite.h"

class Image;
class Text;

struct Full_RentPack {
    std::string _name;
    Sprite _avatar;
};

using FullLiveOps = Full_RentPack;

class UIRentGun final : public ZembraAPI::SingletonPopup<UIRentGun> {
public:
    /// By the offer's number, from 1.
    std::vector<Full_RentPack> _full_rentpack;
    Ref<Image> _avatar;
    Ref<Text> _name;
    Ref<Text> _price1;
    Ref<Text> _price2;

    void Show();
    void Rent1h();
    void Rent1d();

private:
    void Button_Rent(int time, int price);

    int _crystal_rent_1h = 0;
    int _crystal_rent_1d = 0;
};

class UILiveOps final : public ZembraAPI::SingletonPopup<UILiveOps> {
public:
    /// By the offer's number, from 1.
    std::vector<FullLiveOps> listLiveOps;
    Ref<Image> avatar;
    Ref<Text> name;
    Ref<Text> price;

    void Show();
    void BuyLiveOps();

private:
    int _price = 0;
    std::string reference;
};

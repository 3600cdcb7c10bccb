// The gift screen, which shows the award that was handled last and grants it: goods from the first
// set, a card from the second and a skin from the third.
#pragma once

#include <array>

#include "engine/scene/component.h"

class Image;
class Text;

class ManagerGift final : public Component {
public:
    /// Its picture's parent is switched on when it has something to show.
    struct Slot {
        Ref<Image> picture;
        Ref<Text> words;
    };

    Ref<Text> Tit;
    /// Goods beyond these are granted unseen.
    std::array<Slot, 3> goods;
    Slot card;
    /// The card's frame.
    Ref<Image> khung;
    Slot skin;

    void OnFirstFrame() override;

private:
    void GiveCard(int entry);
    void GiveSkin(int entry);
};

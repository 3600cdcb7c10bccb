// The wheel that can win ship 8, the Pirate King, and the window that shows how a turn ended. The
// more crystals the player holds, the more of the wheel's golden quarter wins.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Button;
class Image;
class SoundFollow;
class Text;

class GiftSpinController final : public Component {
public:
    /// The ship, then the consolation picture.
    std::vector<Sprite> listGift;
    Ref<Image> imgItemGift;
    Ref<Text> txtGift;
    Ref<SceneObject> lightTrans;
    Ref<SceneObject> content;

    /// Goes by itself, after one turn of the light.
    void Show(int index, std::string_view messs);
    void ShowFailed(int index, std::string_view messs);
    void End();
};

class SpinNewSpaceShip final : public Component {
public:
    static constexpr int SHIP = 8;
    static constexpr int TURN_PRICE = 3000;

    struct Landing {
        int angle = 0;
        bool wins = false;
    };

    /// On this object: a tap on it turns the wheel.
    Ref<Button> btnTurn;
    Ref<Button> addSpin;
    Ref<Text> coutSpin;
    Ref<Text> coutCrystal;
    Ref<Text> chanceGift;
    Ref<Image> percentSpin;
    Ref<SceneObject> circleSpin;
    Ref<SoundFollow> begin;
    Ref<SoundFollow> done;
    /// Hidden once a turn starts.
    Ref<SceneObject> obGift;
    Ref<GiftSpinController> giftSpinObj;
    Ref<SceneObject> imgCoutSpin;

    /// Where a draw of 0 to 359 degrees stops, for a player with that many crystals.
    static Landing Land(int drawnAngle, int crystals);

    void Turn();
    void AddSpin();

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTurns(int turns);
    void ShowChance();
    void StopPulses();
    void EndRotate();
    void TakeSpaceship8();

    int numSpin = 0;
    bool takeGift = false;
};

// The hangar's panel for unlocking, upgrading and trying a mini ship. Each purchase can be paid in
// drone tickets and gold, or in as many legend pieces alone.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Text;

class UIMiniShip final : public Component {
public:
    static constexpr int MAX_POWER = 10;
    static constexpr std::array<int, 7> numberStar{1, 2, 3, 3, 4, 4, 5};
    static constexpr std::array<int, 7> requireUnlock{10, 20, 30, 40, 50, 60, 70};
    static constexpr std::array<int, 7> requireUnlockGold{2000,  5000,  10000, 17000,
                                                          26000, 37000, 50000};
    static constexpr std::array<int, 7> requireUpgrade{1, 2, 3, 4, 5, 6, 7};
    static constexpr std::array<int, 7> requireUpgradeGold{1000, 2000, 3000, 4000,
                                                           5000, 6000, 7000};

    /// Absent outside the hangar.
    static inline Ref<UIMiniShip> instance;

    /// Each mini ship's row of pips, and the object that holds it.
    std::vector<std::vector<Ref<Image>>> imgIndexShip;
    std::vector<Ref<SceneObject>> unlockShip;
    Sprite sprActive;
    std::vector<Ref<Image>> imgStar;
    Ref<Text> txtTicket;
    Ref<Text> txtPiece;
    Ref<Button> btnTryNow;

    Ref<Button> btnUnlockTicket;
    Ref<Button> btnUnlockPiece;
    Ref<Text> txtUnlockTicket;
    Ref<Text> txtUnlockGold;
    Ref<Text> txtUnlockPiece;
    Ref<SceneObject> requireUnlockObj;
    Ref<Text> txtRequireUnlock;

    /// Holds the upgrade controls of an owned mini ship.
    Ref<SceneObject> uiUnlock;
    Ref<Button> btnUpgradeTicket;
    Ref<Button> btnUpgradePiece;
    Ref<Text> txtUpgradeTicket;
    Ref<Text> txtUpgradeGold;
    Ref<Text> txtUpgradePiece;
    Ref<SceneObject> upgradeMaxTicket;
    Ref<SceneObject> upgradeMaxPiece;

    /// Redraws the panel.
    void SetInfo();

    void ClickUnlockTicket();
    void ClickUnlockPiece();
    void ClickUpgradeTicket();
    void ClickUpgradePiece();
    void ClickTryNow();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

private:
    /// The values are what the analytics know them by.
    enum class Route { Tickets = 1, Pieces = 2 };

    void CheckRequireUnlock();
    void SetIndexPower();
    void ShowOwned();
    void ShowLocked();
    void Unlock(Route route);
    void Upgrade(Route route);
};

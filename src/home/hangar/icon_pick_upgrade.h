// The hangar screen: which ship is selected, its skins and wings, and the effects of an upgrade.
// Its lists hold ship n at index n - 1.
#pragma once

#include <vector>

#include "core/singletons/singleton.h"

class Button;
class ScrollView;
class Text;
class UIUpgradeShip;
class UpgradeWP;

class IconPickUpgrade final : public Singleton<IconPickUpgrade> {
public:
    /// From one ship's button to the next, in canvas units.
    static constexpr float SHIP_SPACING = 150;

    Ref<UIUpgradeShip> uiUpgrade;
    /// Each has an `ImageChange`: 0 unselected, 1 selected.
    std::vector<Ref<Button>> spaceships;
    std::vector<Ref<SceneObject>> groupSpaceships;
    /// Badges: an upgrade can be bought; the ship can be bought and is news; it can be bought.
    std::vector<Ref<SceneObject>> listNotiGun;
    std::vector<Ref<SceneObject>> listNotiNewGun;
    std::vector<Ref<SceneObject>> listNotiUnlock;
    /// Absent for the ships that are never locked.
    std::vector<Ref<UpgradeWP>> unlockButtons;
    std::vector<Ref<UpgradeWP>> upgradeLimit;
    std::vector<Ref<UpgradeWP>> upgradePower;
    /// The skin views of ships 1 to 8.
    std::vector<Ref<SceneObject>> skins;
    std::vector<Ref<SceneObject>> wingSkin;
    Ref<ScrollView> shipList;
    Ref<Button> next;
    Ref<Button> back;
    Ref<Button> tryNow;
    Ref<Button> btnSkin;
    Ref<Button> btnWing;
    Ref<Text> txtCP;
    Ref<Text> txtCombatPower;
    Ref<SceneObject> fxUnlock;
    Ref<SceneObject> fxUpgrade;
    Ref<SceneObject> uiRentGun;
    Ref<Text> txtTimeRent;

    /// The selected ship.
    int index = 1;
    /// While the upgrade effect plays, further upgrades are ignored.
    bool isUpgrade = false;

    /// Whether a skin view is open.
    bool CheckSkinShow() const;
    /// For the back key: closes the open skin view, and answers whether there was one.
    bool CloseSkinView();
    /// Recomputes and shows the combat power.
    void UpdateCP();
    void SetLayoutUpgrade(int indexShip);
    /// Shows the selected ship's unlock or upgrades as the profile and the wallet stand now.
    void ShowOffers();
    void UpdateNextBack();
    void ShowFxUnlock();
    void ShowFxUpgrade();
    Sequence WaitShowFxUnlock();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void AddEvenNextBack();
    void SetUpWings();
    void TakeHandOver();
    void ScrollToAndSelect(int ship);
    void HandClickSpaceship(int ship);
    void Step(int direction);
    void OpenSkinView();
    void ClickWing();
    void ClickTryNow();
    void ShowWing(int wing);
    void CheckNotiUnlock(int ship);
    void CheckNotiUpgrade(int ship);
    void MarkBadgesSeen(int ship);
    Sequence WaitShowFxUpgrade();

    std::vector<int> listWings;
};

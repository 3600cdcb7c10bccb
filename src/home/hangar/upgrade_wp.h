// A hangar button that unlocks a ship or raises its power or limit. It also names the key under
// which the whole game keeps whether a ship is owned.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Text;
struct PurchaseCallBack;
struct ShipStep;
enum class Tone;

class UpgradeWP final : public Component {
public:
    // A step is open once "Level" is greater than its entry.
    /// For ships 4 to 10.
    static constexpr std::array<int, 7> unlockLevel{4, 12, 20, 28, 35, 47, 60};
    // clang-format off
    static constexpr std::array<int, 30> conditionLimit{
         1,  6, 11,    2,  7, 12,    3,  8, 13,    5, 10, 15,   14, 19, 24,
        23, 29, 35,   30, 37, 44,   38, 45, 52,   48, 58, 68,   65, 80, 95};
    static constexpr std::array<int, 100> conditionPower{
         0,  4,  8, 12, 16, 20, 24, 28,  32,  36,
         1,  4,  7, 10, 13, 16, 19, 22,  25,  28,
         2,  5,  8, 11, 14, 17, 20, 23,  26,  29,
         5,  9, 13, 17, 21, 25, 29, 33,  37,  41,
        13, 17, 21, 25, 29, 33, 37, 41,  45,  49,
        22, 27, 32, 37, 42, 47, 52, 57,  62,  67,
        29, 34, 39, 44, 49, 54, 59, 64,  69,  74,
        36, 41, 46, 51, 56, 61, 66, 71,  76,  81,
        49, 54, 59, 64, 69, 74, 79, 84,  89,  94,
        62, 67, 72, 77, 82, 87, 92, 97, 102, 107};
    // clang-format on

    /// The stored key that holds 1 while ship 1 to 10 is owned.
    static std::string GetSpaceShipPrefs(int typeSpaceship);

    int typeSpaceship = 1;
    /// An unlock button's parent is the panel that goes once the ship is owned.
    bool unlock = false;
    bool isLimit = false;
    /// The button's look while its step is open.
    Tone tone{};

    Ref<Image> iconCoin;
    Ref<Text> txtCoin;
    Ref<Text> txtTile;
    Ref<Text> txtPiece;
    std::vector<Ref<Image>> listImgIndex;
    Sprite sprIndexActive;
    Sprite sprIndexInactive;
    /// On an unlock button, the ship's owned panel; on the others, the text that names the level
    /// needed.
    Ref<SceneObject> uiActive;
    /// The text that names the level which a locked ship needs.
    Ref<SceneObject> objUnlock;
    Ref<SceneObject> noticeUpgrade;

    /// Sells the unlock through the store. Such a button needs all of the following.
    bool isInapp = false;
    std::string skuInapp;
    std::string priceDefault;
    std::string priceSale;
    Ref<SceneObject> objSale;
    Ref<Text> txtSale;

    void ClickUpgrade();
    void UnLock();
    void UpgradeWeapon();
    void UpdateTextCoin();
    void UpdateItem();
    void Full();

    void OnFirstFrame() override;

private:
    int Level() const;
    std::optional<ShipStep> NextStep() const;
    bool IsOnSale() const;
    void SetUpUnlock();
    void ShowUnlockPrice();
    void ShowPrice(const ShipStep& step);
    void ShowLocked(const ShipStep& step);
    /// Short of pieces: the button looks shut and its count, in red, still reads.
    void ShowShort(Button& button);
    void FinishPurchase(const PurchaseCallBack& result);
    void BecomeOwned();
    void ReportStep(int price) const;
};

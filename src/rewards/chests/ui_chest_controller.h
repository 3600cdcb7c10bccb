// The chest tab of the spin popup, where chests are bought and opened. An opening pays and reveals
// its slots one by one, and holds the popup open until the player has seen them all.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "rewards/chests/chest_kind.h"

class Animator;
class Button;
class Image;
class Text;

/// One slot of an opening chest.
class UIItemChest final : public Component {
public:
    Ref<Image> imgBorder;
    Ref<Image> imgItem;
    Ref<Text> txtNumber;
    /// What shows while the slot is closed, and what bursts out when it opens.
    Ref<SceneObject> anim;
    Ref<SceneObject> opened;
    Sprite sprDefault;
    Sprite sprSpecial;

    void SetInfo(Sprite sprItem, bool isPiece);
    void SetDefault();
};

class UIChestController final : public Component {
public:
    /// The widgets of one kind of chest.
    struct Shelf {
        Ref<Button> btnOpen;
        Ref<Text> txtQuantity;
        /// Shown, with its parent, during the cooldown.
        Ref<Text> txtTime;
        Ref<SceneObject> about;
        Ref<SceneObject> dialogItem;
        /// The dialog's chest, shut and open.
        Ref<SceneObject> shut;
        Ref<SceneObject> burst;
        std::vector<Ref<UIItemChest>> listItem;
    };

    /// Fills the tab. Its dialogs go into `overlay`, which covers the screen.
    static UIChestController& Build(SceneObject& tab, SceneObject& overlay);

    /// By `TypeChest`.
    std::array<Shelf, 2> shelves;
    Ref<Button> btnCloseItem;
    Ref<Text> txtPiece;
    Ref<Animator> animPiece;

    void ClickOpenNormal() { Open(TypeChest::NormalChest); }
    void ClickOpenEpic() { Open(TypeChest::EpicChest); }
    void ClickBuyNormal() { Buy(TypeChest::NormalChest); }
    void ClickBuyEpic() { Buy(TypeChest::EpicChest); }
    void OpenAboutNormal() { ShowAbout(TypeChest::NormalChest, true); }
    void OpenAboutEpic() { ShowAbout(TypeChest::EpicChest, true); }
    void CloseAboutNormal() { ShowAbout(TypeChest::NormalChest, false); }
    void CloseAboutEpic() { ShowAbout(TypeChest::EpicChest, false); }
    /// Does nothing until the last slot has been revealed.
    void ClickClose();
    /// Hides the odds of either chest, as the back key does.
    void CloseAbouts();

    /// Draws the prize of slot 1 to 5.
    static Reward RandomSlotChest(int slot);

    void OnEnable() override;
    void OnFrame() override { CheckStateOpen(); }

private:
    Shelf& ShelfOf(TypeChest type) { return shelves[static_cast<int>(type)]; }
    void CheckStateOpen();
    void Open(TypeChest type);
    void Buy(TypeChest type);
    void ShowAbout(TypeChest type, bool isShown);
    Sequence WaitShowItem(TypeChest type, std::vector<Reward> prizes);
    Sequence ShowAnimGetPiece();

    bool isClose = false;
};

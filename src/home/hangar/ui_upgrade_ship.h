// Hosts the hangar's two tabs, of ships and of mini ships, and the panels inside them. Its indexes
// are a ship's or mini ship's number less one.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Button;
class Image;
class Text;
class UIMiniShip;

class UIUpgradeShip final : public Component {
public:
    static constexpr std::array<std::string_view, 7> listNameMini{
        "Alien Mercenacy", "Bot ERA-7", "Rush Fighter", "Death Light",
        "Thunder Spirit",  "NEO Frost", "Titan Wings"};

    /// Absent outside the hangar.
    static inline Ref<UIUpgradeShip> instance;

    /// Lights the first `count` of a row of stars.
    static void LightStars(std::span<const Ref<Image>> stars, int count);

    /// Siblings, whose parent makes way for the skin panel.
    Ref<Button> tabMainShip;
    Ref<Button> tabMiniShip;
    Ref<SceneObject> uiMain;
    Ref<SceneObject> uiMini;
    Ref<Button> btnInfoCP;

    /// The part of `uiMain` that the skin panel replaces.
    Ref<SceneObject> groupMain;
    Ref<SceneObject> uiMainUnlocked;
    /// Absent for the ships that are never locked.
    std::vector<Ref<SceneObject>> listMainLock;
    std::vector<Ref<SceneObject>> listMainUnlock;
    Ref<Text> txtPieceLock;
    Ref<Text> txtPieceUnlock;
    std::vector<Ref<Image>> starMain;
    Ref<SceneObject> uiMainSkin;
    std::vector<Ref<SceneObject>> mainSkin;

    Ref<UIMiniShip> uiMiniShip;
    Ref<Text> txtNameMini;
    Ref<Button> btnBack;
    Ref<Button> btnNext;
    std::vector<Ref<SceneObject>> listMiniShip;
    /// Each has an `ImageChange`: 0 unselected, 1 selected.
    std::vector<Ref<Button>> btnMiniShip;
    int currentIndexMini = 0;

    void ShowMainUnlock(int indexShip);
    void ShowMainLock(int indexShip);
    void HideAllMain();
    void ShowUiMainSkin(int indexShip);
    /// Closes the skin panel and shows the ship again.
    void HideUiMainSkin();
    /// Takes the ship's number.
    void UpdateStar(int index);
    void ShowPieces();

    void ClickTabMain();
    void ClickTabMini();
    void ClickSelectMini(int indexShip);
    void ClickNext();
    void ClickBack();
    void ClickInfoCP();
    void CheckBackNext();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowTab(bool mini);
};

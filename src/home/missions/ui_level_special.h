// The popup before a special mission: the ship or skins that it needs, its reward and the boosters.
#pragma once

#include <array>

#include "home/boosters/loadout_popup.h"
#include "home/missions/mission.h"

class BoosterRack;
class Button;
class Image;
class Text;

class UILevelSpecial final : public LoadoutPopup<UILevelSpecial> {
public:
    Ref<BoosterRack> rack;
    Ref<Button> btnStart;
    Ref<Button> btnClose;
    /// To the skin mission, and back to the ship mission.
    Ref<Button> btnNextQuest;
    Ref<Button> btnBackQuest;
    Ref<Text> txtTitle;
    Ref<SceneObject> shipQuest;
    Ref<SceneObject> skinQuest;
    Ref<Image> imgShip;
    std::array<Ref<Image>, 3> imgSkins;
    /// While it shows, the mission cannot start.
    Ref<SceneObject> disableShip;
    Ref<Image> iconItem;
    Ref<Text> txtItem;

    void Show(int level);

    void OnFirstFrame() override;

protected:
    void OnHideStarted() override { Mission::RestoreWornSkins(); }

private:
    void CheckSkinShip();
    void ShowMission(bool withSkin);
    bool WearBestSkin() const;
    void ClickStart();

    Mission mission;
};

// The result of a special mission, shown on the battle screen. It pays the reward for a win.
#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Text;
struct Mission;

class UIEndSpecialMode final : public Component {
public:
    /// Adds the dialog to a canvas, switched off.
    static UIEndSpecialMode& Build(SceneObject& canvas);

    Ref<Text> txtTitle;
    Ref<Text> txtMission;
    Ref<Text> txtTime;
    Ref<Text> txtAward;
    Ref<Image> imgAward;
    Ref<Image> imgShip;
    /// For a win and for a loss.
    Ref<SceneObject> lightStar;
    Ref<SceneObject> lightDead;
    Ref<Button> btnHome;
    Ref<Button> btnNext;
    Ref<Button> btnReplay;

    void ClickHome();
    void ClickNext();
    void ClickReplay();

    void OnFirstFrame() override;

private:
    void ShowWin(const Mission& mission);
    void ShowLoss(const Mission& mission);
};

// A mode chooser and a difficulty panel made of buttons that stand in the world. The level map and
// the booster popup do their work, so no scene that players see has them.
#pragma once

#include "engine/scene/component.h"

class EventClickButton;
class Text;

class ChoselevelManager final : public Component {
public:
    /// 0 is the campaign, 1 endless, anything else the bosses.
    static inline int indexBeginShow = 0;

    Ref<SceneObject> groupCampaign;
    Ref<SceneObject> groupEndless;
    Ref<SceneObject> groupBoss;
    /// The tabs each have an `ImageChange`: 0 unselected, 1 selected.
    Ref<EventClickButton> btnCampaign;
    Ref<EventClickButton> btnEndless;
    Ref<EventClickButton> btnBoss;
    Ref<EventClickButton> startEndless;

    void HandleEventManagerOnClickCampaign();
    void HandleEventManagerOnClickEndless();
    void HandleEventManagerOnClickBoss();
    void HandleEventManagerOnClickOffline();

    void OnFirstFrame() override;

private:
    Sequence ActiveClick();
    void ShowGroup(const SceneObject& shown);
};

/// Its object has an `ImageChange` with a picture for each difficulty.
class ConfigDifficulCampaign final : public Component {
public:
    Ref<EventClickButton> next;
    Ref<EventClickButton> back;
    Ref<EventClickButton> startGame;
    Ref<Text> awardGold;
    Ref<Text> starRequire;

    void UpdateUI();
    void ClickNext();
    void ClickBack();
    void ClickStartGame();

    void OnEnable() override;
    void OnFirstFrame() override;

private:
    int index = 0;
    int coutStar = 0;
};

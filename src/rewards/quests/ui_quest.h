// The quest screen, with its tabs of daily tasks and achievements and their notice dots.
#pragma once

#include "engine/scene/component.h"

class Button;

class UIQuest final : public Component {
public:
    static inline Ref<UIQuest> instance;

    Ref<Button> btnDailyTask;
    Ref<Button> btnAchievement;
    Ref<SceneObject> panelDailyTask;
    Ref<SceneObject> panelAchievement;
    Ref<SceneObject> notiDailyQuest;
    Ref<SceneObject> notiAchievement;

    void ClickDailyTask();
    void ClickAchievement();
    void ShowTab(bool isAchievementTab);
    void CheckNotiAchievement();
    void CheckNotiDailyQuest();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
};

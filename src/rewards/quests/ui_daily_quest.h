// The daily quest panel and its rows. With no daily quest on offer it lists nothing and pays
// nothing, and no screen shows it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "rewards/quests/daily_quest.h"

class Animator;
class Button;
class Image;
class Text;

class QuestItem : public Component {
public:
    Ref<Text> txtNameQuest;
    Ref<Button> btnClaim;
    Ref<Text> txtClaim;
    Ref<Image> imgProgress;
    Ref<Animator> animClaim;
};

class QuestManager : public Component {};

class UIDailyQuest : public Component {
public:
    static inline Ref<UIDailyQuest> instance;

    std::vector<Ref<QuestItem>> listQuest;
    std::vector<DailyQuest> dailyQuest;

    void LoadDataToUI();
    void ClickClaimItemQuest(int index);
    void GoToScene(int scene);
    void ClickClaimDailyQuest(int step);
    void CheckComplete();
    float GetProgressByQuest(int indexTypeQuest) const;
    bool checkPackageAppIsPresent(std::string_view package) const;
    int CountQuestDone() const;

    void OnCreate() override;
};

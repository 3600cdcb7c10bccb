// The popup before a battle, in which the player picks boosters and a start ship and then sets off.
#pragma once

#include <array>

#include "engine/platform/date_time.h"
#include "home/boosters/booster_rack.h"
#include "home/boosters/loadout_popup.h"

class Image;

class UICustomItem final : public LoadoutPopup<UICustomItem> {
public:
    Ref<BoosterRack> rack;
    Ref<Button> btnSpaceship;
    Ref<Image> imgSpaceship;
    /// By `RecommentItem`; switched on to draw the eye.
    std::array<Ref<SceneObject>, 6> animatorItem;
    Ref<Button> btnClose;
    Ref<Button> btnStart;

    Ref<Text> txtLevelCampaign;
    Ref<SceneObject> botContentCampaign;
    /// Brings its own title.
    Ref<SceneObject> botContentEndless;
    Ref<Button> btnBack;
    Ref<Button> btnNext;
    Ref<Text> txtMode;
    Ref<Text> txtGoldAward;
    Ref<Text> txtGoldAwardBonus;
    Ref<SceneObject> starRequire;
    Ref<Text> txtRequire;

    /// The weekly quest's box, which holds the two below.
    Ref<SceneObject> arrowQuest;
    Ref<SceneObject> questEnable;
    Ref<SceneObject> questDisable;
    Ref<Text> txtTimeNextQuest;

    /// For the campaign, set `GameManager::levelScene` first.
    void Show(bool isEndless);
    /// A finished video's booster: 2 power-up, 3 super, 4 life, 5 bomb, 6 shield.
    void WatchSuccess(int num);
    /// `shipIndex` is a value of `ItemManager::startShip`.
    void ChangeImageSpaceship(int shipIndex, bool isChoose);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void WireButtons();
    void AutoRecommentItem();
    void CheckRecommentItem();
    void NoteUsed(RecommentItem item);
    void ClickSpaceShip();
    void ChangeMode(int step);
    void UpdateUI();
    void UpdateTime();
    void ClickStart();
    void PlayCampaign();
    void PlayEndless();
    void StartEndlessRun(bool resume);

    bool endless = false;
    /// The chosen difficulty, 0 to 2.
    int index = 0;
    int coutStar = 0;
    DateTime timeWaittingQuest;
    bool isCountTime = false;
};

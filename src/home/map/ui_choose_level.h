// The screen from which battles are chosen: the campaign map, the endless tab and the boss tab. It
// also counts down the weekly quest, and offers a saved game after a reinstall.
#pragma once

#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

class Button;
class LevelItem;
class ScrollView;
class Text;
struct SyncData;

class UIChooseLevel final : public Component {
public:
    static inline Ref<UIChooseLevel> instance;

    /// The level to play next, held to the campaign's range.
    static int NextLevel();

    Ref<Button> btnCampaign;
    Ref<Button> btnEndless;
    Ref<Button> btnBoss;
    /// Locked, with its level, until the campaign opens it.
    Ref<Button> btnTournament;
    Ref<SceneObject> groupCampaign;
    Ref<SceneObject> groupEndless;
    Ref<SceneObject> groupBoss;
    Ref<Button> btnPlayEndless;
    /// Level n is at n - 1.
    std::vector<Ref<LevelItem>> listLevel;
    Ref<ScrollView> scrollRect;
    std::vector<std::string> listNameBoss;

    Ref<SceneObject> questObject;
    /// Shown while the next quest is not yet open.
    Ref<SceneObject> questDisable;
    Ref<SceneObject> rewardQuest;
    Ref<Text> txtTimeQuest;

    void ClickCampaign();
    void ClickEndless();
    void ClickBoss();
    void ClickPlayEndless();
    void ClickHelpEndless();
    void ClickTournament();
    void ClickLogin();
    void OnCheckSyncCallback(const SyncData* data, bool success,
                             std::function<void(bool)> callback);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowTab(const Button& tab);
    void ListenerMethod();
    void PlaceMap();
    void JumpTo(int node);
    void GlideTo(int node, float seconds);
    void FollowRedirect();
    Sequence WaitShowNextLv();
    void UpdateTime();
    void ShowQuestCountdown();
    void RestartWithRestoredGame();

    DateTime timeWaittingQuest;
    TimeSpan countWaitting;
};

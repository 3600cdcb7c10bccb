// Counts the gold that each kind of battle has paid today, toward the daily task's chests. Days go
// by the device's calendar. A scene that shows the tasks places one, to notice a new day.
#pragma once

#include "engine/scene/component.h"

class DailyTaskManager : public Component {
public:
    /// The most that one kind of battle counts in a day, and the step from one chest to the next.
    static constexpr int GOLD_PER_TASK = 1000;
    static constexpr int TASK_COUNT = 4;

    static inline int goldCampaign = 0;
    static inline int goldEndless = 0;
    static inline int goldBoss = 0;
    static inline int goldPVP = 0;
    /// Chests claimed today.
    static inline int coutMake = 0;

    static void UpdateData(int gCampaign, int gEndless, int gBoss, int gPVP);
    /// Starts a new task day if one has begun, and loads the counters.
    static void StartCheck();
    static void UpdateValue();
    static int GetAllGoldMake();
    /// Whether a chest is waiting to be claimed.
    static bool GetNotifiCation();

    void OnFirstFrame() override { StartCheck(); }

private:
    static void StartNew();
};

/// The dot that says a task chest can be claimed.
class DailyTaskController final : public Component {
public:
    Ref<SceneObject> notification;

    void OnFirstFrame() override;
};

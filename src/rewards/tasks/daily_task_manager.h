// Counts the gold that each kind of battle has paid today, toward the daily task's chests.
#pragma once

#include "engine/scene/component.h"

class DailyTaskManager : public Component {
public:
    static void UpdateData(int gCampaign, int gEndless, int gBoss, int gPVP);
    /// Whether a chest is waiting to be claimed.
    static bool GetNotifiCation();
};

// Keeps the lifetime counters that achievements measure. Whoever raises one calls `UpdateData`,
// which saves them all, and the campaign progress with them.
#pragma once

#include "core/singletons/singleton.h"

class AchivermentManager final : public Singleton<AchivermentManager> {
public:
    /// Saved as "Level", plus one: whoever writes that key must update this too.
    static inline int levelPassCampaignMode = 0;
    static inline int timesVictoryCampaign = 0;
    static inline int timesPlayEndless = 0;
    static inline int timesPlayPVP = 0;
    static inline int timesKillboss = 0;
    static inline int maxStagePassEndless = 0;
    static inline int timesPassWaveCampaign = 0;
    static inline int coutChickenKill = 0;
    static inline int coutBoosterUse = 0;
    static inline int timesUpgradeSpaceship = 0;
    static inline int timesRollLuckySpin = 0;
    static inline int totalStarCampain = 0;
    static inline int levelComplete3Star = 0;
    static inline int timeJoinTournament = 0;
    static inline int timeJoinEvent = 0;
    static inline int timeWinPVPConsecutive = 0;
    static inline int ownSkinSpaceship = 0;
    static inline int ownDrone = 0;
    static inline int collectQuestItem = 0;
    static inline int playWorldBoss = 0;
    static inline int getFBFriend = 0;
    static inline int getPVPRankLevel = 0;

    static void UpdateData();
    /// Reloads the counters and the achievement definitions.
    void LoadData();

    // These recount from the profile.
    static void UpdateCampaignStar();
    static void UpdateOwnSkin();
    static void UpdateOwnDrone();
};

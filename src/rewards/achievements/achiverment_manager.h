// Keeps the lifetime counters that achievements measure. Whoever raises one calls `UpdateData`,
// which saves them all, and the campaign progress with them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/singletons/singleton.h"

class AchivermentManager final : public Singleton<AchivermentManager> {
public:
    static constexpr int ACHIEVEMENT_COUNT = 25;
    static constexpr int TIER_COUNT = 6;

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
    /// For a booster used in battle: counts it, saves, and tells the daily quests.
    static void CountBoosterUse();
    /// Reloads the counters and the achievement definitions.
    void LoadData();

    // These recount from the profile.
    static void UpdateCampaignStar();
    static void CheckLevelPVPRank();
    static void UpdateOwnSkin();
    static void UpdateOwnDrone();
    /// The number of skins owned for a ship.
    static int CheckSkinShip(int typeShip);

    /// The progress of each achievement, freshly counted. An entry of -d marks one that asks for a
    /// boss to be beaten at difficulty d.
    static std::array<int, ACHIEVEMENT_COUNT> DataPerform();
    static bool IsReached(int progress, int target);
    /// 0 to `TIER_COUNT`.
    static int TiersClaimed(int achievement);
    bool HasClaimable() const;

    // One entry for each tier of each achievement: its text key, its crystals, its achievement's
    // stored key and its target.
    const std::vector<std::string>& GetContent() const { return listContent; }
    const std::vector<int>& GetGoldSuccess() const { return goldMake; }
    const std::vector<std::string>& GetIds() const { return idsAchivement; }
    const std::vector<int>& GetNumMax() const { return checkNum; }

    void OnFirstFrame() override;

private:
    void LoadDefinitions();

    std::vector<std::string> listContent;
    std::vector<int> goldMake;
    std::vector<std::string> idsAchivement;
    std::vector<int> checkNum;
};

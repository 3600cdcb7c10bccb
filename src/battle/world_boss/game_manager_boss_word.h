// The world boss's lobby: the boss's health, the player's turns and the reward tiers. The boss
// comes from `GAMESTATE::bossWorld`; until something fills that in, it shows as defeated.
#pragma once

#include <array>

#include "engine/platform/date_time.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Text;

class GameManagerBossWord : public Component {
public:
    enum class Prize { Gold, Crystal, NormalChest, EpicChest };

    struct Tier {
        /// The total damage that unlocks it.
        int targetReward;
        Prize prize;
        int valueReward;
    };

    static constexpr int TIER_COUNT = 10;
    static constexpr std::array<Tier, TIER_COUNT> TIERS{{
        {4000, Prize::Gold, 1000},
        {10000, Prize::Gold, 2000},
        {20000, Prize::Gold, 3000},
        {30000, Prize::Gold, 5000},
        {50000, Prize::NormalChest, 1},
        {80000, Prize::Crystal, 1},
        {120000, Prize::NormalChest, 2},
        {170000, Prize::Crystal, 2},
        {250000, Prize::EpicChest, 1},
        {400000, Prize::EpicChest, 2},
    }};

    static inline Ref<GameManagerBossWord> instance;

    // The boss.
    Ref<Text> txtNameBoss;
    Ref<SceneObject> boss1;
    Ref<SceneObject> boss2;
    Ref<SceneObject> effectBoss;
    Ref<Text> txtHpBoss;
    Ref<Image> frameHpBoss;
    Ref<SceneObject> txtDefeat;
    Ref<SceneObject> comingSoon;
    Ref<Text> txtUserActive;
    Ref<Text> txtTotalScore;
    Ref<Text> txtTotalScore1;
    Ref<Button> leaderBoard;

    // The next tier.
    Ref<Button> claim;
    Ref<Image> reward;
    Ref<Text> txtValueAward;
    Ref<Text> txtCurentTarget;
    Ref<Text> txtNextTarget;
    Ref<Image> frameReward;
    /// The list of tiers, which the back key closes.
    Ref<SceneObject> listReward;
    std::array<Ref<Image>, TIER_COUNT> listTargetAward;
    std::array<Sprite, TIER_COUNT> listAvatarReward;
    /// The looks of the next tier's line in the list, and of the others.
    Sprite openImage;
    Sprite closeImage;

    // The turns.
    Ref<SceneObject> play;
    Ref<SceneObject> countTime;
    Ref<Text> Time;
    Ref<Button> playNow;
    Ref<Text> txtPricePlayNow;
    Ref<SceneObject> btnFreeTurn;
    Ref<Text> totalTurn;

    // TODO(social): clear it once the leaderboard's rows have arrived.
    /// The leaderboard opens only while this is false.
    bool showLeaderBoard = true;

    void PlayBossWorld();
    /// For gold, at a price that falls as the next free turn nears.
    void PlayNow();
    /// Once for each profile.
    void FreeTurnByVideo();
    void ClaimReward();
    void OpenListReward();
    void CloseListReward();
    void ShowLeadBoard();

    void OnCreate() override;
    void OnFrame() override;

private:
    void ShowBoss();
    void HandeleUserActive();
    void HandleFrameHpBoss();
    void HandleBossDie();
    void CheckReward();

    void RunTurnClock();
    void CheckOneTime();
    void CheckCountTime();
    void AddTurns(int turns);
    int PriceToPlayNow() const;
    Sequence DoneVideo();

    /// When the next free turn comes, and how long that is from now.
    DateTime intervalTime;
    TimeSpan timeRemaning;
};

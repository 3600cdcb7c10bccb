// Runs one battle of any mode, from its start through deaths and revives to its result. The menus
// hand a battle its level and difficulty in the static fields, which outlive every scene.
#pragma once

#include "battle/flow/hostile_sounds.h"
#include "core/scenes/game_play_mode.h"
#include "engine/scene/ref.h"
#include "engine/scene/sequence.h"
#include "pvp/protocol/pvp_callbacks.h"

enum class CollectGold;
enum class EventFireState;
class GroupLife;
class SceneObject;
class TimeController;
class UIGameplay;

class GameManager : public PvPGameMonoBehaviour {
public:
    /// Pausing is time scale 0, not a state: `Pause`, `DontLoadMulti` and `Die` are never set.
    enum class State {
        GameOver,
        Playing,
        StartGame,
        Pause,
        WaitWin,
        Win,
        WinMulti,
        LoseMulti,
        DontLoadMulti,
        Die,
        Lose4PvP,
        Win4Pvp,
    };

    /// Every fourth campaign level ends with a boss, whose number is the level's quotient.
    static constexpr int LEVELS_PER_BOSS = 4;
    static constexpr bool IsBossLevel(int level) { return level % LEVELS_PER_BOSS == 0; }

    /// Absent outside a battle.
    static Ref<GameManager> Instance() { return current; }

    static inline State state = State::Playing;
    /// The campaign, boss, event or mission level; 0 in a campaign scene is the ship trial.
    static inline int levelScene = 1;
    /// 1 to 3.
    static inline int difficultLevelBoss = 1;
    /// A `LevelCaimpaign`, kept as the number that the formulas use.
    static inline int difficultLevelCampaign = 0;
    static inline bool relifeInlevel = false;
    /// Deaths counted against the revive limit.
    static inline int countSave = 0;
    /// Seconds since the result was shown.
    static inline float timeGameOver = 0;
    /// The result's gold (or event coins), and the boss's part of it.
    static inline int goldMake = 0;
    static inline int goldBossMake = 0;

    // The kind of battle, set by the scene.
    bool isCampaign = false;
    /// Tournaments too.
    bool endless = false;
    bool bossCampaign = false;
    bool isEvent = false;
    bool isTournament = false;
    bool isBossWorld = false;
    /// Only keeps quest items from dropping; the mode goes by `isBossWorld`.
    bool bossWorld = false;
    bool multiPlayer = false;
    bool fourPvP = false;

    Ref<UIGameplay> uiGameplayController;
    Ref<GroupLife> groupLife;
    Ref<TimeController> timeController;
    /// The tutorial's pointer.
    Ref<SceneObject> hand;
    Ref<SceneObject> fxSpecialMode;
    Ref<SceneObject> fxSpecialSkin;
    /// The two world bosses.
    Ref<SceneObject> boss1;
    Ref<SceneObject> boss2;
    /// The ship, found on the first frame.
    Ref<SceneObject> player;

    /// The current death or result has been handled.
    bool checkDelay = false;
    /// The result has been shown.
    bool checkGameOver = false;
    bool isWinEndless = false;
    bool isWinSpecialMode = false;
    bool firstWinLevelBoss = false;
    bool endEvent = false;
    bool showEndTournament = false;
    int endlessLife = 0;
    /// The number of the campaign boss that caused the last revive offer, else 0.
    int dieByBossCampaign = 0;
    /// The roll, 0 to 99, for the next crystal drop.
    int percentDrop = 0;
    /// The weapon type chosen before the battle; 0 for none.
    int startShip = 0;
    /// The ship's phase: 0 before its first frame, 2 in play, 3 to 5 on its way out after a win.
    int countMove = 0;
    /// The mini ship in each slot, from 1; 0 when the slot is free.
    int miniLeft = 0;
    int miniRight = 0;
    /// The slot to replace next when neither holds a weaker mini ship: 0 left, 1 right.
    int replaceTurn = 0;
    /// Held down behind the revive offer and the results, while the boss goes on.
    HostileSounds hostileSounds;

    GamePlayMode GetGameMode() const;
    /// 1 when there is no ship.
    int GetLevelBullPlayer() const;
    void InitSpawn();
    void LoadLevel();
    void CheckAvaiableMini();
    void HideHand();

    // The endless run.
    /// Before its scene loads: with `resume` the saved run goes on, otherwise a new one starts.
    static void PrepareEndlessRun(bool resume);
    void UpdateSaveEndlessState();
    void SaveEndless();
    void SaveLife();
    void LoseLife();

    // Deaths and results.
    void GameOver();
    void Relife();
    void Win();
    void ShowWin();
    void ShowLose();
    void ShowEndLess();
    void ShowEndLessStageWin();
    void OutOfTime();
    void ShowOutOfTime();

    // Rewards.
    void RewardGold(bool secondTime);
    void RewardGoldEndless();
    /// Once for each boss killed; may grant one crystal.
    void DropCrystal();
    bool CheckDropCrystal();

    // A match's result, decided by the match flow. The first one reported stands.
    void ShowWinMulti();
    void ShowLoseMulti();
    void ShowWin4Multi();
    void ShowLose4Multi();

    // Only a match has a use for these.
    virtual void RegisterGoChat() {}
    virtual void RegisterReplay() {}
    virtual void SendShortChat(int /*chatCode*/) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static bool IsTrial() { return levelScene == 0; }
    static int CurrentWave();
    static int AnnouncedBoss();
    /// For the pieces of the interface that only some modes have.
    static void Show(const Ref<SceneObject>& piece);
    static bool IsShowing(const Ref<SceneObject>& piece);

    void MarkFirstPlay() const;
    void LoadSpecialLevel();
    void LoadBossLevel();
    void LoadEventLevel();
    void LoadBossWorld();
    void LoadCampainLevel();
    void BeginEndlessRun();
    Sequence LoadEndlessLevel(float delay);
    void ShowLives() const;
    void AwaitWin();

    int RevivesAllowed() const;
    void HidePauseButton() const;
    void WinCampaignLevel();
    void RecordFirstClear();
    void RecordReplay();
    void LoseCampaignLevel();
    void WinEventLevel();
    Sequence EndTrial();
    static void ShowGold(int goldUp, CollectGold reason);

    void ShowMatchResult();
    Sequence ShowVictoryPVP2Player(float delay);
    Sequence ShowDefeatPVP2Player(float delay);
    Sequence ShowVictoryPVP4Player(float delay);
    Sequence ShowDefeatPvP4Player(float delay);
    void CountMatch(bool won, int players);
    void SendEndGameTournament();
    void OnTournamentEvent(EventFireState event);
    void ShowEndNotice(const std::string& text);

    static inline Ref<GameManager> current;

    /// Time spent in `WaitWin`.
    float sec = 0;
    /// A resumed run has its wave, ship and items back, so saving it again loses nothing.
    bool endlessRunStarted = false;
};

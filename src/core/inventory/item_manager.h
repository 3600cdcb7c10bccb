// The keeper of the player's inventory and progress. It brings the profile up to date on its first
// frame, mirrors the values that battles read all the time, and counts down the free spin and the
// next cloud save. Whatever touches only the store or the mirrors is static.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/inventory/run_state.h"
#include "core/singletons/singleton.h"
#include "engine/platform/date_time.h"

class ItemManager : public Singleton<ItemManager>,
                    public BattleHandOver,
                    public MatchHandOver,
                    public MenuState {
public:
    static constexpr int CLOUD_SAVE_SECONDS = 1800;
    static constexpr int timeResetWeek = 7 * 24 * 60 * 60;
    /// Seconds to wait before weekly quest n, at element n - 1.
    static constexpr std::array<int, 12> timeCooldownQuest{0,    600,  1200, 1800, 3000,  4200,
                                                           5400, 6600, 7800, 9000, 10200, 11400};

    int secFreeSpin = 0;
    int secSaveData = CLOUD_SAVE_SECONDS;
    /// How many campaign levels `Cheat` marks as passed.
    int testLevel = 99;
    /// The level data of the tournament's configuration.
    std::vector<std::uint8_t> levelsData = std::vector<std::uint8_t>(18);

    static inline int numPower = 0;
    static inline int numSuper = 0;
    static inline int numLife = 0;
    static inline int numBoom = 0;
    static inline int numShield = 0;

    // The skin that each ship wears in this run; 0 is the plain hull.
    static inline int indexSkinSpaceship1 = 0;
    static inline int indexSkinSpaceship2 = 0;
    static inline int indexSkinSpaceship3 = 0;
    static inline int indexSkinSpaceship4 = 0;
    static inline int indexSkinSpaceship5 = 0;
    static inline int indexSkinSpaceship6 = 0;
    static inline int indexSkinSpaceship7 = 0;
    static inline int indexSkinSpaceship8 = 0;

    static inline int lvBoss = 0;
    static inline int lvBossSee = 0;
    static inline int vip = 0;
    static inline int combatPower = 0;
    static inline int wlPercent = 0;
    /// The player's league when the run began, 1 to 6.
    static inline int tournamentLeague = 1;
    static inline CPRange activeTourCP = CPRange::Range_1;

    /// Despite the name, true is touch control: the ship sits under the finger.
    static inline bool isDrag = false;
    static inline bool isBottom = false;
    static inline bool pausAudioListener = false;

    static inline DateTime timeRemainQuest;
    static inline TimeSpan countDownWeekyQuest;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Reloads every mirror from the store, as after a restore.
    void UpdateData();
    /// Fills the profile with ships, skins and money, for developers.
    void Cheat() const;

    static void UpdateCP();
    /// Moves the boss progress up to the campaign level and reloads its mirrors.
    static void UpdateValueBoss();
    static void CheckVipForUpdateOnly();
    /// Also makes the rewards of the levels reached claimable, looking at `lenghtVip` levels.
    static void SetVip(int nVip, int lenghtVip);

    static void UpdateValue();
    static void ChangeDrag();
    static void ChangePositionDrag();

    static void UpdateWLPercent(int players);
    static int GetWLPercent(int players);
    static int GetWL(bool isWin);

    /// The skin mirrors by ship number. Ships 9 and 10 are always plain.
    static int GetWornSkin(int ship);
    /// Changes the mirror alone, not the stored choice.
    static void SetWornSkin(int ship, int skin);
    static void DisableSkinSuperLeague();
    static void EnableSkinSuperLeague();

    // With `get` the mirror is loaded from the store; without, it is stored.
    static void UpdateNumPower(bool get);
    static void UpdateNumSuper(bool get);
    static void UpdateNumLife(bool get);
    static void UpdateNumBoom(bool get);
    static void UpdateNumShield(bool get);

    static int GetNormalChest();
    static int GetEpicChest();
    static void AddNormalChest(int value);
    static void AddEpicChest(int value);
    static void AddNormalChest(int value, CollectChest collectChest);
    static void AddEpicChest(int value, CollectChest collectChest);
    static int GetPiece();
    static void AddPiece(int value);
    static int GetTicketMiniship();
    /// Adds; a negative value spends.
    static void SetTicketMiniship(int value);
    static void AddNumSpaceShip(int typeSpaceShip, int value);

    static int GetSuperWing(int indexWing);
    static void SetSuperWing(int indexWing, int value);
    /// The number of wings owned.
    static int GetMaxWing();
    static int GetSuperWingUsing();
    static void SetSuperWingUsing(int value);

    static int GetMiniShip(int miniShip);
    static void SetMiniShip(int miniShip);
    static int CountOwnedMiniShips();
    static int GetPowerMiniShip(int miniShip);
    /// Adds one level.
    static void SetPowerMiniShip(int miniShip);

    /// 0 once the player has dismissed that ship's upgrade notice.
    static int GetButtonHaveNotice(int typeShip);
    static void SetButtonHaveNotice(int typeShip, int index);
    static void CheckButtonHaveNotice(int typeShip, bool isAction);
    static int GetSeenNewShip(int typeShip);
    static void SetSeenNewShip(int typeShip);

    static int GetPassLevelSpecial(int level);
    static void SetPassLevelSpecial(int level);
    static int GetPassSkinSpecial(int level);
    static void SetPassSkinSpecial(int level);
    /// A star for each mission passed, with its ship and with its skin.
    static int SpecialMissionStars();

    /// Starts a new week of quests when the present one is over.
    static void UpdateTimeWeekyQuest();
    static int GetCurrentWeekyQuest();
    /// Back to quest 1, or on to the next, stopping at 12.
    static void SetCurrentWeekyQuest(bool isReset);
    static int GetCurrentWeek();
    /// Back to week 1, or on to the next, stopping at 10.
    static void SetCurrentWeek(bool reset);
    static int GetItemWeekyQuest();
    /// Adds, except that 0 clears the count.
    static void SetItemWeekyQuest(int value);
    static int GetWaittingQuest();
    static void SetWaitingQuest(int value);

    static int GetCurrentStartPack();
    /// Moves on to the next pack.
    static void SetCurrentStartPack();
    static int GetShowStartPack();
    /// Counts a showing; the fifth moves on to the next pack.
    static void SetShowStartPack();
    static int GetTimeReceiveCrystal();
    static void SetTimeReceiveCrystal(int value);
    static int GetDayPlayed();
    /// Stores the count as it is.
    static void SetDayPlayed();
    static int GetDaySaleItem(int day);
    static void SetDaySaleItem(int day, int value);
    static int GetCountShowSub(int type);
    static void SetCountShowSub(int type, int value);

    // Each of the three setters adds one.
    static int GetCountVideoReward();
    static void SetCountVideoReward();
    static int GetCountClickVideoReward();
    static void SetCountClickVideoReward();
    static int GetOpenVideoReward();
    static void SetOpenVideoReward();

    static int GetRewardPVPRank(int levelRank);
    static void SetRewardPVPRank(int levelRank);
    static int GetArenaWin();
    static void SetArenaWin(int value);
    static int GetArenaRemainHeart();
    static void SetArenaRemainHeart(int value);

    // `StoredCode` and `StoredDate` for a key that is only known at run time.
    static int ReadCode(std::string_view key);
    static void WriteCode(int value, std::string_view key);
    static DateTime ReadTimestamp(std::string_view key, DateTime defaultValue);
    static void WriteTimestamp(std::string_view key, DateTime time);

    // Milliseconds since 1970.
    static DateTime ConvertTimestampToUTCtime(std::int64_t timestamp);
    static std::int64_t ConvertUTCtimeToTimestamp(DateTime UTCtime);

private:
    void CountSecond();

    /// What is left of the present second.
    float sec = 1;
};

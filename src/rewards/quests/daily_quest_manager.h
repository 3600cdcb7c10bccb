// The one place to which the whole game reports progress toward daily quests. No daily quest is on
// offer, so a report changes nothing. It also keeps the flags that send the player to a given place
// on the next screen.
#pragma once

#include "engine/scene/component.h"
#include "rewards/quests/daily_quest.h"

class DailyQuestManager : public Component {
public:
    static inline Ref<DailyQuestManager> instance;

    // The screen that finds its flag set opens that place and clears the flag.
    static inline bool isGoSpin = false;
    static inline bool isGoBoss = false;
    static inline bool isGoEndless = false;
    static inline bool isGoInvite = false;
    static inline bool isGoVideo = false;
    static inline bool isGoChest = false;
    static inline bool isGoMiniship = false;
    static inline bool isGoChat = false;
    static inline bool isGoBossWorld = false;

    /// Matches won in a row.
    static inline int countPVPWin = 0;

    static void UpdateData(int valueComplete, TypeDailyQuest typeQuest, IDDailyQuest idQuest);
    /// Whether a quest is waiting to be claimed.
    static bool GetNotifiCation();
    static void ActiveDailyQuest();
    static void SavePrefCurrent();
    static void GetCurrentValue();

    void SetListDefaultQuest();
    void StartCheck();
    void StartNew();
    void CheckTimePlay();

    void OnCreate() override;
};

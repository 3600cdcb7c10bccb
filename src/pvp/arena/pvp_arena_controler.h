// The rules of an arena run: two crystals buy three hearts; a won match adds a win, a lost one
// takes a heart; the run ends at twelve wins or with the last heart, and its prize grows with the
// wins (and, at twelve, with the hearts left). The run lives in the profile, so every screen reads
// it through a controller of its own.
#pragma once

#include <array>

// The prize kinds are the tournaments' (social/tournaments/tour_records.h).
enum class BonusType;

enum class ArenaState { Joinable = 0, InProgess = 1, WinFinish = 2, LoseFinish = 3 };

struct ArenaReward {
    BonusType bonusType{};  // Gold
    int quality = 0;
};

class PVPArenaControler {
public:
    static constexpr int JOIN_CRYSTAL = 2;
    static constexpr int MAX_TOTAL_WIN = 12;
    static constexpr int FULL_HEARTS = 3;

    PVPArenaControler();

    ArenaState GetCurrentState() const;
    bool IsReachTargetWin() const { return winCount > MAX_TOTAL_WIN - 1; }
    bool IsLoseArena() const { return remainHeartCount <= 0; }
    /// At most once a controller.
    void WinArena();
    void LoseArena();
    int GetRemainHeart() const { return remainHeartCount; }
    int GetTotalWin();
    ArenaReward GetCurrentReward() const { return GetReward(winCount, remainHeartCount); }
    ArenaReward GetReward(int winIndex, int remainHeart) const;
    void ResetArena();
    /// Takes the entry price; false, and nothing changed, when the crystals are short.
    bool JoinArena();

private:
    bool winIncresed = false;
    std::array<ArenaReward, MAX_TOTAL_WIN + 1> rewards;
    int winCount = 0;
    int remainHeartCount = FULL_HEARTS;
};

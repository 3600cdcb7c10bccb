// Copies the profile into the cloud-save record and back. It also holds the sizes of the profile,
// such as the number of campaign levels, which the rest of the game reads from here.
#pragma once

#include <array>

struct SyncData;

class SyncDataUtil {
public:
    static constexpr int MAX_LEVEL = 140;
    static constexpr int MAX_ACHIVEMENT = 25;
    static constexpr int TOTAL_ACHIEVEMENT = 150;
    static constexpr int PIECE_UNLOCK_GUN10 = 50;
    static constexpr int TOTAL_BOSS = 35;
    static constexpr int MAX_LEVEL_SPECIAL = 10;
    /// In seconds.
    static constexpr int LIFE_TIME_MINI = 14;
    static constexpr int MAX_WING = 3;

    static constexpr std::array<int, TOTAL_BOSS> BASE_CRYSTAL_CAPS{
        2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5,
        6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    /// The most crystals that boss n drops at each difficulty, at element n - 1. A VIP's caps are
    /// raised at start-up.
    static inline std::array<int, TOTAL_BOSS> maxValueCr = BASE_CRYSTAL_CAPS;

    static SyncData GetAllPlayerPrefData();
    static void SetAllPlayerPrefData(const SyncData& data);
};

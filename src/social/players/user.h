// The player records that leaderboards and friend lists are made of. The one-letter fields are the
// names that the cloud database uses.
#pragma once

#include <cstdint>
#include <string>

struct User {
    std::string n;  ///< Display name.
    int a = 0;      ///< Score.
    int b = 0;      ///< Best endless wave.
    int c = 0;      ///< Campaign level reached.
    int d = 0;      ///< Campaign stars.
    int e = 0;      ///< Combat power, in thousands.
    int f = 0;      ///< Power limit.
    int g = 0;      ///< Power level.
    int h = 0;      ///< Best ship, from 1.
    std::string k;  ///< Social id.
    std::string idCountry;
    int timeSpan = 0;
    int pvpPoint = 0;
    std::int64_t listSpaceShip = 0;
    std::int64_t listCard = 0;
    int listMiniShip = 0;
    int vip = 0;
    std::string clanName;
    int clanAvatar = 0;
    int clanAvatarVip = 0;
};

/// One row of the endless leaderboard.
struct UserEndless {
    std::string id;
    std::string name;
    int score = 0;
    int hightWave = 0;
    int Second = 0;
    std::string idCountry;
};

/// The winner of the world boss's lucky reward.
struct UserLucky {
    std::string id;
    std::string name;
    int idLukyReward = 0;
};

/// The older form of a friend's record.
struct Friends {
    std::string id;
    std::string name;
    int score = 0;
    int level = 0;
    int bestSpaceship = 0;
    int limit = 0;
    int power = 0;
    int highWaveEndless = 0;
    int combatPower = 0;
};

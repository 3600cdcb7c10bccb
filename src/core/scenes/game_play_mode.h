// The play mode of the current or next battle.
#pragma once

enum class GamePlayMode {
    Endless = 0,
    PVP = 1,
    Event = 2,
    Campaign = 3,
    Tournament = 4,
    BossCampaign = 5,
    BossWorld = 6,
};

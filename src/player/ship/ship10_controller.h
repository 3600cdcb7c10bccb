// Ship 10's kit: its skill gun, the five balls that guard it, and its one second life.
#pragma once

#include "engine/scene/component.h"

class Ship10Controller : public Component {
public:
    /// The balls still up. A target that a ball touches counts it off and calls `CheckBallState`.
    int countBall = 0;
    /// The second life has been used.
    bool isRelife = false;

    void CheckBallState();
};

/// One of the balls, tagged "protect10".
class BallProtectShip10 : public Component {
public:
    /// What a boss loses to it.
    float dmg = 0;
};

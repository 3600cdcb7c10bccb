// One row of a wave's enemy table, and the row of its path table that goes with it.
#pragma once

#include <vector>

#include "engine/math/vector2.h"

struct EnemyObject {
    int hp = 0;
    /// Not passed on: every spawned enemy may drop.
    bool dropBonus = false;
    int percentBonus = 0;
    int pointForDie = 0;
    bool boss = false;
    float speedBullet = 0;
    float delayStartFire = 0;
    bool isFire = false;
    bool isLoop = false;
    float timeLoop = 0;
    int typeEnemy = 0;
    bool isShield = false;
    float timeDelayShield = 0;
    bool isFrozenAttack = false;
};

struct EnemyFlyObject {
    std::vector<Vector2> paths;
    bool loopPath = false;
    /// Curved rather than straight between the points.
    bool isCuver = false;
    float durationMove = 0;
    /// After the path, a hit makes it jump at the ship.
    bool hitTofly = false;
    float durationHit = 0;
    /// After the path, it jumps at the ship on a timer.
    bool jumpToChar = false;
    float delayJump = 0;
    /// After the path, it chases the ship, or with `newType` a point above it.
    bool moveToChar = false;
    float durationMoveToChar = 0;
    bool newType = false;
    float delayTimeStart = 0;
    float flyEndless = 0;
};

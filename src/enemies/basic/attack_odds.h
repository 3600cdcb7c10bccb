// How likely a newly spawned enemy or stone is to get each of its special attacks, by mode, level,
// difficulty, league and wave. Each figure is the most that a roll from 0 to 101 may be.
#pragma once

struct AttackOdds {
    /// The death shot.
    float maxRandomFire = 0;
    /// The dive.
    float maxFastAttack = 0;
    float maxTeleAttack = 0;
};

/// For the running battle; all 0 outside one. The hardest campaign difficulty draws anew each time.
AttackOdds EnemyAttackOdds();
/// In a mission an enemy's death shot is rolled as it dies.
float MissionDeathShotCeiling(int mission);
float StoneBurstCeiling();

/// 0 outside a battle.
int CurrentWave();
/// The share by which a slowing card of that level slows its target.
float CardSlowDown(int level);

// A modular boss's mover. It hops between waypoints, but stays put while the boss fires a beam,
// and now and then leaps down at the ship and comes back.
#pragma once

#include "enemies/bosses/boss_move.h"

class BossMinimove;
class ZelBossController;

class ZelBossMove final : public BossMove {
public:
    Ref<ZelBossController> owner;
    Ref<BossMinimove> miniMove;
    /// Where `ReturnToStart` goes.
    Ref<SceneObject> oriPoint;
    /// Shot cycles needed before a jump.
    int minMainToJump = 1;
    float jumpDuration = 1;
    /// Taken off the length of a jump.
    float safeJumpOffsetToEdge = -2;
    /// While false, moves stay queued.
    bool isMoveEnabled = true;
    /// A jump begins with a lead-in state, whose clip calls `ActualJump`.
    bool hasJumpPre = false;

    bool isMoving() const { return currentMove.IsActive(); }
    void Jump();
    void ActualJump();
    void ReturnToStart();
    void StopMoving();
    void KeepStraight(bool isOn);

    void OnFrame() override;

protected:
    void OnCompleteMove() override;

private:
    bool WantsToJump() const;
    void MoveOrQueue();
    void JumpOrQueue();
    void EndJump();
    bool IsInLeadIn() const;

    Vector2 preJumpPos{0, 0};
    bool isJumpQueued = false;
    bool isMoveQueued = false;
    bool awaitsLeadIn = false;
};

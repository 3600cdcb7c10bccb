/*
 * Decides at the end of a move whether the boss jumps or goes on to the base class's next move. A
 * choice that cannot be carried out yet is kept in `isJumpQueued` or `isMoveQueued`, and `OnFrame`
 * tries it again. A jump runs from `Jump` through an optional lead-in to `ActualJump`, and
 * `EndJump` brings the boss back and resumes the moves. The phase, playing clip, shot count and
 * beam flag come from `owner`, which must be set before any decision.
 */
#include "enemies/modular/zel_boss_move.h"

#include <cmath>

#include "enemies/bosses/part_motion.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "player/ship/player_controller.h"

namespace {

constexpr Vector2 BOTTOM_VECTOR{1, -6.4f};
constexpr float MAX_TILT_DEGREES = 30;
constexpr float MIN_DROP_TO_SHIP = 1;
constexpr float RETURN_SECONDS = 1;

}  // namespace

void ZelBossMove::OnFrame() {
    // A module's death can cut the lead-in short, and then nothing would ever call for the jump.
    if (awaitsLeadIn && !IsInLeadIn()) {
        // Falls back to a plain move: clearing the queued jump and queueing a move makes
        // `OnCompleteMove` skip the jump.
        awaitsLeadIn = isJumpQueued = false;
        isMoveQueued = true;
    }
    if (isJumpQueued || isMoveQueued) {
        OnCompleteMove();
    }
}

bool ZelBossMove::IsInLeadIn() const {
    return owner->anim->IsIn(PhaseStateName(owner->currentPhase, "JumpPre"));
}

void ZelBossMove::OnCompleteMove() {
    // A queued move goes first, and a queued jump skips `WantsToJump`, so waiting from frame to
    // frame does not draw the chance again.
    if (!isMoveQueued && (isJumpQueued || WantsToJump())) {
        JumpOrQueue();
    } else {
        MoveOrQueue();
    }
}

bool ZelBossMove::WantsToJump() const {
    const Ref<PlayerController> ship = PlayerController::Instance();
    // The ship must be more than 1 unit lower: a boss at height 4 stays if the ship is at 3 or
    // above.
    if (!ship || ship->Object().Position().y >= Object().Position().y - MIN_DROP_TO_SHIP) {
        return false;
    }
    const int phase = owner->currentPhase;
    const float rate = phase < std::ssize(owner->jumpRate) ? owner->jumpRate[phase] : 0;
    // Measured as the shortest turn from upright, so 350 degrees counts as a tilt of 10.
    const float tilt = DeltaAngle(0, owner->Object().LocalAngle());
    return std::abs(tilt) < MAX_TILT_DEGREES && rate >= Random::Value();
}

void ZelBossMove::MoveOrQueue() {
    isMoveQueued = !isMoveEnabled || owner->isUsingBeam;
    if (!isMoveQueued) {
        BossMove::OnCompleteMove();
    }
}

void ZelBossMove::JumpOrQueue() {
    const bool inMainShot = owner->currentClipName().find("_S0") != std::string::npos;
    // A jump waits for the main shot, such as "P1_S0", so that it does not cut off another one.
    if (inMainShot && owner->mainShotCount >= minMainToJump) {
        Jump();
    } else {
        isJumpQueued = true;
    }
}

void ZelBossMove::Jump() {
    if (!hasJumpPre) {
        ActualJump();
        return;
    }
    awaitsLeadIn = true;
    owner->anim->Play(PhaseStateName(owner->currentPhase, "JumpPre"));
}

void ZelBossMove::ActualJump() {
    awaitsLeadIn = isJumpQueued = false;
    preJumpPos = Object().LocalPosition();
    if (!PlayerController::Instance()) {
        return;
    }
    const Vector2 from = Object().Position();
    const Vector2 up = Object().Up();
    // The cross product points out of the plane, so it adds to the length like a third axis.
    const float cross = up.x * BOTTOM_VECTOR.y - up.y * BOTTOM_VECTOR.x;
    // Upright at (0, 3), the cross product is -1 and the length about 3.16. An offset of -2 makes
    // that 5.16, so the boss lands near y = -2.16. A tilted boss leaps along its own down axis.
    const float jumpDistance = std::hypot(Length(from), cross) - safeJumpOffsetToEdge;
    Tween::Jump(Object(), from - up * jumpDistance, from.y + 1, 1, jumpDuration)
        .SetEase(Ease::OutSine)
        .OnComplete(*this, [this] { EndJump(); });
    owner->anim->Play(PhaseStateName(owner->currentPhase, "Jump"));
}

void ZelBossMove::EndJump() {
    Tween::LocalMove(Object(), preJumpPos, RETURN_SECONDS).OnComplete(*this, [this] {
        // Calls the base version directly, so a plain move follows a jump without another draw.
        BossMove::OnCompleteMove();
    });
}

void ZelBossMove::ReturnToStart() {
    StopMoving();
    CurrrentPoint = 0;
    // The arrival decides afresh; a queued move would start a second chain of moves beside it.
    isMoveQueued = isJumpQueued = false;
    // Kept in `currentMove`, so that `StopMoving` can end the return as well.
    currentMove = Approach(oriPoint->Position()).OnComplete(*this, [this] { OnCompleteMove(); });
}

void ZelBossMove::StopMoving() {
    currentMove.Kill();
    currentMove = {};
}

void ZelBossMove::KeepStraight(bool isOn) {
    if (miniMove) {
        miniMove->keepStraight = isOn;
    }
}

/*
 * Moves its object by steps in `OnFrame` or by a single tween along the path, while `OnFrame`
 * counts the points reached in both cases. The points are offsets from `originalPosition`, and `i`
 * is the one being approached. Passing the last point may stop the stepping and schedule a jump.
 * The end of the tween leads through `Jump2` to the chase, or arms `checkHit` so that a player's
 * bullet sets off a jump. Jumps and chase legs then carry on through their own callbacks.
 */
#include "enemies/movement/path_movement.h"

#include <algorithm>

#include "enemies/movement/ship_pursuit.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "kit/layers.h"

namespace Hollin::Fenlow {

namespace {

constexpr float ARRIVAL_DISTANCE = 0.05f;

}  // namespace

Vector2 PathMovement::GetPoint(std::span<const Vector2> points, float t) {
    const int segments = static_cast<int>(points.size()) - 3;
    const float along = static_cast<float>(segments) * t;
    // Five points make two segments: t = 0.75 gives 1.5, so segment 1 at u = 0.5. At t = 1 the
    // clamp keeps segment 1 with u = 1, its end, instead of reading past the last point.
    const int first = std::clamp(FloorToInt(along), 0, segments - 1);
    const float u = along - static_cast<float>(first);
    const Vector2 a = points[first];
    const Vector2 b = points[first + 1];
    const Vector2 c = points[first + 2];
    const Vector2 d = points[first + 3];
    // Gives b at u = 0 and c at u = 1, so neighbouring segments meet.
    return 0.5f * ((3.0f * (b - c) + d - a) * (u * u * u) +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (c - a) * u + 2.0f * b);
}

void PathMovement::OnFirstFrame() {
    if (paths.empty()) {
        return;
    }
    // Taken before the shift to the first point, since the offsets count from the place where the
    // object was put.
    originalPosition = Object().Position();
    if (!dynamicStartPoint) {
        Object().SetPosition(originalPosition + paths.front());
    }
    if (cuverPath) {
        Schedule("MoveCuverPath", delayTimeStart, [this] { MoveCuverPath(); });
    }
}

void PathMovement::OnFrame() {
    if (dontMove || paths.empty()) {
        return;
    }
    delayTimeStart -= Time::Delta();
    if (delayTimeStart > 0) {
        return;
    }
    const Vector2 target = originalPosition + paths[i];
    if (Distance(Object().Position(), target) < ARRIVAL_DISTANCE) {
        ReachPoint();
    } else if (!cuverPath) {
        MoveAlongThePath(target);
    }
}

void PathMovement::OnOverlapEnter(Collider& other) {
    if (checkHit && other.HasTag(Tag::PLAYER_BULLET)) {
        // `Jump` refuses to start without this flag, so a hit sets it even where no jump was
        // configured.
        jumpToChar = true;
        Jump();
        checkHit = false;
    }
}

void PathMovement::ReachPoint() {
    if (++i < paths.size()) {
        return;
    }
    i = 0;
    // `stopEnd` wins over `LoopPath`. A looping path goes on from point 0.
    dontMove = stopEnd || !LoopPath;
    if (jumpToChar) {
        JumpLater();
    }
}

void PathMovement::MoveAlongThePath(Vector2 target) {
    Object().SetPosition(MoveTowards(Object().Position(), target, speed * Time::Delta()));
}

void PathMovement::MoveCuverPath() {
    // Works on a copy, so `paths` stays relative while the tween gets world positions.
    std::vector<Vector2> pathCuvers = paths;
    for (Vector2& point : pathCuvers) {
        point += originalPosition;
    }
    Tween::Path(Object(), pathCuvers, durationMove, pt)
        .SetEase(Ease::Linear)
        .SetLoops(LoopPath ? ShipPursuit::ENDLESS_PASSES : 1)
        .OnComplete(*this, [this] { Jump2(); });
}

void PathMovement::Jump2() {
    if (moveToChar) {
        MoveToChar();
    }
    if (hitToFly) {
        checkHit = true;
    }
}

void PathMovement::Jump() {
    const SceneObject* ship = ShipPursuit::Ship();
    if (!jumpToChar || !ship) {
        return;
    }
    localPos = Object().LocalPosition();
    ShipPursuit::JumpAt(Object(), *ship, jumpDuration).OnComplete(*this, [this] { EndJump(); });
}

void PathMovement::JumpLater() {
    Schedule("Jump", delayJump, [this] { Jump(); });
}

void PathMovement::EndJump() {
    Tween::LocalMove(Object(), localPos, ShipPursuit::RETURN_SECONDS).OnComplete(*this, [this] {
        EndMoveLocal();
    });
    if (loopJump) {
        // The delay counts from the landing, so it includes the one-second way back.
        JumpLater();
    }
}

void PathMovement::EndMoveLocal() {
    if (hitToFly) {
        checkHit = true;
    }
}

// Each leg aims at where the ship is when the leg starts, and its end starts the next one. Without
// a ship it looks again every 3 seconds.
void PathMovement::MoveToChar() {
    const SceneObject* ship = ShipPursuit::Ship();
    if (!ship) {
        Schedule("MoveToChar", ShipPursuit::RETRY_SECONDS, [this] { MoveToChar(); });
        return;
    }
    const Vector2 target = newType
                               ? ShipPursuit::PointNear(*ship, {Random::Float(-0.8f, 0.4f), 0.2f})
                               : ship->Position();
    // A `timeMoveToChar` of 2 gives legs of 1.5 to 2.5 seconds, which keeps a group of chasers
    // from moving in step.
    Tween::Move(Object(), target, timeMoveToChar + Random::Float(-0.5f, 0.5f))
        .SetEase(newType ? Ease::InOutQuad : Ease::Linear)
        .OnComplete(*this, [this] { MoveToChar(); });
}

}  // namespace Hollin::Fenlow

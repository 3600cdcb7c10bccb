// Flies a hand-placed enemy through points given relative to where it starts: from one to the next
// at a steady speed, or along a curve in a fixed time. Afterwards it may jump at the ship or chase
// it.
#pragma once

#include <span>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Hollin::Fenlow {

class PathMovement final : public Component {
public:
    std::vector<Vector2> paths;
    /// Starts from where it is instead of from the first point.
    bool dynamicStartPoint = false;
    float delayTimeStart = 0;
    /// With neither this nor `stopEnd` it also stays at the last point.
    bool LoopPath = true;
    bool stopEnd = false;
    /// From point to point, in units a second.
    float speed = 1;

    /// Takes the whole path in `durationMove` seconds instead.
    bool cuverPath = false;
    PathKind pt = PathKind::Straight;
    float durationMove = 0;

    /// Jumps at the ship after the last point.
    bool jumpToChar = false;
    bool loopJump = false;
    float delayJump = 0;
    float jumpDuration = 3;
    /// After the curve or a jump, a hit makes it jump.
    bool hitToFly = false;
    /// Chases the ship after the curve, in legs of about `timeMoveToChar` seconds.
    bool moveToChar = false;
    float timeMoveToChar = 0;
    /// The chase aims loosely, and eases.
    bool newType = false;

    /// The point at `t`, from 0 to 1, on a Catmull-Rom curve whose first and last points only guide
    /// it. Needs four points or more.
    static Vector2 GetPoint(std::span<const Vector2> points, float t);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

private:
    void ReachPoint();
    void MoveAlongThePath(Vector2 target);
    void MoveCuverPath();
    void Jump2();
    void Jump();
    void JumpLater();
    void EndJump();
    void EndMoveLocal();
    void MoveToChar();

    Vector2 originalPosition;
    /// Where a jump returns to.
    Vector2 localPos;
    std::size_t i = 0;
    bool dontMove = false;
    bool checkHit = false;
};

}  // namespace Hollin::Fenlow

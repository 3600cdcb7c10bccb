// Flies a boss in to its start point and then keeps it moving: in a wide sweep, round a small
// square, or between waypoints. Every move is a tween on the boss's own object whose end starts
// the next, so disabling the component stops nothing.
#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class BossMove : public Component {
public:
    /// Multiplies the length of every move.
    float moveDurMult = 1;
    /// Without one it never moves.
    Ref<SceneObject> startPoint;
    /// Seconds that the entry takes; 0 means 3.
    float speed = 0;
    /// Half the width of the sweep.
    float coutMove = 0;
    /// The square instead of the sweep.
    bool miniboss = false;
    /// The waypoints instead of either.
    bool NewBossMove = false;
    /// The waypoints. Their places are read once, at creation.
    std::vector<Ref<SceneObject>> listtranform;
    /// Added to every target from the next move on.
    Vector2 moveOffset{0, 0};

    void OnCreate() override;
    void OnFirstFrame() override;

protected:
    /// Follows the entry and each move in waypoint mode.
    virtual void OnCompleteMove() { NewMove(); }
    /// Flies to that point as on entry.
    Tween Approach(Vector2 point) const;

    Tween currentMove;
    int CurrrentPoint = 0;

private:
    void NewMove();
    void Sweep(bool toTheRight, float seconds);
    void GoAlongSquare(int side);

    std::vector<Vector2> listvector;
    int BeforePoint = 0;
    /// The right and left ends of the sweep.
    float x1 = 0;
    float x2 = 0;
    /// The square's corner.
    float after_x = 0;
    float after_y = 0;
};

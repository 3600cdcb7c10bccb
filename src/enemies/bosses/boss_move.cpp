#include "enemies/bosses/boss_move.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float DEFAULT_ENTRY_SECONDS = 3;
constexpr float HOP_SECONDS = 2;
constexpr float SWEEP_SECONDS = 6;
constexpr float SQUARE_SIDE_SECONDS = 1.5f;
constexpr float SQUARE_SIZE = 1;
constexpr int SQUARE_SIDES = 4;
/// The band of the heads-up display at the top of the screen, in world units, which a boss must
/// not reach into: its pictures would hide the figures and it would hide part of itself.
constexpr float HEADS_UP_HEIGHT = 1.4f;

/// How far the boss's pictures reach above its origin; glows, which are only light, do not count.
float ReachAbove(const SceneObject& boss) {
    float reach = 0;
    for (const SpriteRenderer* picture : boss.GetAllInChildren<SpriteRenderer>()) {
        if (!picture->additive) {
            reach = std::max(reach, picture->WorldBounds().max.y - boss.Position().y);
        }
    }
    return reach;
}

}  // namespace

void BossMove::OnCreate() {
    for (const Ref<SceneObject>& waypoint : listtranform) {
        listvector.push_back(waypoint->Position());
    }
}

void BossMove::OnFirstFrame() {
    if (!startPoint) {
        return;
    }
    if (speed == 0) {
        speed = DEFAULT_ENTRY_SECONDS;
    }
    // Every place the boss rests at comes down by as much as its highest one reaches too high.
    const float highest = Camera::View().max.y - HEADS_UP_HEIGHT;
    float restsAt = startPoint->Position().y;
    for (const Vector2& waypoint : listvector) {
        restsAt = std::max(restsAt, waypoint.y);
    }
    const float lowering = std::max(0.0f, restsAt + ReachAbove(Object()) - highest);
    Log::Info("{} rests {:.2f} lower, clear of the heads-up display", Object().name, lowering);
    for (Vector2& waypoint : listvector) {
        waypoint.y -= lowering;
    }
    const Vector2 start = startPoint->Position() - Vector2(0, lowering);
    x1 = start.x + coutMove;
    x2 = start.x - coutMove;
    currentMove = Approach(start).OnComplete(*this, [this] {
        if (NewBossMove) {
            OnCompleteMove();
        } else if (miniboss) {
            GoAlongSquare(0);
        } else {
            Sweep(true, SWEEP_SECONDS / 2);
        }
    });
}

Tween BossMove::Approach(Vector2 point) const {
    return Tween::Move(Object(), point, speed * moveDurMult).SetEase(Ease::OutQuint);
}

void BossMove::NewMove() {
    const int count = static_cast<int>(listvector.size());
    if (count == 0) {
        return;
    }
    do {
        CurrrentPoint = Random::Int(0, count);
    } while (count > 1 && CurrrentPoint == BeforePoint);
    BeforePoint = CurrrentPoint;
    const Vector2 target = listvector[CurrrentPoint] + moveOffset;
    currentMove = Tween::Move(Object(), target, HOP_SECONDS * moveDurMult)
                      .SetEase(Ease::OutCubic)
                      .OnComplete(*this, [this] { OnCompleteMove(); });
}

void BossMove::Sweep(bool toTheRight, float seconds) {
    const float x = (toTheRight ? x1 : x2) + moveOffset.x;
    currentMove = Tween::MoveX(Object(), x, seconds * moveDurMult)
                      .SetEase(Ease::Linear)
                      .OnComplete(*this, [this, toTheRight] { Sweep(!toTheRight, SWEEP_SECONDS); });
}

void BossMove::GoAlongSquare(int side) {
    if (side == 0) {
        after_x = Object().Position().x;
        after_y = Object().Position().y;
    }
    const float outwards = side < SQUARE_SIDES / 2 ? SQUARE_SIZE : 0;
    const Vector2 target = Vector2(after_x, after_y) + outwards + moveOffset;
    const float seconds = SQUARE_SIDE_SECONDS * moveDurMult;
    currentMove = side % 2 == 0 ? Tween::MoveX(Object(), target.x, seconds)
                                : Tween::MoveY(Object(), target.y, seconds);
    currentMove.SetEase(Ease::Linear).OnComplete(*this, [this, side] {
        GoAlongSquare((side + 1) % SQUARE_SIDES);
    });
}

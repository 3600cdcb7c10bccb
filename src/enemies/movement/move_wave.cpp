/*
 * Runs a first leg to `min` once the spawner and the delay allow it, then lets that leg's
 * completion start the lasting motion: a yoyo on one axis, or random legs on two that keep
 * starting one another.
 */
#include "enemies/movement/move_wave.h"

#include "battle/waves/spawn_enemy.h"
#include "enemies/movement/ship_pursuit.h"
#include "engine/math/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

void MoveWave::OnFirstFrame() {
    spe = Object().Get<SpawnEnemy>();
}

void MoveWave::OnFrame() {
    if (checkMove || (spe && !spe->startCheckEnd)) {
        return;
    }
    // Set before the delay runs out, so that later frames do not schedule a second start.
    checkMove = true;
    Schedule("Move", delayTime, [this] { Move(); });
}

void MoveWave::Move() {
    const auto startMove = [this] { StartMove(); };
    if (moveX) {
        Tween::LocalMoveX(Object(), min, speed).SetEase(Ease::Linear).OnComplete(*this, startMove);
    }
    if (moveY) {
        Tween::LocalMoveY(Object(), min, speed).SetEase(Ease::Linear).OnComplete(*this, startMove);
    }
}

void MoveWave::StartMove() {
    if (moveX && moveY) {
        AllMove();
        return;
    }
    const auto move = moveX ? Tween::LocalMoveX : Tween::LocalMoveY;
    move(Object(), max, 2 * speed)
        .SetEase(Ease::Linear)
        .SetLoops(ShipPursuit::ENDLESS_PASSES, LoopKind::Yoyo);
}

void MoveWave::AllMove() {
    // Each axis draws for itself, so an axis that draws the end it is at rests for that leg.
    const auto eitherEnd = [this] { return Random::Int(0, 2) == 0 ? min : max; };
    // Both legs last equally long, so one callback is enough to start the next pair.
    Tween::LocalMoveX(Object(), eitherEnd(), 2 * speed)
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this] { AllMove(); });
    Tween::LocalMoveY(Object(), eitherEnd(), 2 * speed).SetEase(Ease::Linear);
}

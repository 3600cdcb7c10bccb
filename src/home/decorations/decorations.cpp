/*
 * Runs three unrelated ornaments. The flag is drawn once, while the feather chains one move to the
 * next, looking a step ahead to choose its easing. The hint repaints only when
 * `ItemManager::isDrag` differs from what it last showed.
 */
#include "home/decorations/decorations.h"

#include "core/inventory/item_manager.h"
#include "engine/math/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

void WorldCupFlag::OnFirstFrame() {
    constexpr int FLAG_COUNT = 31;
    spriteFlag->sprite = flag.at(Random::Int(0, FLAG_COUNT));
}

void ChickenHair::OnFirstFrame() {
    AutoMove();
    // Must follow `AutoMove`, which sets the `time` that the swing uses; before it `time` is still
    // 0.
    EndRot();
}

void ChickenHair::AutoMove() {
    // It turns back this far from the middle.
    constexpr float TURNING_X = 1.6f;
    // By whether it has just turned, then whether it is about to.
    constexpr Ease EASES[2][2] = {{Ease::Linear, Ease::OutQuad}, {Ease::InQuad, Ease::InOutQuad}};
    const Vector2 position = Object().Position();
    time = Random::Float(2, 2.5f);
    x2 = Random::Int(0, 2);
    // Only the step after this one is forced. At x = 1.8 the current move still follows `x1`, and
    // the next goes left.
    if (std::abs(position.x) > TURNING_X) {
        x2 = position.x < 0 ? 1 : 0;
    }
    Tween::MoveX(Object(), position.x + (x1 == 1 ? 1.0f : -1.0f), time)
        .SetEase(EASES[x != x1][x2 != x1])
        .OnComplete(*this, [this] { EndMove(); });
    Tween::MoveY(Object(), position.y + Random::Float(-2, 0.1f), time).SetEase(Ease::Linear);
}

void ChickenHair::EndMove() {
    x = std::exchange(x1, x2);
    AutoMove();
}

void ChickenHair::EndRot() {
    constexpr int SWINGS = 1000;
    Tween::Turn(Object(), -90, time).SetEase(Ease::Linear).SetLoops(SWINGS, LoopKind::Yoyo);
}

void CheckingTouch::OnFirstFrame() {
    // Starts as the opposite, so that the first `UpdateColor` sees a difference and paints.
    check = !ItemManager::isDrag;
}

void CheckingTouch::UpdateColor() {
    constexpr float DIMMED_ALPHA = 0.3f;
    if (check == ItemManager::isDrag) {
        return;
    }
    check = ItemManager::isDrag;
    title->color = content->color = clButton->color =
        Color::WHITE.WithAlpha(check ? 1 : DIMMED_ALPHA);
    boxButton->SetEnabled(check);
}

/*
 * Moves objects a little on each animation step. The swinging pieces share one sine of the real
 * clock, so equal periods keep step, while PopIn leaves its movement to a tween.
 */
#include "kit/motion.h"

#include <cmath>

#include "engine/math/numbers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

float Wave(float periodSeconds) {
    // Whole cycles are dropped while still in double, so a long uptime does not coarsen the float:
    // 2.1 s at a period of 1.4 is 1.5 cycles, and 0.5 is kept.
    const double cycles = Time::PreciseRealNow() / periodSeconds;
    return std::sin(static_cast<float>(cycles - std::floor(cycles)) * 2 * PI);
}

}  // namespace

void Spinning::OnAnimate() {
    Object().SetLocalAngle(Repeat(Object().LocalAngle() + speed * Time::RealDelta(), 360));
}

void Pulsing::OnAnimate() {
    Object().SetLocalScale(1 + amount * Wave(period));
}

void Bobbing::OnAnimate() {
    // Takes back the last lift as it adds the new one, so a move made elsewhere is kept.
    const float previous = std::exchange(lift, height * Wave(period));
    Object().SetLocalPosition(Object().LocalPosition() + Vector2{0, lift - previous});
}

void PopIn::OnEnable() {
    constexpr float SECONDS = 0.28f;
    spring.Kill();
    Object().SetLocalScale(from);
    spring = Tween::Scale(Object(), 1, SECONDS).SetEase(Ease::OutBack).InRealTime();
}

void Flickering::OnCreate() {
    restScale = Object().LocalScale();
}

void Flickering::OnAnimate() {
    const float length = 1 + 0.12f * Wave(0.11f) + 0.08f * Wave(0.29f);
    Object().SetLocalScale({restScale.x, restScale.y * length});
}

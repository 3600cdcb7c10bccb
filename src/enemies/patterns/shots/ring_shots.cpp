/*
 * Spaces bullets evenly round the circle by index, either from a start angle chosen once per
 * volley or with those inside a gap left out.
 */
#include "enemies/patterns/shots/ring_shots.h"

#include <cmath>

#include "engine/math/numbers.h"
#include "engine/math/random.h"

namespace {

float ShareOfCircle(int index, int count) {
    return static_cast<float>(index) * 360 / static_cast<float>(count);
}

}  // namespace

int VornCircleShot::BeginVolley() {
    // A random start takes precedence over the local angle.
    if (useRandomAngle) {
        startAngle = static_cast<float>(Random::Int(0, 360));
    } else {
        startAngle = useLocalAngle ? LocalAngle() : 0;
    }
    return _BulletNum;
}

std::optional<VornFlight> VornCircleShot::FlightOf(int index) {
    return Straight(startAngle + ShareOfCircle(index, _BulletNum));
}

std::optional<VornFlight> VornHoleCircleShot::FlightOf(int index) {
    const float angle = ShareOfCircle(index, _BulletNum);
    // Both edges belong to the gap: 20 about 180 drops 170 to 190.
    if (std::abs(DeltaAngle(angle, _HoleCenterAngle)) <= _HoleSize / 2) {
        return std::nullopt;
    }
    return Straight(angle);
}

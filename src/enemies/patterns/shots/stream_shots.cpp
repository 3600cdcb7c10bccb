/*
 * Works out the pause and the flight for bullets fired in a line, homing or at random, as the base
 * volley asks for each. Facing and target are read again per bullet, so a stream bends when its
 * object turns mid-volley; the random pattern instead fixes its centre once, in BeginVolley.
 */
#include "enemies/patterns/shots/stream_shots.h"

#include <cmath>
#include <numeric>

#include "engine/math/random.h"
#include "engine/scene/scene_object.h"

namespace {

// A line of exactly this speed asks for a random one, which it then keeps.
constexpr float RANDOM_SPEED_REQUEST = 10;
constexpr float SLOWEST_RANDOM_SPEED = 6;

}  // namespace

std::optional<VornFlight> VornLinearShot::FlightOf(int) {
    if (_BulletSpeed == RANDOM_SPEED_REQUEST) {
        _BulletSpeed = Random::Float(SLOWEST_RANDOM_SPEED, RANDOM_SPEED_REQUEST);
    }
    // The facing overwrites `_Angle` for each bullet, so an angle given through AimAt does not
    // last while this is on.
    if (useLocalAngle) {
        _Angle = LocalAngle() + 180;
    }
    return Straight(_Angle);
}

std::optional<VornFlight> VornHomingShot::FlightOf(int) {
    SceneObject* target = FindTarget();
    // Without a target the helper gives 0: the bullet leaves upward, turned by the offset, and
    // keeps that heading, as Steer needs a target to home.
    const float angle =
        useLocalAngle ? LocalAngle() : VornUtil::GetAngleFromTwoPosition(&Object(), target, Axis());
    VornFlight flight = Straight(angle + angleOffset);
    flight.homing = true;
    flight.homingTarget = target;
    flight.homingAngleSpeed = _HomingAngleSpeed;
    return flight;
}

std::string_view VornSprayShot::Complaint() const {
    return _BulletNum > 0 && _RandomSpeedMin > 0 && _RandomSpeedMax > 0
               ? ""
               : "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax is not set.";
}

float VornSprayShot::DelayBefore(int) {
    // A maximum of 0 or a negative minimum turns the pauses off, and the whole volley leaves in
    // one frame.
    const bool waits = _RandomDelayMin >= 0 && _RandomDelayMax > 0;
    return waits ? Random::Float(_RandomDelayMin, _RandomDelayMax) : 0;
}

VornFlight VornSprayShot::Scattered(float from, float arc) const {
    return {.speed = Random::Float(_RandomSpeedMin, _RandomSpeedMax),
            .angle = Random::Float(from, from + arc)};
}

int VornRandomShot::BeginVolley() {
    if (useLocalAngle) {
        _RandomCenterAngle = LocalAngle() + 180;
    }
    // Refilled with 0 to `_BulletNum` - 1 each time, because a volley that was cut short leaves
    // entries behind.
    undrawn.resize(_BulletNum);
    std::iota(undrawn.begin(), undrawn.end(), 0);
    return _BulletNum;
}

std::optional<VornFlight> VornRandomShot::FlightOf(int) {
    const float from = _RandomCenterAngle - _RandomRangeSize / 2;
    // Fewer than 4 bullets give 0 here, which the division below could not take, so they scatter
    // over the whole range.
    const int perQuarter = _BulletNum / 4;
    if (!_EvenlyDistribute || perQuarter == 0) {
        return Scattered(from, _RandomRangeSize);
    }
    // Swapping the drawn entry to the back lets it be removed cheaply, and no index comes up
    // twice. With 12 bullets, index 7 / 3 is quarter 2; a 360 range centred on 180 puts that
    // bullet between 180 and 270.
    std::swap(undrawn[Random::Int(0, static_cast<int>(undrawn.size()))], undrawn.back());
    // What is left over from the four quarters falls beyond the range.
    const int quarter = undrawn.back() / perQuarter;
    undrawn.pop_back();
    const float width = std::abs(_RandomRangeSize) / 4;
    return Scattered(from + static_cast<float>(quarter) * width, width);
}

/*
 * Works out the angle and speed of each bullet in a fan from its index alone, except in the
 * spread, which carries its speed from line to line. The index divided by _WayNum gives the line,
 * and the remainder gives the way. BaseAngle places the first way about a centre and WayAngle
 * steps from there; several shapes take a simpler shape's flight and alter it.
 */
#include "enemies/patterns/shots/fan_shots.h"

#include <cmath>

#include "enemies/patterns/vorn_timer.h"
#include "engine/math/random.h"

// Requiring _WayNum above 0 also protects the divisions by it in LineOf, StartsLine and WayAngle.
std::string_view VornFanShot::Complaint() const {
    return _BulletNum > 0 && _BulletSpeed > 0 && _WayNum > 0
               ? ""
               : "Cannot shot because BulletNum or BulletSpeed or WayNum is not set.";
}

// An even fan has no middle way, so it starts half a step to one side: four ways 10 apart about
// 180 start at 175, which leaves 175 and 185 as the middle pair.
float VornFanShot::BaseAngle(float centre) const {
    return _WayNum % 2 == 0 ? centre - _BetweenAngle / 2 : centre;
}

float VornFanShot::WayAngle(int index, float baseAngle) const {
    return VornUtil::GetShiftedAngle(index % _WayNum, baseAngle, _BetweenAngle);
}

std::optional<VornFlight> VornNwayShot::FlightOf(int index) {
    return Straight(WayAngle(index, BaseAngle(_CenterAngle)));
}

int VornSinWaveBulletNwayShot::BeginVolley() {
    // Overwrites the stored centre, so a configured or aimed one is lost.
    if (useLocalAngle) {
        _CenterAngle = LocalAngle();
    }
    return _BulletNum;
}

std::optional<VornFlight> VornSinWaveBulletNwayShot::FlightOf(int index) {
    std::optional<VornFlight> flight = VornNwayShot::FlightOf(index);
    flight->wave = true;
    flight->waveSpeed = _WaveSpeed;
    flight->waveRangeSize = _WaveRangeSize;
    return flight;
}

std::optional<VornFlight> VornWavingNwayShot::FlightOf(int index) {
    // The sine stays within -1 and 1, so a range of 40 about 180 swings between 160 and 200. The
    // frame is read for each bullet, so lines fired in later frames point elsewhere.
    const float swing = std::sin(VornTimer::Instance().FrameCount() * _WaveSpeed / 100);
    return Straight(WayAngle(index, BaseAngle(_WaveCenterAngle + _WaveRangeSize / 2 * swing)));
}

std::optional<VornFlight> VornOverTakeNwayShot::FlightOf(int index) {
    const auto line = static_cast<float>(LineOf(index));
    std::optional<VornFlight> flight = VornNwayShot::FlightOf(index);
    flight->speed += line * _DiffSpeed;
    flight->angle += line * _ShiftAngle;
    return flight;
}

std::optional<VornFlight> VornSpreadNwayShot::FlightOf(int index) {
    // The speed carries over between calls, so a volley must ask for its bullets in order,
    // starting at 0.
    if (index == 0) {
        lineSpeed = _BulletSpeed;
    } else if (StartsLine(index) && lineSpeed > _DiffSpeed) {
        // Slows only while something above 0 remains: from 2 in steps of 0.5, the lines go at 2,
        // 1.5, 1, 0.5 and then stay at 0.5.
        lineSpeed -= _DiffSpeed;
    }
    return VornFlight{.speed = lineSpeed, .angle = WayAngle(index, SpreadBase())};
}

float VornSpreadNwayShot::SpreadBase() {
    return useLocalAngle ? LocalAngle() + 180 : BaseAngle(_CenterAngle);
}

std::optional<VornFlight> ZelVornSpreadNwayShot::FlightOf(int index) {
    std::optional<VornFlight> flight = VornSpreadNwayShot::FlightOf(index);
    if (_HomingAngleSpeed > 0) {
        flight->homing = true;
        flight->homingTarget = FindTarget();
        flight->homingAngleSpeed = _HomingAngleSpeed;
    }
    return flight;
}

// Runs once for each bullet, so the jitter differs from bullet to bullet and does not turn the fan
// as a whole.
float ZelVornSpreadNwayShot::SpreadBase() {
    const float base = (useLocalAngle ? LocalAngle() : BaseAngle(_CenterAngle)) + angleOffset;
    return randomAngleOffset == 0 ? base
                                  : base + Random::Float(-randomAngleOffset, randomAngleOffset);
}

/*
 * Places bullets on turning spirals by splitting an index into a turn and an arm. Single shots
 * count bullets, while the fans count whole lines, so a fan keeps its shape as it turns. Shapes
 * with several arms wait only at the start of a turn, so that all arms fire together.
 */
#include "enemies/patterns/shots/spiral_shots.h"

// With 4 arms, a shift of 5 and a start of 0, index 6 is turn 1, arm 2: 5 + 180 = 185. `arms` must
// be above 0.
float VornSpiral::SpiralAngle(int index, int arms) const {
    const int turn = index / arms;
    const int arm = index % arms;
    return _StartAngle + static_cast<float>(turn) * _ShiftAngle +
           static_cast<float>(arm) * 360 / static_cast<float>(arms);
}

std::string_view VornSpiralMultiShot::Complaint() const {
    return VornSpiralShot::Complaint().empty() && _SpiralWayNum > 0
               ? ""
               : "Cannot shot because BulletNum or BulletSpeed or SpiralWayNum is not set.";
}

float VornSpiralMultiShot::DelayBefore(int index) {
    return index % _SpiralWayNum == 0 ? _BetweenDelay : 0;
}

std::optional<VornFlight> VornSpiralMultiShot::FlightOf(int index) {
    return Straight(SpiralAngle(index, _SpiralWayNum));
}

std::optional<VornFlight> VornSpiralNwayShot::FlightOf(int index) {
    return Straight(WayAngle(index, BaseAngle(SpiralAngle(LineOf(index)))));
}

std::string_view VornSpiralMultiNwayShot::Complaint() const {
    if (VornSpiralNwayShot::Complaint().empty() && _SpiralWayNum > 0) {
        return "";
    }
    return "Cannot shot because BulletNum or BulletSpeed or WayNum or SpiralWayNum is not set.";
}

// With 3 ways and 2 arms, the waits fall at indices 0, 6 and 12.
float VornSpiralMultiNwayShot::DelayBefore(int index) {
    return StartsLine(index) && LineOf(index) % _SpiralWayNum == 0 ? _NextLineDelay : 0;
}

std::optional<VornFlight> VornSpiralMultiNwayShot::FlightOf(int index) {
    return Straight(WayAngle(index, BaseAngle(SpiralAngle(LineOf(index), _SpiralWayNum))));
}

std::optional<VornFlight> VornRandomSpiralShot::FlightOf(int index) {
    // Starting half the range lower centres the scatter on the spiral's angle.
    return Scattered(SpiralAngle(index) - _RandomRangeSize / 2, _RandomRangeSize);
}

std::string_view VornRandomSpiralMultiShot::Complaint() const {
    if (VornRandomSpiralShot::Complaint().empty() && _SpiralWayNum > 0) {
        return "";
    }
    return "Cannot shot because BulletNum or RandomSpeedMin or RandomSpeedMax or SpiralWayNum is "
           "not set.";
}

float VornRandomSpiralMultiShot::DelayBefore(int index) {
    // The first arm takes the single spiral's delay; the others add none.
    return index % _SpiralWayNum == 0 ? VornRandomSpiralShot::DelayBefore(index) : 0;
}

std::optional<VornFlight> VornRandomSpiralMultiShot::FlightOf(int index) {
    return Scattered(SpiralAngle(index, _SpiralWayNum) - _RandomRangeSize / 2, _RandomRangeSize);
}

// Patterns that fire all round at once, in the step in which they are shot.
#pragma once

#include "enemies/patterns/vorn_base_shot.h"

class VornCircleShot final : public VornBaseShot {
public:
    // Where the first bullet goes; with neither, straight up.
    bool useRandomAngle = false;
    bool useLocalAngle = false;

private:
    int BeginVolley() override;
    std::optional<VornFlight> FlightOf(int index) override;

    float startAngle = 0;
};

/// A circle with a gap to slip through.
class VornHoleCircleShot : public VornBaseShot {
public:
    float _HoleCenterAngle = 180;
    float _HoleSize = 20;

protected:
    void AimAt(float angle) { _HoleCenterAngle = angle; }
    std::optional<VornFlight> FlightOf(int index) override;
};

// Patterns that send their bullets one after another: in a line, homing, or sprayed at random.
#pragma once

#include <vector>

#include "enemies/patterns/vorn_base_shot.h"

class VornLinearShot : public VornBaseShot {
public:
    /// Fires backwards from the object's facing.
    bool useLocalAngle = false;
    float _Angle = 0;
    float _BetweenDelay = 0.1f;

protected:
    void AimAt(float angle) { _Angle = angle; }
    float DelayBefore(int) override { return _BetweenDelay; }
    std::optional<VornFlight> FlightOf(int index) override;
};

class VornHomingShot final : public VornBaseShot, public VornTarget {
public:
    /// Bullets leave along the object's facing rather than toward the target.
    bool useLocalAngle = false;
    float angleOffset = 0;
    float _BetweenDelay = 0.1f;
    float _HomingAngleSpeed = 20;

private:
    float DelayBefore(int) override { return _BetweenDelay; }
    std::optional<VornFlight> FlightOf(int index) override;
};

/// The base of the patterns whose speeds and pauses are drawn at random. They have no use for
/// `_BulletSpeed`, and so none for a speed multiplier.
class VornSprayShot : public VornBaseShot {
public:
    float _RandomRangeSize = 360;
    float _RandomSpeedMin = 1;
    float _RandomSpeedMax = 3;
    float _RandomDelayMin = 0.01f;
    float _RandomDelayMax = 0.1f;

    std::string_view Complaint() const override;

protected:
    float DelayBefore(int index) override;
    /// At a random speed, somewhere in the arc that begins at `from`.
    VornFlight Scattered(float from, float arc) const;
};

class VornRandomShot : public VornSprayShot {
public:
    /// Fires backwards from the object's facing.
    bool useLocalAngle = false;
    float _RandomCenterAngle = 180;
    /// Gives each quarter of the range the same number of bullets.
    bool _EvenlyDistribute = false;

protected:
    void AimAt(float angle) { _RandomCenterAngle = angle; }
    int BeginVolley() override;
    std::optional<VornFlight> FlightOf(int index) override;

private:
    std::vector<int> undrawn;
};

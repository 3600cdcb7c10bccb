// Patterns that fire lines of several ways. A line fills from its middle outwards, so a volley that
// runs out of bullets halfway through one is still nearly centred.
#pragma once

#include "enemies/patterns/vorn_base_shot.h"

class VornFanShot : public VornBaseShot {
public:
    int _WayNum;
    float _BetweenAngle = 10;

    std::string_view Complaint() const override;

protected:
    explicit VornFanShot(int ways) : _WayNum(ways) {}

    int LineOf(int index) const { return index / _WayNum; }
    bool StartsLine(int index) const { return index % _WayNum == 0; }
    /// The first way's angle in a fan that is symmetric about `centre`.
    float BaseAngle(float centre) const;
    float WayAngle(int index, float baseAngle) const;
};

/// The base of the fans that wait between their lines.
class VornLinedShot : public VornFanShot {
public:
    float _NextLineDelay = 0.1f;

protected:
    using VornFanShot::VornFanShot;

    float DelayBefore(int index) override { return StartsLine(index) ? _NextLineDelay : 0; }
};

class VornNwayShot : public VornLinedShot {
public:
    float _CenterAngle = 180;

    explicit VornNwayShot(int ways = 5) : VornLinedShot(ways) {}

protected:
    void AimAt(float angle) { _CenterAngle = angle; }
    std::optional<VornFlight> FlightOf(int index) override;
};

/// Each bullet snakes about its way.
class VornSinWaveBulletNwayShot : public VornNwayShot {
public:
    bool useLocalAngle = false;
    float _WaveRangeSize = 40;
    float _WaveSpeed = 10;

    VornSinWaveBulletNwayShot() : VornNwayShot(4) {}

protected:
    int BeginVolley() override;
    std::optional<VornFlight> FlightOf(int index) override;
};

/// The whole fan swings to and fro.
class VornWavingNwayShot : public VornLinedShot {
public:
    float _WaveCenterAngle = 180;
    float _WaveRangeSize = 40;
    float _WaveSpeed = 5;

    VornWavingNwayShot() : VornLinedShot(5) {}

protected:
    void AimAt(float angle) { _WaveCenterAngle = angle; }
    std::optional<VornFlight> FlightOf(int index) override;
};

/// Each line is faster than the last, and turned a little.
class VornOverTakeNwayShot : public VornNwayShot {
public:
    float _DiffSpeed = 0.5f;
    float _ShiftAngle = 2;

protected:
    std::optional<VornFlight> FlightOf(int index) override;
};

/// All lines leave at once, each slower than the last.
class VornSpreadNwayShot : public VornFanShot {
public:
    /// Fires backwards from the object's facing.
    bool useLocalAngle = false;
    float _CenterAngle = 180;
    float _DiffSpeed = 0.5f;

    VornSpreadNwayShot() : VornFanShot(8) {}

protected:
    void AimAt(float angle) { _CenterAngle = angle; }
    std::optional<VornFlight> FlightOf(int index) override;
    virtual float SpreadBase();

private:
    float lineSpeed = 0;
};

/// A spread that can be jittered and can home. With `useLocalAngle` it fires forwards.
class ZelVornSpreadNwayShot final : public VornSpreadNwayShot, public VornTarget {
public:
    float angleOffset = 0;
    float randomAngleOffset = 0;
    /// 0 for no homing.
    float _HomingAngleSpeed = 0;

private:
    std::optional<VornFlight> FlightOf(int index) override;
    float SpreadBase() override;
};

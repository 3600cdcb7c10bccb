// Patterns that turn as they fire. Those named "multi" spread several arms evenly round the circle
// and fire them together.
#pragma once

#include "enemies/patterns/shots/fan_shots.h"
#include "enemies/patterns/shots/stream_shots.h"

// Adds spiral angle settings to three kinds of volley: plain, lined and random. The base volley
// asks a pattern how each bullet flies and how long to wait before it. SpiralAngle answers from
// the bullet's index, so none of these patterns declares a running angle to reset between volleys.
// The multi variants build on the single-arm ones, add an arm count and replace Complaint, which
// Shot consults before it starts a volley.
struct VornSpiral {
    float _StartAngle = 180;
    float _ShiftAngle = 5;

    /// Counts through the arms first, then on to the next turn.
    float SpiralAngle(int index, int arms = 1) const;
};

class VornSpiralShot : public VornBaseShot, public VornSpiral {
public:
    float _BetweenDelay = 0.2f;

protected:
    // Asked from the second bullet on, so 10 bullets at 0.2 seconds spread over 9 pauses, about
    // 1.8 seconds.
    float DelayBefore(int) override { return _BetweenDelay; }
    std::optional<VornFlight> FlightOf(int index) override { return Straight(SpiralAngle(index)); }
};

class VornSpiralMultiShot final : public VornSpiralShot {
public:
    int _SpiralWayNum = 4;

    std::string_view Complaint() const override;

private:
    float DelayBefore(int index) override;
    std::optional<VornFlight> FlightOf(int index) override;
};

class VornSpiralNwayShot : public VornLinedShot, public VornSpiral {
public:
    VornSpiralNwayShot() : VornLinedShot(5) {}

protected:
    std::optional<VornFlight> FlightOf(int index) override;
};

class VornSpiralMultiNwayShot final : public VornSpiralNwayShot {
public:
    int _SpiralWayNum = 4;

    std::string_view Complaint() const override;

private:
    float DelayBefore(int index) override;
    std::optional<VornFlight> FlightOf(int index) override;
};

class VornRandomSpiralShot : public VornSprayShot, public VornSpiral {
public:
    // Narrows the inherited 360 degrees; the field belongs to the base, so its default is replaced
    // here.
    VornRandomSpiralShot() { _RandomRangeSize = 30; }

protected:
    std::optional<VornFlight> FlightOf(int index) override;
};

class VornRandomSpiralMultiShot final : public VornRandomSpiralShot {
public:
    int _SpiralWayNum = 4;

    std::string_view Complaint() const override;

private:
    float DelayBefore(int index) override;
    std::optional<VornFlight> FlightOf(int index) override;
};

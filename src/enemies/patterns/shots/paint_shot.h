// A pattern that draws a picture in bullets. The picture's last row leaves first, so that it stands
// upright as it comes down the screen.
#pragma once

#include <string>
#include <vector>

#include "enemies/patterns/vorn_base_shot.h"

class VornPaintShot : public VornBaseShot {
public:
    /// Rows from the top. Every character but a blank or a dot is a bullet.
    std::vector<std::string> _PaintDataText;
    float _PaintCenterAngle = 180;
    float _BetweenAngle = 3;
    float _NextLineDelay = 0.1f;

    std::string_view Complaint() const override;

protected:
    void AimAt(float angle) { _PaintCenterAngle = angle; }
    int BeginVolley() override;
    float DelayBefore(int index) override { return index % width == 0 ? _NextLineDelay : 0; }
    std::optional<VornFlight> FlightOf(int index) override;

private:
    int width = 0;
};

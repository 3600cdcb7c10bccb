// Easing curves, which shape a tween's or a clip's progress from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Exactly 0 at 0 and 1 at 1; the back and elastic curves overshoot in between.
float Eased(Ease ease, float t);
/// By the enumerator's name, in any letter case.
std::optional<Ease> EaseNamed(std::string_view name);

/*
 * Turns linear progress into eased progress and finds curves by name. Both ways rely on one
 * numbering: after Linear at 0, each family takes three values in a row, in the order of
 * DIRECTIONS. Families, directions and the Ease values must therefore keep matching orders.
 */
#include "engine/motion/ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/math/vector2.h"

namespace {

// Follows a chain of parabolas backwards, as `place` falls from SPAN to 0. STEEPNESS is SPAN
// squared, so each arc is the squared distance from its middle plus its depth. At t = 0 that is
// 0.015625 + 0.984375 = 1, and the result is 0.
float BounceIn(float t) {
    constexpr float STEEPNESS = 7.5625f;
    constexpr float SPAN = 2.75f;
    struct Arc {
        float end;
        float middle;
        float depth;
    };
    constexpr std::array<Arc, 4> ARCS{
        {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {SPAN, 2.625f, 0.984375f}}};
    const float place = (1 - t) * SPAN;
    // The search leaves out the last arc, which then serves as the answer when `place` equals
    // SPAN.
    const Arc& arc = *std::find_if(ARCS.begin(), ARCS.end() - 1,
                                   [&](const Arc& each) { return place < each.end; });
    const float offset = (place - arc.middle) / SPAN;
    return 1 - (STEEPNESS * offset * offset + arc.depth);
}

/// Each family is given by its ease-in curve; the other two are mirror images of it.
struct Family {
    std::string_view name;
    float (*in)(float t);
};

constexpr std::array<Family, 10> FAMILIES{{
    {"sine", [](float t) { return 1 - std::cos(t * PI / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"quart", [](float t) { return t * t * t * t; }},
    {"quint", [](float t) { return t * t * t * t * t; }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"elastic",
     [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * PI / 0.3f); }},
    {"back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"bounce", BounceIn},
}};

constexpr std::array<std::string_view, 3> DIRECTIONS{"in", "out", "inout"};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are answered exactly, because some curves miss them: the expo formula gives about
    // 0.001 at 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) {
        return std::clamp(t, 0.0f, 1.0f);
    }
    // Ease value 5 is curve 4: 4 / 3 picks family 1, quad, and 4 % 3 picks direction 1, out.
    const std::size_t curve = static_cast<std::size_t>(ease) - 1;
    const auto in = FAMILIES[curve / DIRECTIONS.size()].in;
    switch (curve % DIRECTIONS.size()) {
        case 0:
            return in(t);
        case 1:
            return 1 - in(1 - t);
        default:
            // Half-size copies of the curve meet at 0.5: for quad, 0.25 gives 0.125 and 0.75 gives
            // 0.875.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> EaseNamed(std::string_view name) {
    std::string lower(name);
    // Taken as unsigned because tolower is undefined for negative characters.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "linear") {
        return Ease::Linear;
    }
    for (std::size_t curve = 0; curve < FAMILIES.size() * DIRECTIONS.size(); ++curve) {
        const std::string_view direction = DIRECTIONS[curve % DIRECTIONS.size()];
        // The direction comes first, so "OutQuad" matches at curve 4 and gives value 5.
        if (lower == std::string(direction).append(FAMILIES[curve / DIRECTIONS.size()].name)) {
            return static_cast<Ease>(curve + 1);
        }
    }
    return std::nullopt;
}

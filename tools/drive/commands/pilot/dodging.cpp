/*
 * Scores a handful of places to fly to and returns the cheapest. SafestWayTo first narrows the
 * view to the threats that could matter, then has Risk play out the flight to each place against
 * them. A direct way without risk is taken at once; otherwise it competes with staying put,
 * keeping the present course and 24 sidesteps, each charged for its risk and its distance from the
 * goal. Nothing is remembered between calls: the destination passed in is what keeps the ship from
 * wavering.
 */
#include "drive/commands/pilot/dodging.h"

#include <algorithm>
#include <glm/common.hpp>

namespace {

constexpr int SAMPLES = 16;
constexpr float SAMPLE_SECONDS = 0.05f;
constexpr float HORIZON_SECONDS = SAMPLES * SAMPLE_SECONDS;

constexpr int DIRECTIONS = 8;
constexpr float SIDESTEPS[] = {0.4f, 1.0f, 2.0f};
constexpr float FURTHEST = 2.5f;

/// Gaps from the ship's middle: one is a hit, and the other feels safe.
constexpr float FATAL_GAP = 0.28f;
constexpr float EASY_GAP = 0.8f;

// Costs, in units of distance from the goal.
constexpr float FOR_A_HIT = 300;
constexpr float FOR_A_GRAZE = 10;
constexpr float PER_UNIT_OFF_LEVEL = 0.5f;
constexpr float PER_UNIT_OF_DITHERING = 0.15f;

using Threats = std::vector<const Sighting*>;

// Returns pointers into the view, which must outlive the list.
Threats ThreatsInReach(const View& view, Vector2 ship, float age) {
    Threats near;
    for (const Sighting& threat : view.threats) {
        // Measured from the middle of the horizon, half the travel covers the threat's whole path.
        // At speed 10 that is 10 * 0.8 / 2 = 4 units, so threats within 4 + 2.5 + 0.8 = 7.3 are
        // kept.
        const float travel = Length(threat.velocity) * HORIZON_SECONDS / 2;
        if (threat.GapTo(ship, age + HORIZON_SECONDS / 2) < travel + FURTHEST + EASY_GAP) {
            near.push_back(&threat);
        }
    }
    return near;
}

/// What is due soon weighs most, since there will be other looks before the rest.
float Risk(Vector2 destination, const Flight& flight, const Threats& threats, float age) {
    float risk = 0;
    for (int sample = 1; sample <= SAMPLES; ++sample) {
        const float seconds = static_cast<float>(sample) * SAMPLE_SECONDS;
        const Vector2 ship = MoveTowards(flight.position, destination, flight.speed * seconds);
        // Starting at the easy gap makes anything further away cost exactly 0, which the test for
        // a free way in SafestWayTo depends on.
        float gap = EASY_GAP;
        for (const Sighting* threat : threats) {
            gap = std::min(gap, threat->GapTo(ship, age + seconds));
        }
        // Runs from 0 at the easy gap to 1 at the fatal one and beyond 1 when closer still. A gap
        // of 0.54 gives 0.5, so a graze cost of 2.5.
        const float closeness = (EASY_GAP - gap) / (EASY_GAP - FATAL_GAP);
        // Falls from about 0.94 at the first sample to 0.11 at the last; squared below, that is
        // 0.89 against 0.01.
        const float urgency = 1 - seconds / (HORIZON_SECONDS + 2 * SAMPLE_SECONDS);
        const float cost = FOR_A_GRAZE * closeness * closeness + (gap < FATAL_GAP ? FOR_A_HIT : 0);
        risk += urgency * urgency * cost;
    }
    return risk;
}

}  // namespace

Vector2 SafestWayTo(Vector2 goal, const Flight& flight, const View& view, float age) {
    const Threats threats = ThreatsInReach(view, flight.position, age);
    Vector2 best = MoveTowards(flight.position, goal, FURTHEST);
    if (Risk(best, flight, threats, age) == 0) {
        return best;
    }

    std::vector<Vector2> choices{best, flight.position, flight.destination};
    for (int direction = 0; direction < DIRECTIONS; ++direction) {
        const Vector2 heading = Heading(static_cast<float>(direction) * 360 / DIRECTIONS);
        for (const float distance : SIDESTEPS) {
            choices.push_back(
                glm::clamp(flight.position + heading * distance, flight.area.min, flight.area.max));
        }
    }
    float least = INFINITY;
    for (const Vector2& choice : choices) {
        // Sideways error counts in full and height by half: a place 2 across and 2 above the goal
        // costs 2 + 1 = 3.
        const Vector2 miss = glm::abs(choice - goal);
        const float cost = Risk(choice, flight, threats, age) + miss.x +
                           PER_UNIT_OFF_LEVEL * miss.y +
                           PER_UNIT_OF_DITHERING * Distance(choice, flight.destination);
        // On a tie the earlier choice stays, so the direct way comes before holding still, and
        // both before a sidestep.
        if (cost < least) {
            least = cost;
            best = choice;
        }
    }
    return best;
}

/*
 * Chooses the point the ship should make for: a pickup within reach, else a post from which to
 * shoot the most inviting target, else a place near the bottom. Goal runs WatchProgress on each
 * view first, so that the stall clock and the shunned targets are up to date when ChooseTarget and
 * FiringPost use them. The current target, its hit points and the time it was last hurt carry over
 * between calls. Clocks run on the view's own time, while age brings sightings forward from the
 * moment they were taken.
 */
#include "drive/commands/pilot/hunter.h"

#include <algorithm>
#include <cmath>

#include "enemies/basic/enemy.h"
#include "enemies/stones/stone.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float HOME_Y = -4.2f;
constexpr float SHOT_SPEED = 18;
constexpr float LONGEST_LEAD = 1.5f;
constexpr float RANGE = 3;

/// Pickups are met on the way down, once they are this low.
constexpr float PICKUP_CEILING_Y = -0.5f;
constexpr float PICKUP_FLOOR_Y = -6.2f;
constexpr float CHASE_SPEED = 6;

constexpr double PATIENCE_SECONDS = 2.5;
constexpr double SHUN_SECONDS = 6;
/// With no harm done for this long it tries each of the other ranges for as long again. The last
/// leads a chaser up the screen, to be dived under.
constexpr double STALL_SECONDS = 5;
constexpr float STALL_RANGES[] = {RANGE, 1.6f, 0.3f, -3};

// What makes a target less inviting, in units of sideways travel.
constexpr float PER_UNIT_OF_HEIGHT = 0.25f;
constexpr float FOR_SWITCHING = 1;
constexpr float FOR_BEING_BEHIND = 5;
constexpr float FOR_A_SHIELD = 6;
constexpr float FOR_BEING_SHUNNED = 12;

// A stone is looked for up through the parents, an enemy only on the object itself. Anything else
// counts as 1, a figure that never falls, so such a target runs out of patience.
float HitPointsOf(const Collider& shape) {
    if (const Stone* stone = shape.Object().GetInParents<Stone>()) {
        return stone->hp;
    }
    const Enemy* enemy = shape.Object().Get<Enemy>();
    return enemy ? enemy->hp : 1;
}

}  // namespace

Vector2 Hunter::Goal(const View& view, float age, Vector2 ship) {
    WatchProgress(view);
    if (const std::optional<Vector2> pickup = PickupGoal(view, age, ship)) {
        // Holds the patience clock while the ship is off collecting, so the target is not shunned
        // merely because nobody was shooting at it.
        targetHurtAt = view.time;
        return *pickup;
    }
    const Sighting* quarry = ChooseTarget(view, ship);
    // With no target the ship drifts to the middle, each call aiming a fifth closer: from x = 2 it
    // heads for 1.6.
    return quarry ? FiringPost(*quarry, age, view.time) : Vector2{ship.x * 0.8f, HOME_Y};
}

std::optional<Vector2> Hunter::PickupGoal(const View& view, float age, Vector2 ship) {
    std::optional<Vector2> nearest;
    for (const Sighting& pickup : view.pickups) {
        // An estimate from where the pickup was seen. At a distance of 3 and an age of 0.1 it is
        // 0.6 seconds, so one falling at 2 units a second is met 1.2 lower.
        const float seconds = age + Distance(pickup.centre, ship) / CHASE_SPEED;
        const Vector2 meeting = pickup.centre + pickup.velocity * seconds;
        const bool inReach = pickup.centre.y < PICKUP_CEILING_Y && meeting.y > PICKUP_FLOOR_Y;
        // Despite the variable's name, the lowest meeting point wins, since that pickup will be
        // lost first.
        if (pickup.shape && inReach && (!nearest || meeting.y < nearest->y)) {
            nearest = meeting;
        }
    }
    return nearest;
}

void Hunter::WatchProgress(const View& view) {
    float total = 0;
    for (const Sighting& sighting : view.targets) {
        total += sighting.shape ? HitPointsOf(*sighting.shape) : 0;
    }
    // Any fall in the total counts as progress, including a target that has vanished. An empty
    // view also resets the clock, so a quiet spell does not count as a stall.
    if (total < hitPoints || view.targets.empty()) {
        progressAt = view.time;
    }
    hitPoints = total;

    std::erase_if(shunned, [&](const Shunned& each) { return each.until < view.time; });
    if (!target) {
        return;
    }
    const float left = HitPointsOf(*target);
    // The exchange stores the new figure while handing back the old one, so each view is compared
    // with the one before.
    if (left < std::exchange(targetHitPoints, left)) {
        targetHurtAt = view.time;
    } else if (view.time - targetHurtAt > PATIENCE_SECONDS) {
        // Clearing the target makes ChooseTarget start afresh. A shunned shape can still be picked
        // when nothing better is there; failing again after 2.5 seconds, it gets a second entry
        // before the first runs out.
        shunned.push_back({std::exchange(target, nullptr), view.time + SHUN_SECONDS});
    }
}

float Hunter::Reluctance(const Sighting& candidate, Vector2 ship) const {
    const Enemy* enemy = candidate.shape->Object().Get<Enemy>();
    const auto failures = std::ranges::count(shunned, candidate.shape, &Shunned::shape);
    // The lowest sum wins. A new target 2 units to the side at height 4 scores 2 + 1 + 1 = 4, and
    // each entry in the shunned list adds 12.
    return std::abs(candidate.centre.x - ship.x) + PER_UNIT_OF_HEIGHT * candidate.centre.y +
           (candidate.shape == target ? 0 : FOR_SWITCHING) +
           (candidate.centre.y < ship.y ? FOR_BEING_BEHIND : 0) +
           (enemy && enemy->protectByShield ? FOR_A_SHIELD : 0) +
           static_cast<float>(failures) * FOR_BEING_SHUNNED;
}

const Sighting* Hunter::ChooseTarget(const View& view, Vector2 ship) {
    const Sighting* best = nullptr;
    float least = 0;
    for (const Sighting& candidate : view.targets) {
        if (!candidate.shape || !candidate.shape->IsLive()) {
            continue;
        }
        // A stone that has gone past is no concern: its wave ends without it.
        if (candidate.centre.y < HOME_Y + 1 && !candidate.shape->Object().Get<Enemy>()) {
            continue;
        }
        const float reluctance = Reluctance(candidate, ship);
        // The first candidate is taken whatever its score, because scores can be negative for
        // targets below the middle of the world.
        if (!best || reluctance < least) {
            best = &candidate;
            least = reluctance;
        }
    }
    // The hit points are reset with the target, or the next view would be compared with those of
    // the previous one.
    if (best && best->shape != target) {
        target = best->shape;
        targetHitPoints = HitPointsOf(*target);
        targetHurtAt = view.time;
    }
    return best;
}

Vector2 Hunter::FiringPost(const Sighting& quarry, float age, double time) const {
    const Vector2 at = quarry.centre + quarry.velocity * age;
    // Twelve seconds without progress give attempt 2 and so a range of 0.3. At 20 seconds the
    // tactics start over, but the attempt is no longer 0, so the sway goes on.
    const auto attempt = static_cast<std::size_t>((time - progressAt) / STALL_SECONDS);
    const std::size_t tactic = attempt % std::size(STALL_RANGES);
    const float closest = at.y - quarry.radius - quarry.half.y - STALL_RANGES[tactic];
    // The usual tactic never rises above the home line, while the others may follow the target up
    // the screen.
    const float y = tactic == 0 ? std::min(closest, HOME_Y) : closest;
    // How far the target moves sideways while a shot climbs to it: at 2 units a second and 9 units
    // up, 2 * 9 / 18 = 1. A ship above its target gets no lead.
    const float lead = quarry.velocity.x * std::max(at.y - y, 0.0f) / SHOT_SPEED;
    // Twin guns can straddle a small target, so a stalled pilot also sways.
    const float sway = attempt == 0 ? 0 : 0.45f * static_cast<float>(std::sin(time * 3));
    return {at.x + std::clamp(lead, -LONGEST_LEAD, LONGEST_LEAD) + sway, y};
}

// Decides where a pilot would like to be if nothing were shooting back: on a pickup, or under a
// target. It gives up on a target that takes no harm, and changes its range when none does, so that
// no wave is stalled by its stubbornness.
#pragma once

#include <optional>

#include "drive/commands/pilot/lookout.h"

class Hunter {
public:
    /// `age` is how many seconds ago the view was taken.
    Vector2 Goal(const View& view, float age, Vector2 ship);

private:
    struct Shunned {
        Ref<Collider> shape;
        double until = 0;
    };

    static std::optional<Vector2> PickupGoal(const View& view, float age, Vector2 ship);
    const Sighting* ChooseTarget(const View& view, Vector2 ship);
    float Reluctance(const Sighting& candidate, Vector2 ship) const;
    void WatchProgress(const View& view);
    Vector2 FiringPost(const Sighting& quarry, float age, double time) const;

    Ref<Collider> target;
    std::vector<Shunned> shunned;
    /// The hit points on screen at the last look, and when they last fell.
    float hitPoints = 0;
    double progressAt = 0;
    /// The same for the target alone.
    float targetHitPoints = 0;
    double targetHurtAt = 0;
};

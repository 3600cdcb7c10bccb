// A pilot's eyes. It reads the shapes on the screen, and learns their speeds as a player does: by
// comparing one look with the last.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/ref.h"

class Collider;

/// A box with rounded corners, which fits circles, beams and hulls alike.
struct Sighting {
    Ref<Collider> shape;
    Vector2 centre;
    /// The box's own x axis, and half its size.
    Vector2 axis{1, 0};
    Vector2 half;
    float radius = 0;
    Vector2 velocity;

    /// How far a point is from its outline, that many seconds on.
    float GapTo(Vector2 point, float seconds) const;
};

struct View {
    /// In game seconds.
    double time = 0;
    std::vector<Sighting> threats;
    std::vector<Sighting> targets;
    std::vector<Sighting> pickups;
};

class Lookout {
public:
    View Look(bool mindsThreats);

private:
    struct Track {
        Vector2 centre;
        double time = 0;
    };

    Sighting Sight(Collider& collider, double now);

    /// The keys are only compared, never followed.
    std::unordered_map<const Collider*, Track> tracks;
};

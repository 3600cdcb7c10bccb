// Picks where to fly next: as near the goal as the threats in view allow, assuming that each of
// them keeps its course.
#pragma once

#include "drive/commands/pilot/lookout.h"
#include "engine/math/rect.h"

struct Flight {
    Vector2 position;
    /// Where it is heading now, which it would rather keep to.
    Vector2 destination;
    float speed = 0;
    /// Where it may go.
    Rect area;
};

/// `age` is how many seconds ago the view was taken.
Vector2 SafestWayTo(Vector2 goal, const Flight& flight, const View& view, float age);

// Gives a hand-placed enemy the flight that a spawner gives a pooled one: a straight entry, after
// which it takes up its attack.
#pragma once

#include "enemies/basic/enemy_fly.h"
#include "engine/scene/scene_object.h"

class PlacedFlight final : public Component {
public:
    PlacedFlight(Vector2 entryOffset, float entrySeconds)
        : way(entryOffset), seconds(entrySeconds) {}

    void OnFirstFrame() override {
        const Vector2 start = Object().Position();
        Object().Require<EnemyFly>().StartFly(
            {.paths = {start, start + way}, .durationMove = seconds}, 0);
    }

private:
    Vector2 way;
    float seconds;
};

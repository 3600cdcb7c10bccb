/*
 * Registers the pairs of hit layers that may touch, by walking one table.
 */
#include "kit/layers.h"

#include "engine/physics/physics.h"

// A pair that is not in the table is not registered here: enemy fire is paired with INTERCEPTOR,
// but not with PLAYER_SHOT.
void LetLayersMeet() {
    using namespace HitLayer;
    // The first of each pair hears of a contact first.
    constexpr std::pair<int, int> MEETINGS[] = {
        {PLAYER_SHOT, ENEMY},
        {PLAYER_SHOT, OBSTACLE},
        {INTERCEPTOR, ENEMY},
        {INTERCEPTOR, OBSTACLE},
        {INTERCEPTOR, ENEMY_SHOT},
        {GUARD, ENEMY},
        {GUARD, OBSTACLE},
        {GUARD, ENEMY_SHOT},
        {PLAYER, ENEMY},
        {PLAYER, OBSTACLE},
        {PLAYER, ENEMY_SHOT},
        {PLAYER, PICKUP},
        {PLAYER, TRAP},
        {EDGE, ENEMY},
        {EDGE, OBSTACLE},
        {EDGE, ENEMY_SHOT},
        {EDGE, PICKUP},
    };
    for (const auto& [first, second] : MEETINGS) {
        Physics::LetMeet(first, second);
    }
}

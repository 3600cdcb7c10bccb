// Which layers of shapes meet, and questions about what lies where. No two layers meet until they
// are told to.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

using LayerMask = std::uint32_t;

inline constexpr int LAYER_COUNT = 32;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

struct CastHit {
    /// Good for this step only.
    Collider* collider = nullptr;
    Vector2 point;
    float distance = 0;
};

class Physics {
public:
    /// Overlaps between the two layers are reported, to the object on `first` first.
    static void LetMeet(int first, int second);

    /// The nearest live shape along the way. One that overlaps the start is hit at distance 0.
    static std::optional<CastHit> RayCast(Vector2 origin, Vector2 direction, float distance,
                                          LayerMask layers);
    static std::optional<CastHit> CircleCast(Vector2 origin, float radius, Vector2 direction,
                                             float distance, LayerMask layers);
    static std::vector<Collider*> OverlapCircle(Vector2 centre, float radius, LayerMask layers);
    static std::vector<Collider*> OverlapPoint(Vector2 point, LayerMask layers);
};

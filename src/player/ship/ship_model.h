// One of the ten hulls that the ship can show. It is all looks: the hull banks into sideways
// movement, the engines burn longer when it climbs, and the guns flash.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class ParticleEmitter;

class ShipModel final : public Component {
public:
    /// Adds the model of ship 1 to 10, switched off.
    static ShipModel& Build(SceneObject& parent, int ship);

    Ref<SceneObject> superWings;
    Ref<SceneObject> body;
    std::vector<Ref<SceneObject>> flames;
    std::vector<Ref<ParticleEmitter>> muzzles;

    void FlashMuzzles();

    void OnEnable() override;
    void OnLateFrame() override;

private:
    Vector2 lastPosition;
    /// The recent velocity as a share of a brisk one, from -1 to 1 on each axis.
    Vector2 lean;
};

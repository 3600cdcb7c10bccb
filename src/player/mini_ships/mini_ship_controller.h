// A mini ship that flies and fires beside the player's for a while. Switch it on first, and then
// give it its slot.
#pragma once

#include "engine/scene/component.h"

class MiniShipController : public Component {
public:
    static void BuildAll(class Player&, SceneObject&) {}  // PENDING
    /// Seconds left.
    float timeLife = 0;
    /// 1 left, 2 right.
    int posOrder = 0;

    /// The length of a full flight, in seconds.
    float CalculatorDroneTime();
    /// For mini ship 7.
    void ShowWings();
};

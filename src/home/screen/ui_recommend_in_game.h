// The panel on a battle's result that recommends a ship and leads to the hangar.
#pragma once

#include "engine/scene/component.h"

class UIRecommendInGame : public Component {
public:
    /// Adds the panel to a canvas, hidden.
    static UIRecommendInGame& Build(SceneObject& canvas);

    Ref<SceneObject> panelRecommend;

    void ShowRecommend(int indexShip);
};

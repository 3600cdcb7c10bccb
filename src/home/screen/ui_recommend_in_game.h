// The panel on a battle's result that recommends a ship and leads to the hangar.
#pragma once

#include "engine/scene/component.h"

class Button;
class Image;

class UIRecommendInGame final : public Component {
public:
    /// Adds the panel to a canvas, hidden.
    static UIRecommendInGame& Build(SceneObject& canvas);

    Ref<SceneObject> panelRecommend;
    Ref<Button> btnRecommend;
    Ref<Image> iconRecommend;

    /// Takes the ship's number.
    void ShowRecommend(int indexShip);
    void ClickRecommend();

    void OnFirstFrame() override;
};

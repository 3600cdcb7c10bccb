// The battle screen's counter of items collected toward the weekly quest. It hides itself when no
// week or quest is under way.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
class Text;

class UIQuestProgress : public Component {
public:
    /// Adds the counter to the battle's display, under the pause button.
    static UIQuestProgress& Build(SceneObject& parent);

    Ref<Image> imgQuest;
    Ref<Text> txtProgress;
    /// One for each week.
    std::vector<Sprite> listSprQuest;
    Sprite sprHalloween;

    void UpdateText();

    void OnFirstFrame() override;
};

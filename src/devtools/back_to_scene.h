// The back key of a developer's scene, and its back button: both go to one scene.
#pragma once

#include <string>

#include "engine/scene/component.h"

class BackToScene final : public Component {
public:
    std::string scene;

    void Leave();
    void OnFrame() override;
};

/// The back button in the top left corner, with the key, leading to `scene`.
void AddWayBack(SceneObject& sceneRoot, SceneObject& canvas, std::string_view scene);

/// The overlay, unless an earlier scene already made the one that lives on.
void AddOverlayIfMissing(SceneObject& sceneRoot);

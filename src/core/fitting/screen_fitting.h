// Components that adapt a scene to screens taller than 720 x 1280. Canvases and the camera keep
// their width by themselves; these move the widgets that need it and note the screen's shape.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Camera;
class Widget;

/// In every menu scene: sets `ItemManager::isIphoneX` on the tallest screens, for good.
class FitScreenManager final : public Component {
public:
    void OnFirstFrame() override;
};

/// Moves widgets clear of a notch, and down into the extra height of a tall screen.
class SetUIForIphoneX final : public Component {
public:
    /// Moved below the notch.
    std::vector<Ref<Widget>> rectTrans;
    /// Moved down on every tall screen.
    std::vector<Ref<Widget>> rectTrans2;
    /// Lists whose top edge moves below the notch.
    std::vector<Ref<Widget>> rectGridTrans;
    /// Lists whose bottom edge moves down.
    std::vector<Ref<Widget>> rectGridTrans2;

    void OnFirstFrame() override;
};

/// Lengthens a scroll view's content on a tall screen without a notch.
class SetScrollFor189 final : public Component {
public:
    Ref<Widget> rectContent;

    void OnFirstFrame() override;
};

/// In every battle: notes how far up the camera sees, in `ItemManager::sizeYCamera`.
class Camera189 final : public Component {
public:
    Ref<Camera> cameraGameplay;

    void OnCreate() override;
};

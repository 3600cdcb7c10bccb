// The rows and the tabs of the endless mode's leaderboard.
#pragma once

#include <array>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class ScrollView;
class SpriteRenderer;
class demo;

class ControllerEndLess final : public Component {
public:
    /// One row for each place.
    std::vector<Ref<SceneObject>> listUser;

    void OnFirstFrame() override;
};

/// A tab that lists everyone or only friends, and glides the list back to its top.
class ChoseButon final : public Component {
public:
    Ref<ScrollView> scrollrect;
    std::array<Ref<SpriteRenderer>, 2> other;
    bool isFriends = false;
    Ref<demo> a;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPointerDown() override;

private:
    Vector2 startpoint;
    bool reload = false;
};

// The row of life icons in an endless or tournament run.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class GroupLife : public Component {
public:
    std::vector<Ref<SceneObject>> lifes;

    void UpdateLife(int life);
};

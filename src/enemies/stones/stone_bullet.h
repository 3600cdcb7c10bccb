// A rock that a mini boss gathers and throws (the pool's "StoneBullet").
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class StoneBullet : public Component {
public:
    void StartMove(Vector2 pos);
};

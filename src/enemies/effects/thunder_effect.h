// A flickering bolt of lightning between two points, as the twin mini boss and mini ship 5 throw.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class LineRenderer;

class ThunderEffect : public Component {
public:
    /// The bolt gets a shape, and so can hit.
    bool isCreateBox = false;
    Ref<SceneObject> m_StartObject;
    Ref<SceneObject> m_EndObject;
    /// The picture that `Setup` stretches between the ends.
    Ref<SceneObject> m_LineObject;
    Ref<LineRenderer> m_LineRenderer;
    /// The frames of the flicker; at least three.
    std::vector<Sprite> m_SpriteList;

    void Setup(Vector2 start, Vector2 end);
    void ShowStartPoint(bool shown);
    void ShowEndPoint(bool shown);
    void SetOrderLayer(int layer, int order);
    void AddColliderToLine(LineRenderer& line, Vector2 start, Vector2 end);
};

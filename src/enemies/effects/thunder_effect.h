// A flickering bolt of lightning between two points, as the twin mini boss and mini ship 5 throw.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class LineRenderer;

class ThunderEffect final : public Component {
public:
    /// The bolt gets a shape that stops the player's bullets.
    bool isCreateBox = false;
    Ref<SceneObject> m_StartObject;
    Ref<SceneObject> m_EndObject;
    /// May be absent. It is 3.5 units long, and `Setup` stretches it between the ends.
    Ref<SceneObject> m_LineObject;
    Ref<LineRenderer> m_LineRenderer;
    /// The frames of the flicker; at least three.
    std::vector<Sprite> m_SpriteList;

    void Setup(Vector2 start, Vector2 end);
    void ShowStartPoint(bool shown);
    void ShowEndPoint(bool shown);
    void SetOrderLayer(int layer, int order);
    void AddColliderToLine(Vector2 start, Vector2 end);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowFrame(int index);

    Ref<Collider> lineCollider;
    float m_Timer = 0;
    int currentIndex = 0;
};

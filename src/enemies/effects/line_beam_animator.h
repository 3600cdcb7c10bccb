// Keeps the line renderer of its object stretched between two ends, or through a chain of nodes,
// with its picture flowing along it.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class LineRenderer;

class LineBeamAnimator final : public Component {
public:
    /// The beam's object follows `startObj`, and the ends follow the two objects.
    Ref<SceneObject> startObj;
    Ref<SceneObject> endObj;
    bool updateStartPos = true;
    bool updateEndPos = true;
    Vector2 startPos;
    Vector2 endPos;
    /// Kept at the end.
    Ref<SceneObject> impact;

    /// With two or more the beam runs through them instead.
    std::vector<Ref<SceneObject>> chainNodes;
    /// Lays the nodes out on half an ellipse.
    bool autoArc = false;

    /// The width goes from `minWidth` to `maxWidth` as `widthMult` goes from 1 to `maxMult`.
    bool updateSize = true;
    float widthMult = 1;
    float maxMult = 3;
    float minWidth = 1.5f;
    float maxWidth = 3;

    /// In pictures a second, and the length of one picture; 0 leaves either alone.
    float textureScrollSpeed = 8;
    float textureLengthScale = 3;

    void UpdateBeam();

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override { UpdateBeam(); }
    void OnDisable() override { ShowNodes(false); }

private:
    void FollowEnds();
    void RunThroughNodes();
    void ShowNodes(bool shown);

    Ref<LineRenderer> line;
};

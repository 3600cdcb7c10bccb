// The root of a tree of widgets. Its object is scaled to a hundredth, so that its children use
// canvas units: origin in the middle, y up, 720 wide and as tall as the screen. It ignores the
// camera's shake and zoom. Give its object another `drawOrder` to layer it with world sprites.
#pragma once

#include "engine/render/drawable.h"

class Canvas final : public Component, public DrawModifier {
public:
    /// The draw layer of a canvas that was given no order of its own.
    static constexpr int DEFAULT_LAYER = 100;

    /// Adds a canvas that covers the screen, and answers its object.
    static SceneObject& Create(SceneObject& parent, std::string_view name);
    /// Adds a small one that stands in the world and moves with its parent: a health bar, say.
    /// A lone text or image needs none.
    static SceneObject& CreateInWorld(SceneObject& parent, std::string_view name, Vector2 size);

    explicit Canvas(bool standsInWorld = false) : inWorld(standsInWorld) {}

    void OnEnable() override;
    void OnFrame() override { FitScreen(); }
    void Modify(DrawState& state) const override;

private:
    void SetUp();
    void FitScreen();

    bool inWorld;
    bool isSetUp = false;
};

/*
 * Builds the backdrop's layers under one object and moves them on every animation step. Create
 * makes the renderers and Show gives them the pictures of a place, which can be changed later
 * without rebuilding. Sky and stars stay put while their tiled picture scrolls; scenery really
 * moves, and comes back at the top. ClearBackdrop reaches the backdrops through a search of the
 * scenes, so a page needs no reference to them.
 */
#include "kit/backdrop.h"

#include "engine/scene/scenes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/math/numbers.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "kit/layers.h"

namespace {

/// Every sector ends with a boss.
constexpr int FIRST_LEVEL_OF_SECTOR[Backdrop::SECTOR_COUNT] = {1, 13, 29, 45, 65, 85, 105, 125};

// World units a second at a pace of 1.
constexpr float SKY_SPEED = 0.1f;
constexpr float FAR_STAR_SPEED = 0.45f;
constexpr float NEAR_STAR_SPEED = 1.5f;
constexpr float FAR_SCENERY_SPEED = 0.22f;
constexpr float NEAR_SCENERY_SPEED = 0.6f;

/// Covers the edges while the camera shakes.
constexpr float OVERSCAN = 1.1f;
/// Scenery turns round this far from the middle, well out of sight.
constexpr float SCENERY_RANGE = 13;
/// Scenery is dimmed so that nobody takes it for something to shoot.
constexpr Color SCENERY_TINT{0.72f, 0.72f, 0.78f, 1};

constexpr std::string_view FAR_STARS = "stars/far";
constexpr std::string_view NEAR_STARS = "stars/near";
constexpr std::string_view SKY = "sky";
constexpr std::string_view FAR_SCENERY = "far";
constexpr std::string_view NEAR_SCENERY = "near";

std::string PieceOf(std::string_view place, std::string_view piece) {
    return fmt::format("backdrops/{}/{}", place, piece);
}

SpriteRenderer& AddTiled(SceneObject& parent, std::string_view name, Sprite sprite) {
    SpriteRenderer& layer = parent.AddChild(name).Add<SpriteRenderer>(std::move(sprite));
    // The scale comes on top of a size equal to the view, so the layer is a tenth larger than the
    // screen each way.
    layer.Object().SetLocalScale(OVERSCAN);
    layer.tiled = true;
    layer.size = Camera::View().Size();
    return layer;
}

SpriteRenderer& AddScenery(SceneObject& parent, std::string_view name, Vector2 position) {
    SpriteRenderer& scenery = parent.AddChild(name, position).Add<SpriteRenderer>();
    scenery.color = SCENERY_TINT;
    return scenery;
}

// Scrolls by shifting the tile offset, which counts in whole pictures. At 100 pixels a unit, a
// picture 1000 pixels high is 10 units, so a distance of 0.15 shifts it by 0.015. Repeat keeps the
// offset from growing without end. The size is set anew each time to follow a view that changes,
// and a layer without a sprite has no height to divide by.
void Slide(SpriteRenderer& layer, float distance) {
    layer.size = Camera::View().Size();
    if (layer.sprite) {
        const float pictureHeight = layer.sprite.Size().y / 100;
        layer.tileOffset.y = Repeat(layer.tileOffset.y - distance / pictureHeight, 1);
    }
}

void Drift(SceneObject& scenery, float distance) {
    Vector2 position = scenery.LocalPosition() - Vector2{0, distance};
    if (position.y < -SCENERY_RANGE) {
        // Coming back on the other side makes the same picture look less repeated: scenery that
        // leaves at x 2.3 returns at x -2.3.
        position = {-position.x, SCENERY_RANGE};
    }
    scenery.SetLocalPosition(position);
}

}  // namespace

Backdrop& Backdrop::Create(SceneObject& parent, std::string_view place, float pace) {
    SceneObject& object = parent.AddChild("Backdrop");
    object.drawOrder = DrawLayer::BACKDROP;
    Backdrop& backdrop = object.Add<Backdrop>();
    backdrop.pace = pace;
    backdrop.sky = AddTiled(object, "sky", {});
    backdrop.farStars = AddTiled(object, "farStars", FAR_STARS);
    backdrop.farScenery = AddScenery(object, "farScenery", {-2.4f, 1.5f});
    backdrop.nearScenery = AddScenery(object, "nearScenery", {2.3f, 11});
    backdrop.nearStars = AddTiled(object, "nearStars", NEAR_STARS);
    backdrop.Show(place);
    return backdrop;
}

int Backdrop::SectorOfLevel(int level) {
    // Finds the first sector that starts after this level; its index is the sector's number
    // counted from 1. Level 12 stops at 13, index 1, so sector 1; level 13 stops at 29, index 2,
    // so sector 2. Levels past 125 stay in sector 8, and a level below 1 is raised to sector 1.
    const auto* after = std::ranges::upper_bound(FIRST_LEVEL_OF_SECTOR, level);
    return std::max(static_cast<int>(after - FIRST_LEVEL_OF_SECTOR), 1);
}

std::string Backdrop::PlaceOfLevel(int level) {
    return fmt::format("sector{}", SectorOfLevel(level));
}

std::vector<std::string> Backdrop::SpriteNames(std::string_view place) {
    // Show builds the same names, so a change to the layers has to be made in both.
    return {PieceOf(place, SKY), std::string(FAR_STARS), std::string(NEAR_STARS),
            PieceOf(place, FAR_SCENERY), PieceOf(place, NEAR_SCENERY)};
}

void Backdrop::Show(std::string_view place) {
    const auto ifDrawn = [&](std::string_view piece) {
        const std::string name = PieceOf(place, piece);
        return Sprite::Exists(name) ? Sprite(name) : Sprite();
    };
    // The sky is set without asking whether it exists, unlike the scenery, which may be left
    // empty. The stars are the same everywhere and are not touched here.
    sky->sprite = PieceOf(place, SKY);
    farScenery->sprite = ifDrawn(FAR_SCENERY);
    nearScenery->sprite = ifDrawn(NEAR_SCENERY);
}

void Backdrop::ShowNearScenery(bool shown) {
    // Switches the object, not the sprite, so Show can change the picture meanwhile. OnAnimate
    // goes on moving it, too.
    nearScenery->Object().SetActive(shown);
}

void Backdrop::OnAnimate() {
    // One pace scales all layers alike and so keeps their depth: near stars move 1.5 units a
    // second in battle and 0.18 at the menu's 0.12.
    const float seconds = Time::Delta() * pace;
    Slide(*sky, SKY_SPEED * seconds);
    Slide(*farStars, FAR_STAR_SPEED * seconds);
    Slide(*nearStars, NEAR_STAR_SPEED * seconds);
    Drift(farScenery->Object(), FAR_SCENERY_SPEED * seconds);
    Drift(nearScenery->Object(), NEAR_SCENERY_SPEED * seconds);
}

void ClearBackdrop::OnEnable() {
    // Acts on the backdrops found at this moment.
    for (Backdrop* backdrop : Scenes::FindAll<Backdrop>()) {
        backdrop->ShowNearScenery(false);
    }
}

void ClearBackdrop::OnDisable() {
    for (Backdrop* backdrop : Scenes::FindAll<Backdrop>()) {
        backdrop->ShowNearScenery(true);
    }
}

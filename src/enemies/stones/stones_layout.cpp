/*
 * Assembles the objects that run on Stone and StoneBullet: the three-look rock, the special stone,
 * the thrown rock and two creatures. Shared helpers add the tumbling picture, the creature's body
 * and its wing animation, and the builders then fill in the Stone fields. Child order and child
 * names matter here, since Stone reaches children by index and the animation clips reach them by
 * path.
 */
#include <fmt/format.h>

#include "enemies/basic/target_parts.h"
#include "enemies/effects/placement.h"
#include "enemies/enemies_builders.h"
#include "enemies/patterns/shot_loader.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "enemies/stones/stone.h"
#include "enemies/stones/stone_bullet.h"
#include "engine/motion/animator.h"
#include "kit/effects.h"
#include "kit/layers.h"

namespace {

struct StoneType {
    float radius;
    std::string_view trail;
};

constexpr StoneType STONE_TYPES[Stone::TYPE_COUNT] = {
    {0.32f, "trail_dust"},
    {0.41f, "trail_ice"},
    {0.51f, "trail_fire"},
};

/// The picture tumbles on a child, since the stone falls along its own down.
SpriteRenderer& AddTumbling(SceneObject& root, Sprite sprite, float degreesPerSecond) {
    SpriteRenderer& picture = AddPicture(root, "picture", std::move(sprite));
    picture.Object().Add<ZelSpin>(degreesPerSecond);
    return picture;
}

/// The first two children are the ones that hop when it is hit.
Stone& AddCreature(SceneObject& root, Sprite look, float radius) {
    MakeTarget(root);
    root.Add<Collider>(Shape::Circle(radius));
    // Added before the body, to be Child(0) with the body as Child(1), the two that Stone::Wobble
    // moves. It is added even for a creature whose wings stay empty, or the body would move up a
    // place.
    root.AddChild("wings");
    AddHitFlash(root, {AddPicture(root, "body", std::move(look))});
    auto& creature = root.Add<Stone>();
    creature.chicken = true;
    creature.dropBonus = true;
    creature.percentBonus = 4;
    creature.pointForDie = 10;
    return creature;
}

AnimationClip Flapping(std::string name, float seconds) {
    // Three evenly spaced keys: the 0.9 second clip has a wing at -22, at 24 after 0.45 seconds
    // and at -22 again at the end. Equal ends let it repeat without a jump. The paths must match
    // the names given in BuildCreature.
    return {std::move(name),
            seconds,
            true,
            {EvenKeys("wings/right", Animated::Angle, seconds, {-22, 24, -22}),
             EvenKeys("wings/mirror/left", Animated::Angle, seconds, {-22, 24, -22}),
             EvenKeys("body", Animated::Angle, seconds, {-5, 5, -5})}};
}

void AddFlutter(SceneObject& root) {
    // Built once and shared by the creatures. Stone::StartAnim sets "state" to 1, which takes them
    // from the slow glide to the quick flap.
    static const auto graph = std::make_shared<const AnimationGraph>(
        AnimationGraph{.clips = {Flapping("glide", 0.9f), Flapping("flap", 0.34f)},
                       .transitions = {When("glide", "flap", "state", 1)}});
    root.Add<Animator>(graph);
}

}  // namespace

void BuildRock(SceneObject& root) {
    MakeTarget(root);
    auto& stone = root.Add<Stone>();
    for (int index = 0; index < Stone::TYPE_COUNT; ++index) {
        // Type by type in pairs, as Stone::ShowType expects: index 1 fills places 2 and 3 with
        // "stone2a" and "stone2b".
        stone.sprites[2 * index] = fmt::format("enemies/stone{}a", index + 1);
        stone.sprites[2 * index + 1] = fmt::format("enemies/stone{}b", index + 1);
        stone.bCol2D[index] = root.Add<Collider>(Shape::Circle(STONE_TYPES[index].radius));
        // Matches sprites[0], the look it starts with, until ShowType switches to another type.
        stone.bCol2D[index]->SetEnabled(index == 0);
        stone.effectSub[index] = AddHiddenEffect(root, STONE_TYPES[index].trail);
    }
    stone.mSpriteRenderer = AddTumbling(root, stone.sprites[0], 70);
    AddHitFlash(root, {stone.mSpriteRenderer});
    stone.fireSpecial = AddStockGun(root, "stone_burst");
}

void BuildStoneSpecial(SceneObject& root) {
    MakeTarget(root);
    root.Add<Collider>(Shape::Circle(0.42f));
    Effects::Add(root, "trail_arcane");
    AddHitFlash(root, {AddTumbling(root, "enemies/stone_special", -60)});
    // No mSpriteRenderer is set, so SetInfo leaves the look alone. ShowType would otherwise reach
    // for the type colliders and trails, which this stone does not have.
    root.Add<Stone>().fireSpecial = AddStockGun(root, "stone_burst");
}

void BuildStoneBullet(SceneObject& root) {
    root.tag = Tag::HOSTILE;
    root.layer = HitLayer::OBSTACLE;
    root.drawOrder = DrawLayer::ENEMY_SHOTS;
    root.Add<Collider>(Shape::Circle(0.23f));
    root.Add<StoneBullet>();
    Effects::Add(root, "armed_aura");
    AddTumbling(root, "enemies/stone_thrown", 220);
}

void BuildCreature(SceneObject& root) {
    constexpr Vector2 HINGE{0.11f, 0.02f};
    root.SetLocalPosition({0, 8.5f});
    Stone& creature = AddCreature(root, "enemies/creature_body", 0.3f);
    // Given here because hp starts at 0, and bullets do nothing to a stone that has none.
    creature.hp = 10;
    creature.speed = 1.1f;
    SceneObject& wings = root.Child(0);
    AddPicture(wings, "right", "enemies/creature_wing", HINGE);
    SceneObject& mirror = wings.AddChild("mirror");
    // Flipping the parent lets the left wing use the same picture, hinge and keys as the right
    // one: both turn to 24, and the flip makes them beat in opposite directions.
    mirror.SetLocalScale({-1, 1});
    AddPicture(mirror, "left", "enemies/creature_wing", HINGE);
    AddFlutter(root);
}

void BuildHatchling(SceneObject& root) {
    Stone& hatchling = AddCreature(root, "enemies/hatchling", 0.24f);
    hatchling.hp = 4;
    hatchling.speed = 1.4f;
    AddFlutter(root);
    Effects::Add(root, "hatch");
}

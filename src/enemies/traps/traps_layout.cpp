/*
 * Builds the traps that drift down the screen, and a web that stays where it is placed. MakeTrap
 * gives the ones that work by touch a collider and a layer, and Drift sends the moving ones down
 * and returns how long that takes.
 */
#include "core/pools/timed_effects.h"
#include "enemies/basic/target_parts.h"
#include "enemies/effects/effect_life.h"
#include "enemies/effects/placement.h"
#include "enemies/enemies_builders.h"
#include "enemies/traps/traps.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "kit/effects.h"
#include "kit/layers.h"

namespace {

constexpr float DRIFT_START = 9;
constexpr DrawOrder UNDER_SHIPS{DrawLayer::ENEMIES.layer, -5};

void MakeTrap(SceneObject& root, float radius) {
    root.layer = HitLayer::TRAP;
    root.drawOrder = UNDER_SHIPS;
    root.Add<Collider>(Shape::Circle(radius));
}

/// Sends it down the whole screen, and ends it below.
float Drift(SceneObject& root, float speed) {
    // From 9 to -9: at a speed of 2 the 18 units take 9 seconds, at 1.6 they take 11.25.
    const float seconds = 2 * DRIFT_START / speed;
    root.SetLocalPosition({0, DRIFT_START});
    root.Add<Body>().velocity = {0, -speed};
    root.Add<EffectLife>(seconds);
    return seconds;
}

ZelSpiderWeb& AddWeb(SceneObject& root) {
    MakeTrap(root, 0.85f);
    AddPicture(root, "picture", "enemies/web").Object().Add<ZelSpin>(14);
    auto& web = root.Add<ZelSpiderWeb>();
    web.puller = root.Add<ZelPullPlayer>();
    web.objLink = root.AddChild("strands");
    auto& link = web.objLink->Add<ZelSpiderWebLink>();
    for (const float angle : {0.0f, 120.0f, 240.0f}) {
        // Three anchors 120 degrees apart, 0.8 from the centre. ZelSpiderWebLink draws from each
        // strand's own object, so each needs a child.
        auto& strand = web.objLink->AddChild("strand", Heading(angle) * 0.8f).Add<LineRenderer>();
        strand.sprite = "shots/enemy_strand_x";
        strand.SetWidth(0.14f);
        link.lrs.emplace_back(strand);
    }
    return web;
}

void BuildDebuffField(SceneObject& root, PlayerDebuff debuff, Sprite emblem, Color color) {
    MakeTrap(root, 0.8f);
    Drift(root, 2);
    root.Add<ZelSetPlayerDebuff>().debuffType = debuff;
    SpriteRenderer& rim = AddPicture(root, "rim", "fx/shock_ring");
    rim.size = {1.8f, 1.8f};
    rim.color = color;
    SpriteRenderer& centre = AddPicture(root, "emblem", std::move(emblem));
    centre.size = {0.9f, 0.9f};
    centre.color = color;
    centre.Object().Add<ZelSpin>(140);
    Effects::Add(root, "debuff_aura").Object().SetLocalScale(2);
}

}  // namespace

void BuildSpiderWeb(SceneObject& root) {
    // The extra 0.3 seconds is the length of the shrinking tween in ZelSpiderWeb::Live, so the web
    // is gone from sight before it is switched off.
    root.Add<AutoDisable>(AddWeb(root).lifeTime + 0.3f);
}

void BuildWebTrap(SceneObject& root) {
    ZelSpiderWeb& web = AddWeb(root);
    // The web keeps its full size all the way down, as the shrinking would start only when the
    // drift ends.
    web.lifeTime = Drift(root, 1.6f);
    // Set on the web and not on its puller, whose speed ZelSpiderWeb::OnEnable overwrites.
    web.pullForce = 5;
    web.stickDuration = 1.5f;
}

void BuildGravityWell(SceneObject& root) {
    root.drawOrder = UNDER_SHIPS;
    Drift(root, 1.6f);
    Effects::Add(root, "vortex");
    AddPicture(root, "picture", "enemies/black_hole").Object().Add<ZelSpin>(-120);
    auto& pull = root.Add<ZelPullPlayer>();
    // With standardDistance left at 4, it pulls at 0.7 from 4 units away and at 1.4 from 2. Nearer
    // than that the cap holds it at 1.4. It has no collider, as the pull works at any distance.
    pull.pullType = ZelPullPlayer::PullType::additive;
    pull.speed = 0.7f;
    pull.maxSpeed = 1.4f;
}

void BuildJamField(SceneObject& root) {
    BuildDebuffField(root, PlayerDebuff::Jammed, "fx/hit_electric", Color::Hex(0xffd84a));
}

void BuildConfusionField(SceneObject& root) {
    BuildDebuffField(root, PlayerDebuff::Disoriented, "fx/dizzy_star", Color::Hex(0xa8ff60));
}

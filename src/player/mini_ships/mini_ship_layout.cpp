/*
 * Builds the mini ships' objects and wires them to MiniShipController. BuildAll hangs four anchors
 * on the player's ship, then makes one inactive object per type, fills in its references and adds
 * the parts that only some types have: a laser, two lightning bolts or the wings. What is set here
 * is used later without further checks, so a type's special parts must match what its weapon code
 * reaches for.
 */
#include <fmt/format.h>

#include "enemies/effects/thunder_effect.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"
#include "player/mini_ships/drone_wings.h"
#include "player/mini_ships/mini_ship_controller.h"
#include "player/ship/player.h"
#include "player/weapons/line_based_laser.h"

namespace {

/// In canvas units: below the screen, from where each flight swoops in.
constexpr Vector2 BERTH{0, -900};
// Places for the right side; BuildAll flips x for the left, so the inner left place is at -1.15.
constexpr Vector2 INNER_PLACE{1.15f, -0.15f};
constexpr Vector2 OUTER_PLACE{1.95f, -0.35f};
constexpr Color LASER_GLOW = Color::Hex(0x4fe8ff);
constexpr Color THUNDER_GLOW = Color::Hex(0xb48cff);

// Reads typeMiniShip to choose the picture, so the type must be set before. Each mini ship needs
// the gauge, since EndFlight empties it without a check.
void AddHull(MiniShipController& mini) {
    SceneObject& object = mini.Object();
    SceneObject& flame = object.AddChild("flame", {0, -0.27f});
    flame.SetLocalScale(0.55f);
    flame.Add<SpriteRenderer>("fx/engine_flame");
    flame.Add<Flickering>();
    object.AddChild("hull").Add<SpriteRenderer>(ShipArt::MiniHull(mini.typeMiniShip));

    SceneObject& gauge =
        Canvas::CreateInWorld(object.AddChild("life", {0, -0.66f}), "bar", {58, 10});
    Kit::AddPlate(gauge, "back", Spot::Fill(), "enemies/health_back");
    mini.imgTimeLife =
        Kit::AddPlate(gauge, "fill", Spot::Fill(Insets::All(2)), "hud/bar_fill", Theme::CYAN);
}

void AddLaser(MiniShipController& mini) {
    // Starts inactive: this object's active state shows the beam and also keeps its damage going.
    mini.laserObj = mini.Object().AddInactiveChild("laserObj");
    mini.bulletLaser = Lasko::LineBasedLaser::Build(*mini.laserObj, "laser", {0, 0.35f}, 0,
                                                    "shots/beam_mini4_x", LASER_GLOW)
                           .laserLineRenderer;
}

SceneObject& AddSpark(SceneObject& bolt, std::string_view name, float size) {
    SpriteRenderer& light = bolt.AddChild(name).Add<SpriteRenderer>("fx/hit_electric");
    light.size = Vector2(size);
    light.color = THUNDER_GLOW;
    light.additive = true;
    light.Object().Add<Spinning>(900);
    return light.Object();
}

ThunderEffect& AddThunder(SceneObject& mini) {
    SceneObject& object = mini.AddInactiveChild("thunder");
    auto& bolt = object.Add<ThunderEffect>();
    bolt.m_StartObject = AddSpark(object, "start", 0.5f);
    bolt.m_EndObject = AddSpark(object, "end", 1);
    bolt.m_SpriteList = {"shots/lightning_x", "shots/lightning_x2", "shots/lightning_x3"};
    // SetWeapon sets the beam's width through this reference at the start of each flight, before
    // any bolt has been shown.
    bolt.m_LineRenderer = object.Add<LineRenderer>();
    bolt.m_LineRenderer->tileLength = 2;
    return bolt;
}

// Both wings follow the same angle keys. The left track copies them before the right one takes
// them over, and braces keep that order.
AnimationClip WingClip(std::string name, float seconds, bool loops, std::vector<AnimationKey> angle,
                       std::vector<AnimationKey> scale) {
    return {std::move(name),
            seconds,
            loops,
            {{"left/wing", Animated::Angle, angle},
             {"right/wing", Animated::Angle, std::move(angle)},
             {"", Animated::Scale, std::move(scale)}}};
}

// The wings belong to the scene and not to the mini ship, so their sweep is independent of its
// movement. They stay inactive until DroneWings::SetInfo shows them.
DroneWings& AddWings(SceneObject& scene) {
    constexpr float FOLDED_DEGREES = -75;
    constexpr float FOLD = DroneWings::FOLD_SECONDS;
    SceneObject& object = scene.AddInactiveChild("DroneWings");
    object.drawOrder = DrawLayer::PLAYER;
    object.tag = Tag::SHIELD;
    object.layer = HitLayer::GUARD;
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& hinge = object.AddChild(side < 0 ? "left" : "right", {0.12f * side, 0});
        // The scale of -1 mirrors the left hinge, so one set of angles folds both wings
        // symmetrically.
        hinge.SetLocalScale({side, 1});
        hinge.AddChild("wing").Add<SpriteRenderer>("ships/mini7_wing");
    }
    object.AddChild("hub").Add<SpriteRenderer>("ships/mini7_hub");

    auto& wings = object.Add<DroneWings>();
    wings.box = object.Add<Collider>(Shape::Box({2.6f, 0.5f}));
    // The trigger's name has to match the one that HideWings sets. Close is as long as the wait in
    // HideWings: the wings turn in by 0.6 seconds and shrink to nothing by 1.2, just as the object
    // is switched off.
    wings.anim = object.Add<Animator>(AnimationGraph{
        .clips = {WingClip("Open", 0.5f, false, {{0, FOLDED_DEGREES}, {0.5f, 0, Ease::OutBack}},
                           {{0, 0.3f}, {0.3f, 1}}),
                  WingClip("Beat", 1.2f, true, {{0, 0}, {0.6f, 8}, {1.2f, 0}}, {{0, 1}}),
                  WingClip("Close", FOLD, false, {{0, 0}, {0.6f, FOLDED_DEGREES}},
                           {{0.6f, 1}, {FOLD, 0}})},
        .transitions = {{"", "Close", {{"WingClose", AnimationCondition::Test::Triggered}}},
                        {"Open", "Beat"}}});
    return wings;
}

}  // namespace

// The anchors are children of the ship and move with it, while the mini ships are its siblings, so
// they can lag behind and cross over.
void MiniShipController::BuildAll(Player& player, SceneObject& scene) {
    SceneObject& ship = player.Object();
    const Vector2 mirror{-1, 1};
    SceneObject& left1 = ship.AddChild("targetLeft1", INNER_PLACE * mirror);
    SceneObject& left2 = ship.AddChild("targetLeft2", OUTER_PLACE * mirror);
    SceneObject& right1 = ship.AddChild("targetRight1", INNER_PLACE);
    SceneObject& right2 = ship.AddChild("targetRight2", OUTER_PLACE);

    for (int type = 1; type <= std::ssize(player.miniShip); ++type) {
        SceneObject& object = ship.Parent()->AddInactiveChild(fmt::format("MiniShip{}", type));
        object.SetLocalPosition(BERTH);
        // The parent measures in canvas units, and the parts of a mini ship in world units.
        object.SetLocalScale(CANVAS_UNITS_PER_WORLD_UNIT);
        player.miniShip[type - 1] = object;

        // The object is still inactive, so OnEnable cannot run before the references below are in
        // place.
        auto& mini = object.Add<MiniShipController>();
        mini.typeMiniShip = type;
        mini.playerTrans = ship;
        mini.targetLeft1 = left1;
        mini.targetLeft2 = left2;
        mini.targetRight1 = right1;
        mini.targetRight2 = right2;
        AddHull(mini);
        if (type == 4) {
            AddLaser(mini);
        } else if (type == 5) {
            // Left first, then right, as FireMiniShip5 and DrawThunder index them.
            mini.thunders = {{{AddThunder(object)}, {AddThunder(object)}}};
        } else if (type == 7) {
            mini.droneWings = AddWings(scene);
        }
    }
}

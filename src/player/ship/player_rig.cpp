// The ship as every battle scene has it, with its shields, beams and escorts.
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "kit/effects.h"
#include "kit/layers.h"
#include "kit/motion.h"
#include "player/bullets/bullet_effects.h"
#include "player/mini_ships/mini_ship_controller.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "player/ship/ship10_controller.h"
#include "player/ship/ship_model.h"
#include "player/weapons/line_based_laser.h"
#include "player/weapons/weapon_rules.h"

namespace {

/// In canvas units.
constexpr Vector2 START_POSITION{0, -400};
/// Far smaller than the hull, so that a near miss is a miss.
constexpr float HIT_RADIUS = 0.17f;
// Six times the hit radius, so threats meet the shield well before the ship itself.
constexpr float SHIELD_RADIUS = 1.02f;
// With a ball radius of 0.22 the inner edge of the ring lies at 1.03, just outside the shield's
// 1.02.
constexpr float BALL_ORBIT_RADIUS = 1.25f;
constexpr float BALL_RADIUS = 0.22f;
// The right beam's root. The left one mirrors x.
constexpr Vector2 SIEGE_BEAM_ROOT{0.62f, 0.55f};
constexpr float SIEGE_BEAM_SPLAY_DEGREES = 5;

struct BeamLook {
    std::string_view sprite;
    Color glow;
};
// Indexed by skin, with the plain hull first. AddShip5Beams fills the player's arrays in the same
// order.
constexpr std::array<BeamLook, 3> SHIP5_BEAMS{{
    {"shots/beam_ship5_x", Color::Hex(0x35c8ff)},
    {"shots/beam_ship5_skin1_x", Color::Hex(0xa56bff)},
    {"shots/beam_ship5_skin2_x", Color::Hex(0x3fe89a)},
}};
constexpr BeamLook SHIP10_BEAM{"shots/beam_ship10_x", Color::Hex(0x6fb4ff)};

// Makes an object something that protects the ship. The tag tells what kind of guard was touched,
// and the returned collider lets a caller switch the guard off without hiding the object.
Collider& MakeGuard(SceneObject& object, std::string_view tag, float radius) {
    object.tag = tag;
    object.layer = HitLayer::GUARD;
    return object.Add<Collider>(Shape::Circle(radius));
}

/// A picture over the hull that springs up whenever it is switched on.
SceneObject& AddBubble(SceneObject& ship, std::string_view name, Sprite sprite, float spin) {
    SceneObject& bubble = ship.AddInactiveChild(name);
    // The picture is a child so that its pop-in and spin leave the bubble itself alone, which may
    // carry a collider.
    SceneObject& picture = bubble.AddChild("picture");
    picture.Add<SpriteRenderer>(std::move(sprite)).orderOffset = 2;
    picture.Add<PopIn>(0.5f);
    picture.Add<Spinning>(spin);
    return bubble;
}

void AddShields(Player& player, PlayerController& controller) {
    SceneObject& ship = player.Object();
    player.safeZone = AddBubble(ship, "safeZone", "shots/safe_zone", 50);
    player.safeSpaceShip8 = AddBubble(ship, "safeSpaceShip8", "shots/shield", -20);
    // The collider sits on the bubble, so switching the bubble in ActiveShield and DeactiveShield
    // switches the guard with it.
    MakeGuard(*player.safeSpaceShip8, Tag::SHIELD, SHIELD_RADIUS);
    controller.fxBeFrozen = AddBubble(ship, "fxBeFrozen", "shots/ice", 0);

    // This object is active from the start, unlike the bubbles. Its collider and its emitters
    // therefore have to be held back one by one, or the guard would work and the effect play as
    // soon as the ship appears.
    SceneObject& bomb = ship.AddChild("shieldBomb");
    controller.sheildCollider = MakeGuard(bomb, Tag::SHIELD, SHIELD_RADIUS);
    controller.sheildCollider->SetEnabled(false);
    controller.preparceShieldEffect = Effects::Add(bomb, "ship_shield_bomb");
    for (ParticleEmitter* layer : bomb.GetAllInChildren<ParticleEmitter>()) {
        layer->playOnEnable = false;
    }
}

Lasko::LineBasedLaser& AddBeam(SceneObject& model, std::string_view name, Vector2 position,
                               float angle, const BeamLook& look) {
    return Lasko::LineBasedLaser::Build(model, name, position, angle, look.sprite, look.glow);
}

// Builds one laser per skin, all at the same spot on the nose. The line and its object are stored
// under the skin's index, so both arrays must have room for every entry of SHIP5_BEAMS.
void AddShip5Beams(Player& player) {
    SceneObject& model = *player.playerType[Weapon::LASER_SHIP];
    for (std::size_t skin = 0; skin < SHIP5_BEAMS.size(); ++skin) {
        const auto& laser = AddBeam(model, "laser", {0, 0.62f}, 0, SHIP5_BEAMS[skin]);
        player.lazeMain[skin] = laser.laserLineRenderer;
        player.laserSkills[skin] = laser.Object();
    }
}

void AddShip9Flames(Player& player) {
    SceneObject& model = *player.playerType[Weapon::FLAME_SHIP];
    // Both flames are drawn with the player's shots rather than with the hull they hang on.
    const auto addFire = [&](std::string_view name, Vector2 position) -> SceneObject& {
        SceneObject& fire = model.AddChild(name, position);
        fire.drawOrder = DrawOrder{DrawLayer::PLAYER_SHOTS.layer, 1};
        return fire;
    };
    player.ship9MainFire = addFire("mainFire", {0, 0.6f});
    SceneObject& tongue = player.ship9MainFire->AddChild("tongue");
    tongue.Add<SpriteRenderer>("shots/flame").additive = true;
    tongue.Add<Flickering>();
    Effects::Add(*player.ship9MainFire, "ship_flame_embers", {0, 0.4f});

    player.ship9HeadFire = addFire("headFire", {0, 0.85f});
    SceneObject& core = player.ship9HeadFire->AddChild("core");
    core.Add<SpriteRenderer>("shots/flame_head").additive = true;
    core.Add<Pulsing>(0.08f, 0.2f);
}

// Wraps a single track in a graph with one clip. The clip's length should match the time of the
// track's last key, as in the 3 second orbit.
AnimationGraph OneClip(std::string name, float seconds, bool loops, AnimationTrack track) {
    return {.clips = {{std::move(name), seconds, loops, {std::move(track)}, {}}}};
}

void AddSkillGun(Ship10Controller& kit) {
    SceneObject& gun = kit.Object().AddInactiveChild("skillShip10");
    kit.skillShip10 = gun;
    // Ship10Controller::OnEnable plays this clip by name, so the two strings must stay equal.
    kit.animSkill10 =
        gun.Add<Animator>(OneClip("SkillGun10Start", 0.4f, false,
                                  {"", Animated::Scale, {{0, 0.3f}, {0.4f, 1, Ease::OutBack}}}));
    // The balls are children of the orbit and are carried round by its turning. One even turn
    // takes 3 seconds and ends where it began, so the loop shows no jump.
    SceneObject& orbit = gun.AddChild("orbit");
    orbit.Add<Animator>(
        OneClip("Orbit", 3, true, {"", Animated::Angle, {{0, 0}, {3, 360, Ease::Linear}}}));
    for (int i = 0; i < Ship10Controller::BALL_COUNT; ++i) {
        // Five balls stand 72 degrees apart, at 0, 72, 144, 216 and 288.
        const float angle = 360.0f * static_cast<float>(i) / Ship10Controller::BALL_COUNT;
        SceneObject& ball = orbit.AddChild("ball", Heading(angle) * BALL_ORBIT_RADIUS);
        ball.Add<SpriteRenderer>("ships/ball");
        ball.Add<BallProtectShip10>();
        MakeGuard(ball, Tag::PROTECTIVE_BALL, BALL_RADIUS);
        // LaunchNextBall searches from index 0, so this order is also the order of launching.
        kit.ballShip10[i] = ball;
    }
    kit.sprBallSkin2 = "ships/ball_reborn";
}

// The controller lives on ship 10's own model, so its OnEnable and OnDisable follow that hull
// being shown or hidden, not just the ship.
void AddShip10Kit(Player& player) {
    SceneObject& model = *player.playerType[Weapon::SIEGE_SHIP];
    Ship10Controller& kit = model.Add<Ship10Controller>();
    player.ship10Controller = kit;
    AddSkillGun(kit);

    // The track finds its target by the child name "body", which ShipModel::Build gives to the
    // hull.
    kit.animShip10 = model.Add<Animator>(
        OneClip("Reborn", 0.1f, false,
                {"body", Animated::Sprite, {{.time = 0, .sprite = "ships/ship10_reborn"}}}));
    // Left on, the animator would show the reborn hull from the start. ChangeLife enables it.
    kit.animShip10->SetEnabled(false);
    kit.fxRelife = model.AddInactiveChild("fxRelife");
    kit.fxRelife->drawOrder = DrawLayer::EFFECTS;
    Effects::Add(*kit.fxRelife, "ship_relife");

    // The side is -1 for left and 1 for right. It mirrors the root and turns the angle round: the
    // left beam starts at (-0.62, 0.55) with 5 degrees, the right one at (0.62, 0.55) with -5.
    const auto addBeam = [&](float side, Ref<SceneObject>& start, Ref<SceneObject>& end) {
        const auto& laser = AddBeam(model, "laser", SIEGE_BEAM_ROOT * Vector2(side, 1),
                                    -side * SIEGE_BEAM_SPLAY_DEGREES, SHIP10_BEAM);
        // Two wide beams at full strength would outshine enemy fire.
        laser.laserLineRenderer->startColor = laser.laserLineRenderer->endColor =
            Color::Hex(0x7fc4ff, 0.85f);
        start = laser.Object();
        // One unit along the start's own x axis. As a child it turns with the start, so the two
        // points keep giving the beam's direction.
        end = start->AddChild("end", {1, 0});
        return laser.laserLineRenderer;
    };
    player.lazeMainLeft10 = addBeam(-1, kit.posStartLeft, kit.posEndLeft);
    player.lazeMainRight10 = addBeam(1, kit.posStartRight, kit.posEndRight);
}

// The sparks belong to the scene and not to the ship, so switching the ship off does not switch
// them off. Their emitters stay quiet until played through the collected layers.
void AddHitSparks(SceneObject& scene) {
    SceneObject& object = scene.AddChild("HitSparks");
    object.drawOrder = DrawLayer::EFFECTS;
    Effects::Add(object, "ship_hit_sparks");
    HitSparks& sparks = object.Add<HitSparks>();
    for (ParticleEmitter* layer : object.GetAllInChildren<ParticleEmitter>()) {
        layer->playOnEnable = false;
        sparks.layers.emplace_back(layer);
    }
}

}  // namespace

// Builds the whole ship and wires its parts together. The models must exist before the beams,
// flames and ship 10's kit, which are hung on them through playerType.
Player& Player::Build(SceneObject& scene) {
    SceneObject& field = scene.AddChild("PlayerField");
    field.SetLocalScale(1 / CANVAS_UNITS_PER_WORLD_UNIT);
    field.drawOrder = DrawLayer::PLAYER;

    SceneObject& ship = field.AddChild("Character", START_POSITION);
    // Cancels the field's scale. The ship's position is thus in canvas units, while everything
    // hung on the ship is measured in world units.
    ship.SetLocalScale(CANVAS_UNITS_PER_WORLD_UNIT);
    ship.tag = Tag::PLAYER;
    ship.layer = HitLayer::PLAYER;
    ship.Add<Collider>(Shape::Circle(HIT_RADIUS));

    // In this order, which is the order of their first frames.
    Player& player = ship.Add<Player>();
    PlayerController& controller = ship.Add<PlayerController>();
    player.playerCtrl = controller;
    player.explo = "ShipExplosion";
    player.exTakeBonus = "ShipTakeBonus";
    controller.player = player;
    controller.mAudioSource = ship.Add<AudioSource>();
    controller.posFireLeft = ship.AddChild("posFireLeft", {-0.42f, 0.3f});
    controller.posFireRight = ship.AddChild("posFireRight", {0.42f, 0.3f});

    for (int type = 0; type < Weapon::TYPE_COUNT; ++type) {
        // Slots count from 0 and ships from 1, so slot 0 holds ship 1.
        player.playerType[type] = ShipModel::Build(ship, type + 1).Object();
    }
    // Every model is built switched off. Only the first is shown until another is chosen.
    player.playerType.front()->SetActive(true);
    AddShip5Beams(player);
    AddShip9Flames(player);
    AddShip10Kit(player);
    AddShields(player, controller);
    MiniShipController::BuildAll(player, scene);
    AddHitSparks(scene);
    return player;
}

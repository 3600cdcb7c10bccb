/*
 * Assembles the object trees for enemies, their bullets, eggs and the edges of the arena. AddEnemy
 * makes the parts that all the enemies here share, and AddPlacedEnemy adds health, score and drops
 * for those that are destroyed instead of going back to a pool. The builders then add guns and
 * movement. Names and order of children matter: animation clips find their parts by name, and the
 * body has to be the first child.
 */
#include <fmt/format.h>

#include "core/widgets/image_change.h"
#include "enemies/basic/e_bull.h"
#include "enemies/basic/egg_controller.h"
#include "enemies/basic/enemy.h"
#include "enemies/basic/enemy_special.h"
#include "enemies/basic/placed_flight.h"
#include "enemies/basic/target_parts.h"
#include "enemies/effects/placement.h"
#include "enemies/enemies_builders.h"
#include "enemies/movement/path_movement.h"
#include "enemies/patterns/shot_loader.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "enemies/patterns/vorn_spaceship.h"
#include "engine/motion/animator.h"
#include "kit/layers.h"

namespace {

constexpr int LOOK_COUNT = 13;
constexpr Vector2 HIT_BOX{0.66f, 0.6f};
constexpr float SHIELD_RADIUS = 0.58f;
constexpr Vector2 ABOVE_SCREEN{0, 8.5f};
/// Not quite 0, at which a transform could not be undone.
constexpr float VANISHED = 0.001f;

// The first text of each track names the part it moves, so "sprite" must match the child made in
// AddEnemy. "hide" takes 1 second, just as long as TeleAttack waits before it turns the collider
// off, and "show" fits within the 0.6 seconds allowed for it. One ends and the other begins at
// VANISHED, so the size does not jump.
AnimationGraph BodyGraph() {
    return {
        .clips =
            {
                {"rest",
                 1,
                 true,
                 {EvenKeys("", Animated::Scale, 0, {1}), EvenKeys("sprite", Animated::Y, 0, {0}),
                  EvenKeys("sprite", Animated::ScaleX, 0, {1})}},
                {"idle",
                 1.2f,
                 true,
                 {EvenKeys("", Animated::Scale, 0, {1}),
                  EvenKeys("sprite", Animated::Y, 1.2f, {0, 0.05f, 0}),
                  EvenKeys("sprite", Animated::ScaleX, 1.2f, {1, 0.92f, 1, 0.92f, 1})}},
                {"hide",
                 1,
                 false,
                 {EvenKeys("", Animated::Scale, 1, {1, 1.15f, 0.9f, 1.15f, 0.8f, 1.1f, VANISHED})}},
                {"show", 0.3f, false, {EvenKeys("", Animated::Scale, 0.3f, {VANISHED, 1.2f, 1})}},
            },
        .transitions = {When("", "idle", "state", 1), When("rest", "hide", "isHide", 1),
                        When("idle", "hide", "isHide", 1), When("hide", "show", "isShow", 1)},
    };
}

// The circle covers the whole hit box, whose corners lie about 0.45 from the centre against a
// radius of 0.58. It starts hidden, and SetShield brings it up.
void AddShield(SceneObject& root, Enemy& enemy) {
    SceneObject& shield = AddPicture(root, "shield", "enemies/shield").Object();
    shield.tag = Tag::ENEMY_SHIELD;
    shield.layer = HitLayer::OBSTACLE;
    shield.Add<Collider>(Shape::Circle(SHIELD_RADIUS));
    shield.Add<ZelSpin>(90);
    shield.SetActive(false);
    enemy.objShield = shield;
}

// Hung on the body, so that the ice hops and shrinks with it.
void AddIce(SceneObject& body, Enemy& enemy) {
    enemy.frozenSpr = AddPicture(body, "ice", "shots/ice");
    enemy.sprFrozen = {"shots/ice"};
    enemy.frozenObj = enemy.frozenSpr->Object();
    enemy.frozenObj->SetLocalScale(0.62f);
}

/// The body comes first, since a hit makes the first child hop.
Enemy& AddEnemy(SceneObject& root, int look) {
    // Built on the first call and shared by each enemy after that, which is why it is const.
    static const auto graph = std::make_shared<const AnimationGraph>(BodyGraph());
    MakeTarget(root);
    root.Add<Collider>(Shape::Box(HIT_BOX));
    auto& enemy = root.Add<Enemy>();
    root.Add<EnemyFly>().enemy = enemy;
    // The look number doubles as the type, so the picture also decides the rules that depend on
    // typeEnemy.
    enemy.typeEnemy = look;
    enemy.red = Color::Hex(0xff4040);

    SceneObject& body = root.AddChild("body");
    body.Add<Animator>(graph);
    enemy.sprBody = AddPicture(body, "sprite", EnemyPicture(look));
    AddHitFlash(root, {enemy.sprBody});
    AddIce(body, enemy);
    // Starts as a child of the enemy, and LeavePost moves it out when an attack begins.
    enemy.posReturn = root.AddChild("post");
    return enemy;
}

Enemy& AddPlacedEnemy(SceneObject& root, int look, float hp) {
    root.SetLocalPosition(ABOVE_SCREEN);
    Enemy& enemy = AddEnemy(root, look);
    // Makes Withdraw destroy the enemy and leave the spawn count alone, and makes Die use the
    // VornSpaceship explosion added below.
    enemy.enemyOld = true;
    enemy.hp = hp;
    enemy.maxHp = hp;
    enemy.pointForDie = 30;
    enemy.dropBonus = true;
    // Under 50, so it drops an ordinary bonus on rolls of 0 to 9 and is not a carrier.
    enemy.percentBonus = 10;
    root.Add<VornSpaceship>()._ExplosionTemplate = "Explosion";
    return enemy;
}

/// An aura lies behind the picture and shrinks with the body.
SceneObject& AddAura(SceneObject& body, std::string_view effect) {
    SceneObject& aura = AddHiddenEffect(body, effect);
    aura.drawOrder = DrawOrder{DrawLayer::ENEMIES.layer, -1};
    return aura;
}

}  // namespace

Sprite EnemyPicture(int look) {
    return fmt::format("enemies/enemy{}", look);
}

void BuildEnemyNew(SceneObject& root) {
    Enemy& enemy = AddEnemy(root, 0);
    auto& looks = enemy.sprBody->Object().Add<ImageChange>();
    // Fills the list with looks 0 to 12 in order, so that an index in the list equals the look
    // number.
    for (int look = 0; look < LOOK_COUNT; ++look) {
        looks.listSprite.emplace_back(EnemyPicture(look));
    }
    // Child 0 is the body, which AddEnemy adds before the post.
    enemy.fxFire = AddAura(root.Child(0), "armed_aura");
    enemy.fxFrozenAtt = AddAura(root.Child(0), "frost_aura");
    AddShield(root, enemy);
    // ReturnFromDive puts a diver here after it has reached the bottom, so it comes back in from
    // above.
    enemy.posReFastAttack = ABOVE_SCREEN;
    enemy.vornAimFire = AddStockGun(root, "aimer");
    enemy.fireSpecial = AddStockGun(root, "death_shot");
}

void BuildEnemyBomb(SceneObject& root) {
    constexpr float FUSE_SECONDS = 3;
    auto& bomb = root.Add<EnemySpecial>();
    // Must come before the next line, since the body does not exist until the enemy is built.
    bomb.enemy = AddPlacedEnemy(root, Enemy::BOMB_TYPE, 20);
    bomb.body = root.Child(0);
    SceneObject& picture = bomb.enemy->sprBody->Object();
    SpriteRenderer& light = AddPicture(picture, "light", "fx/glow");
    light.additive = true;
    light.color = Color::Hex(0xff5030, 0);
    // This second animator sits on the picture and turns its angle, which the body's own clips
    // leave alone, so the two do not fight. The 13 alpha keys over 3 seconds are 0.25 apart: the
    // light peaks at 0.5, 1.25, 1.75 and 2.25 seconds, then stays on from 2.75 to the end.
    bomb.animBomb = picture.Add<Animator>(
        AnimationGraph{.clips = {{"fuse",
                                  FUSE_SECONDS,
                                  false,
                                  {EvenKeys("", Animated::Angle, FUSE_SECONDS, {0, 540}),
                                   EvenKeys("light", Animated::Scale, FUSE_SECONDS, {0.8f, 2}),
                                   EvenKeys("light", Animated::Alpha, FUSE_SECONDS,
                                            {0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1})}}}});
    bomb.posYStart = 4.6f;
    bomb.timeStartMove = 1.8f;
    // Equal to the length of the clip, so the two must change together.
    bomb.timeDelayDestroy = FUSE_SECONDS;
    bomb.gunAttack = AddStockGun(root, "bomb");
}

void BuildEnemyGunner(SceneObject& root) {
    AddPlacedEnemy(root, 7, 30);
    auto& path = root.Add<Hollin::Fenlow::PathMovement>();
    path.paths = {{0, 0}, {0, -3.6f}};
    path.speed = 2.4f;
    path.LoopPath = false;
    path.stopEnd = true;
    AddStockGun(root, "gunner");
}

void BuildEnemyFlier(SceneObject& root) {
    Enemy& enemy = AddPlacedEnemy(root, 4, 24);
    // Both this flag and the weapon are needed: StartAttack tests the flag, and StartFlyAttack
    // does nothing without the weapon.
    enemy.isFlyAttack = true;
    enemy.flyWeapon = AddStockGun(root, "flier");
    root.Add<PlacedFlight>(Vector2{0, -3.6f}, 1.5f);
}

void BuildBullEnemy(SceneObject& root) {
    root.tag = Tag::HOSTILE;
    root.layer = HitLayer::ENEMY_SHOT;
    root.drawOrder = DrawLayer::ENEMY_SHOTS;
    root.Add<SpriteRenderer>("shots/enemy_orb");
    // Swept, because a circle this small could skip past a target between two frames.
    root.Add<Collider>(Shape::Circle(0.09f)).swept = true;
    root.Add<EBull>();
}

void BuildEgg(SceneObject& root) {
    root.SetLocalPosition(ABOVE_SCREEN);
    MakeTarget(root);
    root.Add<Collider>(Shape::Circle(0.26f));
    auto& egg = root.Add<EggController>();
    egg.chicken = "Hatchling";
    egg.speed = 1.8f;
    egg.hp = 10;
    egg.point = 10;
    // The name "shell" is also what the rocking clip below looks for.
    egg.shell = AddPicture(root, "shell", "enemies/egg");
    egg.crackedShell = "enemies/egg_cracked";
    AddHitFlash(root, {egg.shell});
    root.Add<Animator>(AnimationGraph{
        .clips = {{"rock", 1, true, {EvenKeys("shell", Animated::Angle, 1, {-12, 12, -12})}}}});
}

void BuildArenaEdges(SceneObject& scene) {
    // Out of sight on the tallest screen, and above where a thrown rock comes to rest.
    SceneObject& catcher = scene.AddChild("flore", {0, -8.55f});
    catcher.tag = Tag::CATCHER;
    catcher.layer = HitLayer::EDGE;
    // With a height of 0.7 around y -8.55, the top edge lies at -8.2, and the width reaches from x
    // -40 to 40.
    catcher.Add<Collider>(Shape::Box({80, 0.7f}));

    // Each wall is 1 wide, so the inner faces stand at x -3.6 and 3.6, and a height of 18 covers y
    // -9 to 9.
    for (const float x : {-4.1f, 4.1f}) {
        SceneObject& wall = scene.AddChild(Tag::WALL, {x, 0});
        wall.tag = Tag::WALL;
        wall.layer = HitLayer::EDGE;
        wall.Add<Collider>(Shape::Box({1, 18}));
    }
}

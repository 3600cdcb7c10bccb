/*
 * Builds four mini bosses as scene trees under a root that the caller supplies. Each builder adds
 * the boss's own component first, then calls AddBody, directly or through AddHalf, for the hit
 * box, enemy data, art, charge glow and health bar, and wires the parts into that component's
 * fields. Beams and lightning are created inactive, so they neither show nor hit until they are
 * switched on. Animation clips find their parts by child name, so a child renamed here must be
 * renamed in the clips too.
 */
#include "enemies/basic/enemy.h"
#include "enemies/basic/enemy_fly.h"
#include "enemies/basic/target_parts.h"
#include "enemies/bosses/boss_move.h"
#include "enemies/effects/hit_flash.h"
#include "enemies/effects/thunder_effect.h"
#include "enemies/effects/zel_progress_bar.h"
#include "enemies/enemies_builders.h"
#include "enemies/mini_bosses/mini_boss_twin.h"
#include "enemies/mini_bosses/mini_bosses.h"
#include "enemies/patterns/shot_loader.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "enemies/patterns/vorn_spaceship.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "kit/effects.h"
#include "kit/layers.h"

namespace {

/// A mini boss is placed above the screen, and comes this far down from there.
constexpr Vector2 PLACE{0, 8};
// Relative to the root, so the stop lies at 8 - 4.4 = 3.6 in the space where the root is placed.
constexpr Vector2 STATION{0, -4.4f};
// Shared by the beam pictures, the ray's hit box and the ground point of a strike, so they stay in
// step.
constexpr float BEAM_LENGTH = 13;

struct Build {
    const char* sprite;
    float hp;
    // Belongs to the body and not to the art, so `scale` leaves it alone: the twins' 1.15 by 1.1
    // box keeps that size at scale 0.8.
    Vector2 hitBox;
    /// Where it glows as it winds up.
    Vector2 muzzle;
    float scale = 1;
};

// The fill is inset by 3 on every side of the back, so a bar 100 wide and 14 high leaves 94 by 8
// for the fill.
ZelProgressBar& AddHealthBar(SceneObject& body, float height, float width) {
    SceneObject& bar = Canvas::CreateInWorld(body, "health", {width, 14});
    bar.SetLocalPosition({0, height});
    const auto addImage = [&bar](const char* name, Sprite sprite, float margin) -> Image& {
        Widget& widget = Widget::Create(bar, name).Fill(Insets::All(margin));
        auto& image = widget.Object().Add<Image>(std::move(sprite));
        image.decoration = true;
        return image;
    };
    addImage("back", "enemies/health_back", 0);
    auto& progress = bar.Add<ZelProgressBar>();
    progress.imgFill = addImage("fill", "enemies/health_fill", 3);
    return progress;
}

// Runs on the art object, where AddBody creates "sprite" and "charge_up". The integer isAttack
// picks the clip: 1 starts the quick pulse and shows the glow, 0 returns to the slow bob and hides
// it.
AnimationGraph BodyGraph() {
    return {
        .clips =
            {
                {"idle",
                 2,
                 true,
                 {EvenKeys("sprite", Animated::Y, 2, {0, 0.08f, 0}),
                  EvenKeys("sprite", Animated::Scale, 2, {1, 1.02f, 1}),
                  EvenKeys("charge_up", Animated::Active, 0, {0})}},
                {"attack",
                 0.3f,
                 true,
                 {EvenKeys("sprite", Animated::Scale, 0.3f, {1.02f, 1.07f, 1.02f}),
                  EvenKeys("charge_up", Animated::Active, 0, {1})}},
            },
        .transitions = {When("idle", "attack", "isAttack", 1),
                        When("attack", "idle", "isAttack", 0)},
    };
}

/// Add the mini boss's own component first: the enemy takes its maximum from the raised figure.
Animator& AddBody(SceneObject& body, const Build& build) {
    MakeTarget(body);
    body.Add<Collider>(Shape::Box(build.hitBox));
    auto& enemy = body.Add<Enemy>();
    body.Add<EnemyFly>().enemy = enemy;
    enemy.boss = true;
    enemy.hp = build.hp;
    enemy.maxHp = build.hp;
    enemy.pointForDie = 300;
    enemy.dropBonus = true;
    enemy.percentBonus = 100;
    enemy.timeDelayAnim = Enemy::NO_FIRST_ANIMATION;
    body.Add<VornSpaceship>()._ExplosionTemplate = "ExplosionMiniBoss";

    // The glow is a child of the art too, so its muzzle offset is scaled along with the sprite.
    SceneObject& art = body.AddChild("art");
    art.SetLocalScale(build.scale);
    enemy.sprBody = AddPicture(art, "sprite", build.sprite);
    AddHiddenEffect(art, "charge_up", build.muzzle);
    AddHitFlash(body, {enemy.sprBody}).strength = 0.3f;
    // Multiplied by the scale so that the bar fits the figure as drawn. A sprite 2 wide and 1.5
    // high at scale 0.8 gets a bar 0.6 + 0.16 = 0.76 above the centre and 2 * 0.8 * 64 = 102.4
    // wide.
    const Vector2 size = enemy.sprBody->Size() * build.scale;
    enemy.healthBar = AddHealthBar(body, size.y / 2 + 0.16f, size.x * 64);
    return art.Add<Animator>(BodyGraph());
}

// The station hangs from the root and not from the body, so it stays put when the body moves. Each
// call adds another child, so call it once per root.
SceneObject& AddStation(SceneObject& root) {
    root.SetLocalPosition(PLACE);
    return root.AddChild("station", STATION);
}

void AddSweep(SceneObject& root, SceneObject& body, float halfWidth) {
    auto& move = body.Add<BossMove>();
    move.startPoint = AddStation(root);
    move.speed = 2;
    move.coutMove = halfWidth;
}

SceneObject& AddBeamPicture(SceneObject& parent, const char* name, Sprite sprite, float width) {
    // Centred half a length down, which puts the top end at the parent's origin: the picture
    // reaches from 0 to -13.
    SpriteRenderer& picture = AddPicture(parent, name, std::move(sprite), {0, -BEAM_LENGTH / 2});
    picture.size = {width, BEAM_LENGTH};
    return picture.Object();
}

// Enabling the object is what plays the clip, so an animation that toggles Active times the sound
// as well.
void AddSound(SceneObject& object, const char* clip) {
    auto& source = object.Add<AudioSource>();
    source.clip = clip;
    source.playOnEnable = true;
}

/// Shows where it will burn before it does.
SceneObject& AddClawBeam(SceneObject& body, Vector2 claw) {
    constexpr float WARNING_SECONDS = 0.8f;
    // The warning child stays active inside this inactive parent, so switching the attack on shows
    // the line and plays its charge sound at once.
    SceneObject& attack = body.AddInactiveChild("beam");
    attack.SetLocalPosition(claw);
    attack.drawOrder = DrawLayer::ENEMY_SHOTS;
    AddSound(AddBeamPicture(attack, "warning", "shots/enemy_beam_warning", 0.3f), "LaserCharge");
    SceneObject& ray = AddBeamPicture(attack, "ray", "shots/enemy_beam", 0.44f);
    ray.SetActive(false);
    ray.tag = Tag::HOSTILE;
    ray.layer = HitLayer::ENEMY_SHOT;
    // Narrower than the 0.44 picture, so touching the beam's outer edge is not a hit. The warning
    // has no collider.
    ray.Add<Collider>(Shape::Box({0.18f, BEAM_LENGTH}));
    AddSound(ray, "LaserBeam");
    Effects::Add(attack, "charge_up");
    // Plays once: the warning gives way to the ray at 0.8, which leaves 2.2 seconds of burning.
    // The 12 width keys lie 3 / 11 = 0.27 seconds apart, so the fourth, 0.7, falls at about 0.82,
    // just as the ray appears; the width then flickers and ends at 0.4.
    attack.Add<Animator>(AnimationGraph{
        .clips = {{"fire",
                   3,
                   false,
                   {EvenKeys("warning", Animated::Active, WARNING_SECONDS, {1, 0}),
                    EvenKeys("ray", Animated::Active, WARNING_SECONDS, {0, 1}),
                    EvenKeys("ray", Animated::ScaleX, 3,
                             {1, 1, 1, 0.7f, 1.2f, 0.9f, 1.1f, 0.9f, 1.1f, 0.9f, 1, 0.4f})}}}});
    return attack;
}

ThunderEffect& AddLightning(SceneObject& parent, SceneObject& start, SceneObject& end,
                            float width) {
    SceneObject& object = parent.AddInactiveChild("lightning");
    auto& thunder = object.Add<ThunderEffect>();
    thunder.m_StartObject = start;
    thunder.m_EndObject = end;
    thunder.m_SpriteList = {"shots/enemy_lightning_x", "shots/enemy_lightning_x2",
                            "shots/enemy_lightning_x3"};
    thunder.m_LineRenderer = object.Add<LineRenderer>();
    thunder.m_LineRenderer->SetWidth(width);
    // Tiles lengthen with the line, which keeps their proportions: width 0.5 gives 1.65, and 0.75
    // gives 2.475.
    thunder.m_LineRenderer->tileLength = 3.3f * width;
    return thunder;
}

ThunderEffect& AddStrike(SceneObject& half) {
    constexpr Vector2 ELECTRODE{0, -0.69f};
    SceneObject& start = Effects::Add(half, "electrode", ELECTRODE).Object();
    ThunderEffect& strike =
        AddLightning(half, start, half.AddChild("ground", {0, -BEAM_LENGTH}), 0.75f);
    // A child of the lightning object, so the hit box is inactive whenever the strike is.
    SceneObject& shape = strike.Object().AddChild("shape");
    shape.tag = Tag::HOSTILE;
    shape.layer = HitLayer::ENEMY_SHOT;
    shape.Add<Collider>(Shape::Box({3.5f, 0.3f}));
    strike.m_LineObject = shape;
    return strike;
}

// Each half gets a holder of its own, so a holder can move without disturbing the half's offset of
// -1 or 1 inside it.
SceneObject& AddHalf(SceneObject& group, const char* sprite, float x) {
    SceneObject& half = group.AddChild("holder").AddChild("Twin", {x, 0});
    AddBody(half, {.sprite = sprite, .hp = 200, .hitBox = {1.15f, 1.1f}, .scale = 0.8f});
    return half;
}

}  // namespace

void BuildMiniBossMama(SceneObject& root) {
    SceneObject& body = root.AddChild("Mama");
    auto& mama = body.Add<MiniBossMama>();
    mama.anim = AddBody(body, {"enemies/mama", 400, {1.7f, 1.8f}, {0, 0}});
    mama.cooldownAtt = 4.5f;
    mama.fxAttack1 = AddClawBeam(body, {-0.62f, -1});
    mama.fxAttack2 = AddClawBeam(body, {0.62f, -1});
    AddStockGun(body, "mama_brood");
    AddSweep(root, body, 2);
}

void BuildMiniBossShit(SceneObject& root) {
    SceneObject& body = root.AddChild("Dropper");
    auto& dropper = body.Add<MiniBossShit>();
    dropper.animBoss = AddBody(body, {"enemies/dropper", 400, {2, 1.5f}, {0, -0.76f}});
    // Takes the station directly, without the BossMove that AddSweep would add.
    dropper.posStart = AddStation(root);
    dropper.delaySpawn = 0.3f;
    dropper.delayAttack = 1.2f;
    dropper.gun1 = AddStockGun(body, "dropper_mines");
    dropper.gun2 = AddStockGun(body, "dropper_fan");
}

void BuildMiniBossStone(SceneObject& root) {
    constexpr Vector2 CORE{0, -0.24f};
    SceneObject& body = root.AddChild("Golem");
    auto& golem = body.Add<MiniBossStone>();
    golem.anim = AddBody(body, {"enemies/golem", 450, {2, 1.4f}, CORE});
    // The same point as the glow. They coincide because this build keeps scale 1: the glow's
    // offset scales with the art, and this one does not.
    golem.posMini = body.AddChild("core", CORE);
    golem.cooldownAtt = 2.2f;
    AddSweep(root, body, 1.6f);
}

void BuildMiniBossTwin(SceneObject& root) {
    root.SetLocalPosition(PLACE);
    // Sits on the root because it governs both halves, and is added before AddHalf creates their
    // enemies.
    auto& twin = root.Add<MiniBossTwin>();
    SceneObject& group = root.AddChild("group");
    SceneObject& left = AddHalf(group, "enemies/twin_left", -1);
    SceneObject& right = AddHalf(group, "enemies/twin_right", 1);
    ThunderEffect& link = AddLightning(group, left, right, 0.5f);
    link.isCreateBox = true;
    link.SetOrderLayer(DrawLayer::ENEMIES.layer, -1);

    twin.groupTrans = group;
    twin.enemy1 = left;
    twin.enemy2 = right;
    // The link is handed over as an object and the strikes as effects; all three are still
    // inactive here.
    twin.lineThunder = link.Object();
    twin.thunderAttack1 = AddStrike(left);
    twin.thunderAttack2 = AddStrike(right);
    twin.delaySpawn = 0.3f;
    twin.posStart = 4;
    twin.timeDelayAttack = 3.4f;
}

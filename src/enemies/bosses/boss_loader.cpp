/*
 * Turns a JSON description into a boss ready to fight. `Build` first reduces tiered values to a
 * single difficulty, then hands one `BossBuild` from step to step; each adds components to the
 * scene and leaves in it what later steps read, such as the enemy, the parts and the weapons, so
 * their order matters. The root stays inactive until everything is attached. JSON errors on the
 * way come out as `std::invalid_argument` with the file's name.
 */
#include "enemies/bosses/boss_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/utilities/zel_utils.h"
#include "enemies/bosses/boss_campain.h"
#include "enemies/bosses/loading/boss_build.h"
#include "enemies/bosses/loading/boss_layout.h"
#include "enemies/bosses/plain_boss.h"
#include "enemies/effects/hit_flash.h"
#include "enemies/modular/parts/zel_attachments.h"
#include "enemies/modular/parts/zel_obstructor.h"
#include "enemies/modular/zel_anim_event.h"
#include "enemies/modular/zel_boss_controller.h"
#include "enemies/modular/zel_boss_move.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "enemies/patterns/vorn_spaceship.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animator.h"
#include "engine/platform/assets.h"
#include "engine/platform/json.h"
#include "engine/render/sprite_renderer.h"
#include "kit/effects.h"
#include "kit/layers.h"

namespace {

constexpr int DIFFICULTIES = 3;
constexpr std::string_view EXTENSION = ".json";
// Above the top of `REACH`, so the boss begins out of range and flies down to its start point.
constexpr float ENTRY_Y = 11;
/// Where the ship's fire can reach a boss.
constexpr Rect REACH{{-3.5f, -2}, {3.5f, 5.8f}};
constexpr int SHARD_COUNT = 12;
constexpr float RIG_RETURN_SPEED = 3;
constexpr float TRACK_SPEED = 5;

std::string FileOf(std::string_view name) {
    return fmt::format("bosses/{}{}", name, EXTENSION);
}

/// Replaces each {"tiers": [a, b, c]} with its entry for the difficulty.
void ResolveTiers(Json& value, int tier) {
    // With tier 1, {"tiers": [10, 20, 30]} becomes 20. An object with a second key beside "tiers"
    // is not replaced, only searched.
    if (value.is_object() && value.size() == 1 && value.contains("tiers")) {
        // The entry lives inside `value`, so it is copied out before `value` is overwritten. A
        // list too short for the tier makes `at` throw, which `AddBoss` turns into a refusal.
        value = Json(value["tiers"].at(tier));
    }
    if (value.is_structured()) {
        for (Json& child : value) {
            ResolveTiers(child, tier);
        }
    }
}

// `factors` holds the defaults, one for each difficulty, and a row in the file replaces all three.
// Only the factor of the chosen tier is checked and returned.
float ReadFactor(FieldReader& file, std::string_view key, int tier, std::vector<float> factors) {
    if (const auto rows = ReadRows(file, key, DIFFICULTIES, DIFFICULTIES); !rows.empty()) {
        factors = rows.front();
    }
    if (factors[tier] <= 0) {
        file.Refuse(key, "must be above 0");
    }
    return factors[tier];
}

void ReadBasics(BossBuild& boss, FieldReader& file, int tier) {
    file.RequireText("title");
    file.Read("modular", boss.modular);
    std::string light = "ff4a6e";
    file.Read("light", light);
    // The colour may be written with or without a leading '#'.
    boss.light = ZelUtils::HexToRGB(light.substr(light.starts_with('#') ? 1 : 0));
    boss.hpMult = ReadFactor(file, "hpScale", tier, {1, 1.8f, 3});
    boss.fireRate = ReadFactor(file, "fireScale", tier, {1, 1.25f, 1.5f});
    boss.bulletSpeed = ReadFactor(file, "speedScale", tier, {1, 1.1f, 1.2f});

    Enemy& enemy = boss.modular ? static_cast<Enemy&>(boss.root.Add<ZelBossController>())
                                : boss.root.Add<PlainBoss>();
    enemy.boss = true;
    enemy.timeDelayAnim = -1;
    enemy.parentDes = boss.container;
    // The difficulty's factor goes straight into the health: 100 in the file with the default
    // scale gives 180 at difficulty 2.
    enemy.hp = enemy.maxHp = ReadPositive(file, "hp", 0) * boss.hpMult;
    enemy.pointForDie = 500;
    file.Read("points", enemy.pointForDie);
    file.Read("world", enemy.BossWorld);
    if (enemy.BossWorld && boss.modular) {
        file.Refuse("world", "a world boss has a single pool of health");
    }
    enemy.hpBoss = BossLayout::AddHealthBar(boss.container);
    boss.enemy = &enemy;
}

SceneObject& AddPoint(BossBuild& boss, FieldReader& fields, std::string_view key, Vector2 point) {
    if (!REACH.Contains(point)) {
        fields.Refuse(key, "is out of the ship's reach");
    }
    // Points hang on the container rather than the root, so they stay put while the boss moves.
    return boss.container.AddChild(key, point);
}

void AddMover(BossBuild& boss, FieldReader& file) {
    FieldReader fields(file.Require("move"), file.PlaceOf("move"));
    BossMove& mover = boss.modular ? boss.root.Add<ZelBossMove>() : boss.root.Add<BossMove>();
    Vector2 start{0, 0};
    fields.Require("start");
    fields.Read("start", start);
    mover.startPoint = AddPoint(boss, fields, "start", start);
    boss.root.SetLocalPosition({start.x, ENTRY_Y});
    // Despite its name, `speed` is the length of the entry in seconds.
    mover.speed = boss.entrySeconds = ReadPositive(fields, "entry", boss.entrySeconds);
    // A pace of 2 gives 0.5, which halves every duration in `BossMove`, the entry included: an
    // entry of 4 seconds then takes 2.
    mover.moveDurMult = 1 / ReadPositive(fields, "pace", 1);
    fields.Read("sweep", mover.coutMove);
    fields.Read("square", mover.miniboss);
    // `BossMove::OnCreate` copies the positions of these points once, so the list has to be filled
    // before it runs.
    for (const std::vector<float>& point : ReadRows(fields, "waypoints", 2, 2)) {
        mover.listtranform.emplace_back(AddPoint(boss, fields, "waypoints", {point[0], point[1]}));
    }
    // A modular boss must have waypoints. A plain one may leave them out and then goes along a
    // square or sweeps, but a single waypoint is refused, as it would leave nowhere to hop to.
    mover.NewBossMove = boss.modular || !mover.listtranform.empty();
    if (mover.NewBossMove && mover.listtranform.size() < 2) {
        fields.Refuse("waypoints", "needs at least two");
    }
    if (auto* jumper = boss.root.Get<ZelBossMove>()) {
        jumper->oriPoint = mover.startPoint;
        jumper->hasJumpPre = true;
    }
    fields.Finish();
}

/// A modular boss's parts only hurt the ship; it is their modules that can be shot.
void AddShapes(BossBuild& boss) {
    for (const BossPart& part : boss.parts) {
        if (!part.shape) {
            continue;
        }
        SceneObject& object = part.shape->Object();
        BossLayout::MakeHazard(object);
        if (part.absorbs) {
            object.layer = HitLayer::OBSTACLE;
            object.Add<ZelObstructor>();
        } else if (!boss.modular) {
            // A plain boss is hit on its root, which carries the tag and layer of a target. Each
            // part's own shape is therefore switched off and serves as the pattern for a collider
            // on the root.
            part.shape->SetEnabled(false);
            auto& follower = boss.root.Add<BossHitShape>();
            follower.pattern = part.shape;
            follower.collider = boss.root.Add<Collider>(part.shape->shape);
        }
    }
}

void AddAnimation(BossBuild& boss, FieldReader& file) {
    boss.phaseBurst = &BossLayout::AddPhaseBurst(boss.rig);
    // The generated clips come first, and the file's own are then read into the same graph.
    AnimationGraph graph = GenerateBossClips(boss);
    ReadBossClips(boss, file, graph);
    boss.root.Add<Animator>(std::move(graph));

    auto& events = boss.root.Add<ZelAnimEvent>();
    // An attack's own end counts as one cycle, so this is one main shot between any two attacks.
    events.idleRange = {2, 2};
    for (const BossWeapon& weapon : boss.weapons) {
        if (weapon.gun) {
            events.shotCtrls.emplace_back(weapon.gun);
        }
    }
    // Covers shots on objects that are switched off as well; otherwise guns waiting for their turn
    // would keep their unscaled speed.
    for (VornBaseShot* shot : boss.root.GetAllInChildren<VornBaseShot>(Search::IncludeInactive)) {
        shot->SetSpeedMult(boss.bulletSpeed);
    }
    // `BossMove` tweens the root, so the sideways tracking is given the rig beneath it, and the
    // homing draws the rig back to the root.
    events.bossTrackXTarget = boss.rig;
    events.trackXSpeed = TRACK_SPEED;
    auto& homing = boss.rig.Add<ZelAttachTransform>();
    homing.target = boss.root;
    homing.position = true;
    homing.lerpSpeedPos = RIG_RETURN_SPEED;
}

void FinishPlain(BossBuild& boss) {
    boss.root.tag = Tag::HOSTILE;
    boss.root.layer = HitLayer::ENEMY;
    auto& flash = boss.root.Add<HitFlash>();
    flash.strength = 0.22f;
    // Needs the parts in place: a hit on the one shared pool of health flashes all their pictures.
    for (const BossPart& part : boss.parts) {
        flash.sprites.emplace_back(part.picture);
    }
    boss.root.Add<VornSpaceship>()._ExplosionTemplate = "EffDie";
    boss.root.Require<PlainBoss>().wreck = BossLayout::AddWreck(boss);
    BossLayout::AddSound(boss.root, "BossIntro", true);
    BossLayout::AddSound(boss.root, "BossSwitch");
}

void FinishModular(BossBuild& boss) {
    auto& controller = boss.root.Require<ZelBossController>();
    // The health was already multiplied in `ReadBasics`, so the controller's own factor stays
    // neutral.
    controller.hpMult = 1;
    controller.bulletSpeedMult = boss.bulletSpeed;
    // `Require` counts on `AddAnimation` having run before this.
    controller.anim = boss.root.Require<Animator>();
    controller.asIntro = BossLayout::AddSound(boss.root, "BossIntro");
    controller.asShotSwitch = BossLayout::AddSound(boss.root, "BossSwitch");
    controller.asShotSwitchBack = BossLayout::AddSound(boss.root, "BossSwitchBack");
    controller.effectDeadExplosion = BossLayout::AddWreck(boss).Require<ParticleEmitter>();
    for (int number = 0; number < SHARD_COUNT; ++number) {
        controller.deadExpPieces.emplace_back(BossLayout::AddShard(boss, number));
    }
    ParticleEmitter& jumpWarning = Effects::Add(boss.root, "boss_jump");
    // Otherwise the warning would play as soon as the boss is switched on.
    jumpWarning.playOnEnable = false;
    jumpWarning.Object().drawOrder = DrawLayer::EFFECTS;
}

// `description` is taken by value because `ResolveTiers` rewrites it; the caller's copy keeps all
// its tiers.
Enemy& Build(SceneObject& container, std::string_view name, Json description, int difficulty) {
    // Difficulties out of range go to the nearest end: 0 gives tier 0 and 5 gives tier 2.
    const int tier = std::clamp(difficulty, 1, DIFFICULTIES) - 1;
    ResolveTiers(description, tier);
    FieldReader file(description, FileOf(name));
    SceneObject& root = container.AddInactiveChild(name);
    root.drawOrder = DrawLayer::ENEMIES;
    BossBuild boss{std::string(name), container, root, root.AddChild("rig")};
    ReadBasics(boss, file, tier);
    AddMover(boss, file);
    AddBossParts(boss, file);
    AddBossWeapons(boss, file);
    ReadBossPhases(boss, file);
    if (boss.modular) {
        AddBossModules(boss, file);
    }
    AddShapes(boss);
    AddBossBehaviours(boss, file);
    AddAnimation(boss, file);
    (boss.modular ? FinishModular : FinishPlain)(boss);
    // Only the rig is scaled; the start point and the waypoints lie outside it and keep their
    // places.
    boss.rig.SetLocalScale(ReadPositive(file, "scale", 1));
    root.Add<BossCampain>();
    file.Finish();
    // The container is still off at this point, so the boss does not start until its wave does.
    root.SetActive(true);
    return *boss.enemy;
}

}  // namespace

Enemy& AddBoss(SceneObject& container, std::string_view name, const Json& file, int difficulty) {
    try {
        return Build(container, name, file, difficulty);
    } catch (const Json::exception& error) {
        throw std::invalid_argument(fmt::format("{}: {}", FileOf(name), error.what()));
    }
}

Enemy& AddBoss(SceneObject& container, std::string_view name, int difficulty) {
    const std::optional<std::string> text = Assets::ReadText(FileOf(name));
    if (!text) {
        throw std::invalid_argument(fmt::format("{}: there is no such file", FileOf(name)));
    }
    try {
        return AddBoss(container, name, Json::parse(*text), difficulty);
    } catch (const Json::parse_error& error) {
        throw std::invalid_argument(fmt::format("{}: {}", FileOf(name), error.what()));
    }
}

std::string BossTitle(std::string_view name) {
    // Parsing without exceptions yields a discarded value for missing or malformed text; that is
    // no object, so the title comes out empty.
    const Json file = Json::parse(Assets::ReadText(FileOf(name)).value_or(""), nullptr, false);
    return file.is_object() ? file.value("title", "") : "";
}

std::vector<std::string> BossNames() {
    std::vector<std::string> names;
    for (const std::string& file : Assets::List("bosses")) {
        if (file.ends_with(EXTENSION)) {
            // "name.json" becomes "name", and the order is the one `Assets::List` gives.
            names.push_back(file.substr(0, file.size() - EXTENSION.size()));
        }
    }
    return names;
}

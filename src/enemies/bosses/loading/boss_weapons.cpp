// The "weapons" of a boss's file: whatever its attacks can start and stop.
#include <algorithm>
#include <map>

#include "enemies/bosses/loading/boss_build.h"
#include "enemies/bosses/loading/boss_layout.h"
#include "enemies/bosses/part_motion.h"
#include "enemies/effects/placement.h"
#include "enemies/modular/parts/module_health.h"
#include "enemies/modular/parts/zel_attachments.h"
#include "enemies/modular/parts/zel_laser_matrix.h"
#include "enemies/modular/parts/zel_obstructor.h"
#include "enemies/modular/parts/zel_spawner.h"
#include "enemies/modular/parts/zel_tweener.h"
#include "enemies/modular/zel_anim_steps.h"
#include "enemies/patterns/shot_loader.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "enemies/traps/traps.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/json.h"
#include "engine/render/sprite_renderer.h"
#include "kit/effects.h"
#include "kit/layers.h"

namespace {

// Used for both the drawn beam and its collider, so that what is seen and what hurts have the same
// reach.
constexpr float BEAM_LENGTH = 16;
constexpr float BEAM_WIDTH = 0.4f;
constexpr float SIGHT_TURN_SPEED = 12;

// Shot fields whose sign is turned for a mirrored copy. An angle under any other key reaches the
// mirrored copy unchanged.
constexpr const char* MIRRORED_ANGLES[] = {"angle",
                                           "angleOffset",
                                           "centerAngle",
                                           "startAngle",
                                           "shiftAngle",
                                           "waveCenterAngle",
                                           "randomCenterAngle",
                                           "holeCenterAngle",
                                           "paintCenterAngle",
                                           "accelerationTurn"};

// Takes the shot by value, so negating an angle for one copy leaves the boss's file as it was for
// the next. A mirrored copy turns an "angle" of 30 into -30. Only numbers at the shot's top level
// are changed; other values and nested ones pass through.
Json ForCopy(Json shot, const BossWeapon& weapon) {
    for (const char* key : MIRRORED_ANGLES) {
        if (weapon.id.mirrored && shot.contains(key) && shot[key].is_number()) {
            shot[key] = -shot[key].get<float>();
        }
    }
    return shot;
}

// Gives the weapon one object, off from the start, to hold what must go on and off together. A
// second call would replace the weapon's toggle and leave the first one without an owner here.
SceneObject& AddToggle(BossWeapon& weapon) {
    weapon.toggle = &weapon.mount->AddInactiveChild("on");
    return *weapon.toggle;
}

// The picture gets a child of its own, so it can be sized or animated without disturbing a
// collider on the parent.
SpriteRenderer& AddPicture(SceneObject& parent, Sprite sprite, Vector2 size) {
    auto& picture = parent.AddChild("picture").Add<SpriteRenderer>(std::move(sprite));
    picture.size = size;
    picture.Object().drawOrder = DrawLayer::EFFECTS;
    return picture;
}

// Accepts either a "shots" list, whose entries carry their own delays, or a single "shot" repeated
// after "every" seconds. Both end up as the same JSON list for the gun loader. The gun does not
// start by itself.
void AddGunWeapon(BossBuild& boss, BossWeapon& weapon, FieldReader& fields) {
    Json shots = Json::array();
    if (const Json* list = fields.Find("shots")) {
        for (const Json& shot : *list) {
            shots.push_back(ForCopy(shot, weapon));
        }
    } else {
        shots.push_back(ForCopy(fields.Require("shot"), weapon));
        // Replaces any "afterDelay" written inside the single shot.
        shots.back()["afterDelay"] = ReadPositive(fields, "every", 0);
    }
    const Json gun{{"name", weapon.id.Unique()}, {"startOnAwake", false}, {"shots", shots}};
    weapon.gun = &AddGun(*weapon.mount, gun, fields.PlaceOf(weapon.id.name));
    weapon.gun->isBoss = !boss.modular;
    fields.Read("atRandom", weapon.gun->_AtRandom);
    for (VornShotCtrl::ShotInfo& entry : weapon.gun->_ShotList) {
        // A higher fire rate shortens the pauses: a delay of 3 at a rate of 1.5 becomes 2 seconds.
        // The rate must not be zero.
        entry._AfterDelay /= boss.fireRate;
    }
    weapon.signal = &BossLayout::AddCharge(*weapon.mount, boss.light);
}

// Fires a shot from a moving child, in a loop. The fire rate shortens only the pause between
// slides, not the slide: with "time" 1, "every" 2 and a rate of 1.25, the slide still lasts 1
// second and the pause 1.6.
void AddSlide(BossBuild& boss, BossWeapon& weapon, FieldReader& fields) {
    weapon.slides = &weapon.mount->AddChild("slides");
    auto& slide = weapon.slides->AddChild("slide").Add<ZelAnimFire>();
    fields.Read("by", slide.to);
    slide.duration = ReadPositive(fields, "time", 1);
    slide.shot =
        AddShot(slide.Object(), ForCopy(fields.Require("shot"), weapon), fields.PlaceOf("shot"));
    auto& group = weapon.slides->Add<ZelAnimGroup>();
    group.loop = true;
    group.anims = {{slide, ReadPositive(fields, "every", 0) / boss.fireRate}};
    weapon.signal = &BossLayout::AddCharge(*weapon.mount, boss.light);
}

void AddBeamWeapon(BossBuild& boss, BossWeapon& weapon, FieldReader& fields) {
    const float width = ReadPositive(fields, "width", BEAM_WIDTH);
    SceneObject& barrel = weapon.mount->AddChild("barrel");
    const BossLayout::Beam beam = BossLayout::AddBeam(barrel, BEAM_LENGTH, width);
    // A box is centred on its offset, so it is moved down by half its length: 16 units long and
    // centred at -8, it runs from the muzzle to -16.
    beam.ray.Add<Collider>(Shape::Box({width, BEAM_LENGTH}, {0, -BEAM_LENGTH / 2}));
    BossLayout::MakeHazard(beam.ray);
    // Hung from the ray and left on, the glare shows exactly when the ray does and needs no
    // switching of its own.
    beam.glare.SetParent(&beam.ray, Keep::Local);
    beam.glare.SetActive(true);
    BossLayout::AddSound(beam.ray, "LaserBeam", true);
    BossLayout::AddSound(beam.warning, "LaserCharge", true);
    BossLayout::AddCharge(beam.warning, boss.light).SetActive(true);
    weapon.toggle = &beam.ray;
    weapon.signal = &beam.warning;
    weapon.isBeam = true;

    bool aims = false;
    fields.Read("aims", aims);
    if (aims) {
        // The sight does the turning and the barrel copies its rotation, so the warning and the
        // ray, both under the barrel, swing together. The sight starts inactive and has to be
        // switched on for the beam to aim.
        weapon.sight = &weapon.mount->AddInactiveChild("sight");
        weapon.sight->Add<BossMinimove>().rotSpeed = SIGHT_TURN_SPEED;
        auto& follower = barrel.Add<ZelAttachTransform>();
        follower.target = weapon.sight;
        follower.rotation = true;
    }
}

// Builds one beam between two points given in the grid's space. The object stands at the first
// point and its down faces the second: from (0, 4) to (0, -4) it is unturned, 8 long, with its end
// at (0, -8) in its own space.
ZelLaserMatrixBeam& AddGridBeam(SceneObject& grid, Vector2 from, Vector2 to, float width) {
    SceneObject& object = grid.AddChild("beam", from);
    object.SetLocalAngle(AngleOf(from - to));
    const float length = Distance(from, to);
    const BossLayout::Beam parts = BossLayout::AddBeam(object, length, width);
    SceneObject& hazard = parts.ray.AddChild("hazard");
    BossLayout::MakeHazard(hazard);
    hazard.Add<Collider>(Shape::Box({width, width}));
    auto& line = hazard.Add<ZelBoxCol2DLine>();
    line.target = object.AddChild("end", {0, -length});
    line.width = width;
    auto& beam = object.Add<ZelLaserMatrixBeam>();
    beam.laser = parts.warning;
    beam.ray = parts.ray;
    beam.muzzle = parts.glare;
    return beam;
}

// Sets no signal on the weapon, since every beam brings its own warning. A step's rows hold four
// numbers, the x and y of the start and then of the end.
void AddGrid(BossBuild&, BossWeapon& weapon, FieldReader& fields) {
    SceneObject& object = AddToggle(weapon);
    auto& grid = object.Add<ZelLaserMatrix>();
    grid.chargeTime = ReadPositive(fields, "charge", 0.9f);
    grid.lifeTime = ReadPositive(fields, "life", 0.6f);
    grid.asCharge = BossLayout::AddSound(object, "LaserCharge");
    grid.asBeam = BossLayout::AddSound(object, "LaserBeam");
    const float width = ReadPositive(fields, "width", BEAM_WIDTH);
    fields.Require("steps");
    ForEachEntry(fields, "steps", [&](FieldReader& step) {
        // The reference holds only until the next step is appended, so nothing in this body may
        // add to the sequences.
        ZelLaserMatrixSeq& entry = grid.sequences.emplace_back();
        step.Read("wait", entry.delayAfter);
        for (const std::vector<float>& line : ReadRows(step, "beams", 4, 4)) {
            entry.beams.emplace_back(
                AddGridBeam(object, {line[0], line[1]}, {line[2], line[3]}, width));
        }
    });
}

// Shared by escorts and healers, which differ only in the ship they launch. Health follows the
// boss's multiplier: "hp" 200 at 1.5 gives ships of 300. Without "most", two ships are the limit.
void AddHangar(BossBuild& boss, BossWeapon& weapon, FieldReader& fields, std::string ship) {
    auto& spawner = AddToggle(weapon).Add<ZelSpawner>();
    spawner.templateShip = std::move(ship);
    spawner.shipHealth = ReadPositive(fields, "hp", 0) * boss.hpMult;
    spawner.gap = ReadPositive(fields, "every", 3);
    spawner.maxShipCount = 2;
    fields.Read("most", spawner.maxShipCount);
    fields.Read("delay", spawner.spawnDelay);
    fields.Read("loop", spawner.loop);
    spawner.spawnEffect = Effects::Add(*weapon.mount, "teleport");
    // Keeps the teleport effect from playing merely because the mount is switched on. The charge
    // is added after this loop, so its emitters are not touched by it.
    for (ParticleEmitter* layer : weapon.mount->GetAllInChildren<ParticleEmitter>()) {
        layer->playOnEnable = false;
    }
    if (weapon.part) {
        // Reuses a tween already on the part's art, so several hangars on one part share a single
        // recoil. A hangar on the screen has no part and no recoil.
        auto& recoil = weapon.part->art->GetOrAdd<ZelTweenPosition>();
        recoil.to = {0, 0.1f};
        recoil.duration = 0.12f;
        recoil.isPingPong = true;
        spawner.spawnTweens.emplace_back(recoil);
    }
    weapon.signal = &BossLayout::AddCharge(*weapon.mount, boss.light);
}

void AddEscorts(BossBuild& boss, BossWeapon& weapon, FieldReader& fields) {
    AddHangar(boss, weapon, fields, "BossEscort");
}

void AddHealers(BossBuild& boss, BossWeapon& weapon, FieldReader& fields) {
    if (!boss.modular) {
        fields.Refuse("kind", "only modules can be healed");
    }
    AddHangar(boss, weapon, fields, "BossHealer");
}

void AddShield(BossBuild& boss, BossWeapon& weapon, FieldReader& fields) {
    Vector2 size{2, 0.8f};
    fields.Read("size", size);
    SceneObject& shield = AddToggle(weapon);
    shield.layer = HitLayer::OBSTACLE;
    // Smaller than the picture, so shots must come a little inside its edge: the default 2 by 0.8
    // shield blocks over 1.8 by 0.4. The pulse is on the picture alone and leaves this box still.
    shield.Add<Collider>(Shape::Box(size * Vector2(0.9f, 0.5f)));
    shield.Add<ZelObstructor>();
    AddPicture(shield, "enemies/shield_front", size).Object().Add<BossIdleMotion>().pulse = {0.03f,
                                                                                             0.5f};
    weapon.signal = &BossLayout::AddCharge(*weapon.mount, boss.light);
}

void AddPull(BossBuild& boss, BossWeapon& weapon, FieldReader& fields) {
    SceneObject& well = AddToggle(weapon);
    well.drawOrder = DrawLayer::EFFECTS;
    well.Add<ZelPullPlayer>().speed = ReadPositive(fields, "speed", 1);
    Effects::Add(well, "vortex");
    weapon.signal = &BossLayout::AddCharge(*weapon.mount, boss.light);
}

void AddDebuff(BossBuild&, BossWeapon& weapon, FieldReader& fields) {
    const std::string type = fields.RequireText("type");
    if (type != "Jammed" && type != "Disoriented") {
        fields.Refuse("type", "must be Jammed or Disoriented");
    }
    const float radius = ReadPositive(fields, "radius", 1);
    SceneObject& zone = AddToggle(weapon);
    zone.layer = HitLayer::TRAP;
    zone.Add<Collider>(Shape::Circle(radius));
    auto& debuff = zone.Add<ZelSetPlayerDebuff>();
    debuff.debuffType = type == "Jammed" ? PlayerDebuff::Jammed : PlayerDebuff::Disoriented;
    debuff.duration = ReadPositive(fields, "duration", debuff.duration);
    const Color color = Color::Hex(type == "Jammed" ? 0xffd84a : 0xa8ff60);
    // The ring is drawn a tenth wider than the zone, while the reticle that warns of it matches: a
    // radius of 1.5 gives a ring of 3.3 and a reticle of 3 across.
    AddPicture(zone, "fx/shock_ring", Vector2(2.2f * radius)).color = color;
    Effects::Add(zone, "debuff_aura").Object().SetLocalScale(2 * radius);
    weapon.signal = &weapon.mount->AddInactiveChild("warning");
    AddPicture(*weapon.signal, "fx/reticle", Vector2(2 * radius)).color = color;
    weapon.signal->Add<ZelSpin>(90);
}

void AddRepair(BossBuild& boss, BossWeapon& weapon, FieldReader& fields) {
    // Must come first, and relies on Refuse not returning, because the part is dereferenced
    // straight after.
    if (!boss.modular || !weapon.part || weapon.part->breaks) {
        fields.Refuse("on", "must be a module that does not break off");
    }
    // The part's own weapons go off when its module dies.
    weapon.mount->SetParent(weapon.part->art, Keep::Local);
    auto& repair = AddToggle(weapon).Add<ZelSetHealthOnEnable>();
    repair.targetHealthPerc = ReadPositive(fields, "health", 0.5f);
    repair.removeBurning = true;
    weapon.signal = &BossLayout::AddCharge(*weapon.mount, Color::GREEN);
}

using WeaponBuilder = void (*)(BossBuild&, BossWeapon&, FieldReader&);
// A new kind of weapon needs a builder and an entry here. Each builder finds the mount already
// placed, and fills in the toggle, signal or other handles that its kind uses.
const std::map<std::string_view, WeaponBuilder> KINDS{
    {"gun", AddGunWeapon},   {"slide", AddSlide},     {"beam", AddBeamWeapon}, {"grid", AddGrid},
    {"escorts", AddEscorts}, {"healers", AddHealers}, {"shield", AddShield},   {"pull", AddPull},
    {"debuff", AddDebuff},   {"repair", AddRepair}};

/// Under the boss, so that its clips reach it, but staying at the middle of the screen.
SceneObject& ScreenHolder(BossBuild& boss) {
    // Made once for each boss and then shared by all its weapons that sit on the screen.
    if (SceneObject* holder = boss.root.Find("screen")) {
        return *holder;
    }
    auto& anchor = boss.root.AddChild("screen").Add<ZelAttachTransform>();
    anchor.target = boss.container;
    anchor.position = true;
    return anchor.Object();
}

// A grid belongs to the screen unless told otherwise, and other kinds to the body. The screen is
// given as a single null part, so the caller's loop still runs once; builders must therefore allow
// for a weapon without a part.
std::vector<BossPart*> ReadCarriers(BossBuild& boss, FieldReader& fields, std::string_view kind) {
    std::string on = kind == "grid" ? "screen" : "body";
    fields.Read("on", on);
    return on == "screen" ? std::vector<BossPart*>{nullptr} : boss.Parts(fields, "on", on);
}

// Builds one weapon for each carrier, muzzle and side. Two parts, two muzzles and "mirror" make
// eight, all with one name and told apart by a number that keeps counting across the parts.
void ReadWeapon(BossBuild& boss, FieldReader& fields) {
    CopyName id{fields.RequireText("name")};
    // Has to run before the copies are added, since they share this name.
    if (std::ranges::any_of(boss.weapons, [&](auto& other) { return other.id.name == id.name; })) {
        fields.Refuse("name", "is used twice");
    }
    std::string kind = "gun";
    bool mirror = false;
    fields.Read("kind", kind);
    fields.Read("mirror", mirror);
    if (!KINDS.contains(kind)) {
        fields.Refuse("kind", "is not a kind of weapon");
    }
    auto muzzles = ReadRows(fields, "at", 2, 3);
    // Without "at", there is one muzzle at the holder's origin, unturned.
    muzzles.resize(std::max<std::size_t>(muzzles.size(), 1), {0, 0, 0});
    for (const BossPart* part : ReadCarriers(boss, fields, kind)) {
        // The first pass over the muzzles is plain and the second flipped. With two muzzles,
        // copies 2 and 3 reuse muzzles 0 and 1, so one at {1.5, -1, 20} is repeated at {-1.5, -1}
        // and turned by -20.
        for (int copy = 0; copy < std::ssize(muzzles) * (mirror ? 2 : 1); ++copy, ++id.number) {
            const std::vector<float>& muzzle = muzzles[copy % muzzles.size()];
            const float side = copy < std::ssize(muzzles) ? 1 : -1;
            // Two flips cancel out: a flipped copy on a mirrored part keeps its shot angles as
            // written.
            id.mirrored = (side < 0) != (part && part->id.mirrored);
            BossWeapon weapon{id, part};
            SceneObject& holder = part ? *part->weapons : ScreenHolder(boss);
            weapon.mount = &holder.AddChild(id.Unique(), {muzzle[0] * side, muzzle[1]});
            weapon.mount->SetLocalAngle(muzzle[2] * side);
            weapon.mount->SetLocalScale({side, 1});
            KINDS.at(kind)(boss, weapon, fields);
            // The weapon is moved into the list only once built, so a builder must not let
            // anything keep its address.
            boss.weapons.push_back(std::move(weapon));
        }
    }
}

}  // namespace

// The boss's parts must be in place beforehand, because weapons are looked up and mounted on them.
void AddBossWeapons(BossBuild& boss, FieldReader& file) {
    ForEachEntry(file, "weapons", [&](FieldReader& fields) { ReadWeapon(boss, fields); });
}

/*
 * Turns the JSON description of an enemy bullet into a scene template and returns the template's
 * name. `BulletTemplateFor` either looks up a template that the description names or hands
 * `BuildBullet` to `Register`, which tries the builder once and then stores it. The builder puts
 * together the body, the optional debuff and the optional burst, and the burst becomes a template
 * of its own by the same route. Builders run again later, so they hold copies of the description.
 */
#include "enemies/patterns/bullet_looks.h"

#include <fmt/format.h>

#include <algorithm>

#include "enemies/basic/e_bull.h"
#include "enemies/effects/placement.h"
#include "enemies/patterns/field_reader.h"
#include "enemies/patterns/shot_loader.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "enemies/patterns/zel_bouncing_bullet.h"
#include "enemies/patterns/zel_e_bull.h"
#include "enemies/traps/traps.h"
#include "engine/platform/json.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "kit/effects.h"
#include "kit/layers.h"

namespace {

// One kind of bullet. The name is what a description's "look" must match, and it also picks the
// picture: "saw" loads "shots/enemy_saw".
struct Look {
    std::string_view name;
    /// A little inside the picture, so that a graze is a miss.
    float radius;
    // Zero means that the picture does not spin; 720 is two turns a second.
    float degreesPerSecond = 0;
};

constexpr Look LOOKS[] = {
    {"orb", 0.09f},       {"orb_amber", 0.09f}, {"orb_pink", 0.09f}, {"small_orb", 0.06f},
    {"big_orb", 0.17f},   {"needle", 0.05f},    {"bolt", 0.07f},     {"diamond", 0.08f},
    {"ring", 0.12f},      {"arrow", 0.08f},     {"crescent", 0.11f}, {"flame", 0.1f},
    {"drop", 0.09f},      {"missile", 0.09f},   {"egg", 0.12f},      {"star", 0.1f, 300},
    {"frost", 0.1f, 120}, {"saw", 0.16f, 720},  {"mine", 0.17f, 90},
};

void AddBody(SceneObject& bullet, FieldReader& fields) {
    const std::string name = fields.RequireText("look");
    const Look* look = std::ranges::find(LOOKS, name, &Look::name);
    // The code below reads `look`, so it relies on `Refuse` not returning here.
    if (look == std::end(LOOKS)) {
        fields.Refuse("look", fmt::format("there is no bullet named '{}'", name));
    }
    float scale = 1;
    fields.Read("scale", scale);
    if (scale <= 0) {
        fields.Refuse("scale", "must be above 0");
    }
    bullet.SetLocalScale(scale);
    bullet.tag = Tag::HOSTILE;
    bullet.layer = HitLayer::ENEMY_SHOT;
    bullet.drawOrder = DrawLayer::ENEMY_SHOTS;
    bullet.Add<Collider>(Shape::Circle(look->radius));
    // Turning the bullet itself would steer it.
    const bool spins = look->degreesPerSecond != 0;
    SceneObject& picture = spins ? bullet.AddChild("picture") : bullet;
    picture.Add<SpriteRenderer>("shots/enemy_" + name);
    if (spins) {
        picture.Add<ZelSpin>(look->degreesPerSecond);
    }
}

/// A bullet with a debuff does nothing else to the ship.
void AddDebuff(SceneObject& bullet, FieldReader fields) {
    const std::string type = fields.RequireText("type");
    if (type != "Disoriented" && type != "Jammed") {
        fields.Refuse("type", "must be Disoriented or Jammed");
    }
    auto& debuff = bullet.Add<ZelSetPlayerDebuff>();
    debuff.debuffType = type == "Jammed" ? PlayerDebuff::Jammed : PlayerDebuff::Disoriented;
    fields.Read("duration", debuff.duration);
    fields.Finish();
    // Takes off the hostile tag that `AddBody` set, so this has to run after `AddBody`.
    bullet.tag.clear();
    Effects::Add(bullet, "debuff_aura");
}

void BuildBurst(SceneObject& burst, FieldReader fields) {
    burst.drawOrder = DrawLayer::EFFECTS;
    auto& explosion = burst.Add<ZelEBullExplosion>();
    explosion.ps = Effects::Add(burst, "bullet_burst");
    explosion.ps->playOnEnable = false;
    explosion.disableDelay = 1;
    // `AddFuse` reads the delay from this same description; the value has no use here.
    fields.Find("delay");
    fields.Read("seconds", explosion.disableDelay);
    fields.Read("rotateStep", explosion.explosionRotateStep);
    // The object's own name serves as the id unless the description gives one.
    explosion.explosionId = burst.name;
    fields.Read("id", explosion.explosionId);
    // A gun takes precedence. Without one, a shot is required.
    if (const Json* gun = fields.Find("gun")) {
        explosion.ctrl = AddGun(burst, *gun, fields.PlaceOf("gun"));
        explosion.ctrl->_StartOnAwake = false;
    } else {
        explosion.shot = AddShot(burst, fields.Require("shot"), fields.PlaceOf("shot"));
    }
    fields.Finish();
}

/// Builds the template once here, so that a fault in it is refused now and not in mid-battle.
std::string Register(std::string_view objectName, const Json& description,
                     const TemplateBuilder& build) {
    // The whole description is part of the name, so equal descriptions share one template and a
    // change in any value makes another. The object name keeps bullets and bursts apart.
    std::string name = fmt::format("{}/{}", description.dump(), objectName);
    if (Templates::Exists(name)) {
        return name;
    }
    SceneObject& trial = SceneObject::Create("trial");
    // Asked for before the build, so that the trial object goes away even if the builder refuses
    // the description. The object is still used below, so the removal has to be a deferred one.
    trial.Destroy();
    trial.SetActive(false);
    build(trial);
    // Comes after the trial, so a refused description leaves no template behind.
    Templates::Register(name, build);
    return name;
}

void AddFuse(SceneObject& bullet, const Json& description, const std::string& where) {
    FieldReader fields(description, where);
    // Both times start at 0, so a missing delay is refused just like one of 0.
    Vector2 delay{0, 0};
    fields.Read("delay", delay);
    if (delay.x <= 0 || delay.y <= 0) {
        fields.Refuse("delay", "must be two times above 0");
    }
    auto& fuse = bullet.Add<ZelEBull>();
    fuse.explodeDelayRange = {delay.x, delay.y};
    // A later build of the same bullet comes through here again, and `Register` then returns the
    // existing name without another trial.
    fuse.templateExplosion = Register("BulletBurst", description, [=](SceneObject& burst) {
        BuildBurst(burst, FieldReader(description, where));
    });
}

void BuildBullet(SceneObject& bullet, FieldReader fields) {
    // The body comes first, because `AddDebuff` changes the tag that it sets.
    AddBody(bullet, fields);
    bullet.Add<VornBullet>();
    if (const Json* debuff = fields.Find("debuff")) {
        AddDebuff(bullet, FieldReader(*debuff, fields.PlaceOf("debuff")));
    }
    if (const Json* burst = fields.Find("burst")) {
        AddFuse(bullet, *burst, fields.PlaceOf("burst"));
    }
    bool bounces = false;
    fields.Read("bounces", bounces);
    if (bounces) {
        bullet.Add<ZelBouncingBullet>();
    }
    // Last, since the components after it hear nothing of the contact that ends the bullet.
    fields.Read("floorDestroyDelay", bullet.Add<EBull>().floorDestroyDelay);
    fields.Finish();
}

}  // namespace

std::string BulletTemplateFor(const Json& description, const std::string& where) {
    // A bare "orb" is short for {"look": "orb"}, and both forms end up with the same template.
    const Json full = description.is_string() ? Json{{"look", description}} : description;
    if (!full.contains("template")) {
        return Register("EnemyBullet", full, [=](SceneObject& bullet) {
            BuildBullet(bullet, FieldReader(full, where));
        });
    }
    // A description that names a template builds nothing, so the template must already be
    // registered.
    FieldReader fields(full, where);
    std::string name = fields.RequireText("template");
    if (!Templates::Exists(name)) {
        fields.Refuse("template", fmt::format("there is no template named '{}'", name));
    }
    fields.Finish();
    return name;
}

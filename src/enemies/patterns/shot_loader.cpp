/*
 * Turns JSON descriptions into child objects that carry shots or gun controllers. A table leads
 * from a type name to the function that adds that shape and reads its own fields; the bullet and
 * muzzle settings common to all shapes follow. One FieldReader passes through all these steps, so
 * that its Finish, called at the end, knows every field that was asked for. An object is switched
 * on only after its fields have been read and checked. A gun builds its shots the same way, as
 * children of its own object.
 */
#include "enemies/patterns/shot_loader.h"

#include <fmt/format.h>

#include <map>

#include "enemies/patterns/bullet_looks.h"
#include "enemies/patterns/field_reader.h"
#include "enemies/patterns/shots/lock_on_shots.h"
#include "enemies/patterns/shots/spiral_shots.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/assets.h"
#include "engine/platform/json.h"

namespace {

constexpr const char* STOCK_GUNS = "guns.json";

// A field is read for every shape that has a member of its name.
#define READ_IF_MEMBER(key, member)            \
    if constexpr (requires { shot.member; }) { \
        fields.Read(key, shot.member);         \
    }

// The `requires` test depends on the template's type, so a shape without the member simply drops
// that read. The field is then never asked for, and Finish refuses it: "holeSize" is fine for
// VornHoleCircleShot but an error for VornNwayShot. A new member of a shape can be set from data
// only once it has a line here, and it must be public for the test to find it.
template <class Shape>
void ReadShape(FieldReader& fields, Shape& shot) {
    READ_IF_MEMBER("useLocalAngle", useLocalAngle)
    READ_IF_MEMBER("useRandomAngle", useRandomAngle)
    READ_IF_MEMBER("angle", _Angle)
    READ_IF_MEMBER("angleOffset", angleOffset)
    READ_IF_MEMBER("randomAngleOffset", randomAngleOffset)
    READ_IF_MEMBER("betweenDelay", _BetweenDelay)
    READ_IF_MEMBER("wayNum", _WayNum)
    READ_IF_MEMBER("centerAngle", _CenterAngle)
    READ_IF_MEMBER("betweenAngle", _BetweenAngle)
    READ_IF_MEMBER("nextLineDelay", _NextLineDelay)
    READ_IF_MEMBER("diffSpeed", _DiffSpeed)
    READ_IF_MEMBER("startAngle", _StartAngle)
    READ_IF_MEMBER("shiftAngle", _ShiftAngle)
    READ_IF_MEMBER("spiralWayNum", _SpiralWayNum)
    READ_IF_MEMBER("waveCenterAngle", _WaveCenterAngle)
    READ_IF_MEMBER("waveRangeSize", _WaveRangeSize)
    READ_IF_MEMBER("waveSpeed", _WaveSpeed)
    READ_IF_MEMBER("randomCenterAngle", _RandomCenterAngle)
    READ_IF_MEMBER("randomRangeSize", _RandomRangeSize)
    READ_IF_MEMBER("randomSpeedMin", _RandomSpeedMin)
    READ_IF_MEMBER("randomSpeedMax", _RandomSpeedMax)
    READ_IF_MEMBER("randomDelayMin", _RandomDelayMin)
    READ_IF_MEMBER("randomDelayMax", _RandomDelayMax)
    READ_IF_MEMBER("evenlyDistribute", _EvenlyDistribute)
    READ_IF_MEMBER("holeCenterAngle", _HoleCenterAngle)
    READ_IF_MEMBER("holeSize", _HoleSize)
    READ_IF_MEMBER("paintDataText", _PaintDataText)
    READ_IF_MEMBER("paintCenterAngle", _PaintCenterAngle)
    READ_IF_MEMBER("homingAngleSpeed", _HomingAngleSpeed)
    READ_IF_MEMBER("setTargetFromTag", _SetTargetFromTag)
    READ_IF_MEMBER("targetTagName", _TargetTagName)
    READ_IF_MEMBER("aiming", _Aiming)
    READ_IF_MEMBER("syncWeaponAim", syncWeaponAim)
}

#undef READ_IF_MEMBER

// Answers the base type, so that every shape's version has the same signature and fits in one
// table. Fields absent from the description keep the defaults that the shape was built with.
template <class Shape>
VornBaseShot& AddShape(SceneObject& object, FieldReader& fields) {
    auto& shot = object.Add<Shape>();
    ReadShape(fields, shot);
    return shot;
}

// The keys are the exact texts that "type" may hold. A shape missing from this table cannot be
// built from data, even if its class exists.
const std::map<std::string, VornBaseShot& (*)(SceneObject&, FieldReader&)> SHAPES{
    {"VornLinearShot", AddShape<VornLinearShot>},
    {"VornLinearLockOnShot", AddShape<VornLinearLockOnShot>},
    {"VornHomingShot", AddShape<VornHomingShot>},
    {"VornRandomShot", AddShape<VornRandomShot>},
    {"VornRandomLockOnShot", AddShape<VornRandomLockOnShot>},
    {"VornCircleShot", AddShape<VornCircleShot>},
    {"VornHoleCircleShot", AddShape<VornHoleCircleShot>},
    {"VornHoleCircleLockOnShot", AddShape<VornHoleCircleLockOnShot>},
    {"VornNwayShot", AddShape<VornNwayShot>},
    {"VornNwayLockOnShot", AddShape<VornNwayLockOnShot>},
    {"VornSinWaveBulletNwayShot", AddShape<VornSinWaveBulletNwayShot>},
    {"VornSinWaveBulletNwayLockOnShot", AddShape<VornSinWaveBulletNwayLockOnShot>},
    {"VornWavingNwayShot", AddShape<VornWavingNwayShot>},
    {"VornWavingNwayLockOnShot", AddShape<VornWavingNwayLockOnShot>},
    {"VornOverTakeNwayShot", AddShape<VornOverTakeNwayShot>},
    {"VornOverTakeNwayLockOnShot", AddShape<VornOverTakeNwayLockOnShot>},
    {"VornSpreadNwayShot", AddShape<VornSpreadNwayShot>},
    {"VornSpreadNwayLockOnShot", AddShape<VornSpreadNwayLockOnShot>},
    {"ZelVornSpreadNwayShot", AddShape<ZelVornSpreadNwayShot>},
    {"VornSpiralShot", AddShape<VornSpiralShot>},
    {"VornSpiralMultiShot", AddShape<VornSpiralMultiShot>},
    {"VornSpiralNwayShot", AddShape<VornSpiralNwayShot>},
    {"VornSpiralMultiNwayShot", AddShape<VornSpiralMultiNwayShot>},
    {"VornRandomSpiralShot", AddShape<VornRandomSpiralShot>},
    {"VornRandomSpiralMultiShot", AddShape<VornRandomSpiralMultiShot>},
    {"VornPaintShot", AddShape<VornPaintShot>},
    {"VornPaintLockOnShot", AddShape<VornPaintLockOnShot>},
};

/// The child is left switched off, to be wired first.
SceneObject& AddPlacedChild(SceneObject& parent, FieldReader& fields, std::string name) {
    // Without these fields the child sits at its parent's origin, unturned.
    Vector2 position{0, 0};
    float rotation = 0;
    // The name passed in is the fallback: the type for a shot, "gun" for a gun. It has to be read
    // before the child is made, because the child is created with it.
    fields.Read("name", name);
    fields.Read("position", position);
    fields.Read("rotation", rotation);
    SceneObject& child = parent.AddInactiveChild(name);
    child.SetLocalPosition(position);
    child.SetLocalAngle(rotation);
    return child;
}

void ReadBullets(FieldReader& fields, VornBaseShot& shot) {
    const Json* bullet = fields.Find("bullet");
    // The description may be of more than one kind, so it is fetched with Find, unchecked, and
    // judged by BulletTemplateFor. An absent one becomes the text "orb". The place handed over
    // extends this reader's own, as in "guns[1].bullet".
    shot._BulletTemplate =
        BulletTemplateFor(bullet ? *bullet : Json("orb"), fields.PlaceOf("bullet"));
    // A bullet given as plain text has no keys, so `contains` answers false for it.
    shot.hasExplosiveBullet = bullet && bullet->contains("burst");
    fields.Read("bulletNum", shot._BulletNum);
    fields.Read("bulletSpeed", shot._BulletSpeed);
    fields.Read("accelerationSpeed", shot._AccelerationSpeed);
    fields.Read("accelerationTurn", shot._AccelerationTurn);
    fields.Read("pauseTime", shot._PauseTime);
    fields.Read("resumeTime", shot._ResumeTime);
    // Derived, not read: a pause counts only if it ends after it starts. With pauseTime 1 and
    // resumeTime 2 it is on; with equal times it is off.
    shot._UsePauseAndResume = shot._ResumeTime > shot._PauseTime;
    // The pool grows as it is drawn on; filling it for every pattern would mostly be waste.
    shot._InitialPooling = false;
    fields.Read("initialPooling", shot._InitialPooling);
    fields.Read("autoReleaseTime", shot._AutoReleaseTime);
    // Tests the value that stands after reading, so a default of 0 or less would be refused as
    // well.
    if (shot._AutoReleaseTime <= 0) {
        fields.Refuse("autoReleaseTime", "must be above 0");
    }
}

void ReadMuzzle(FieldReader& fields, VornBaseShot& shot) {
    std::string sound;
    fields.Read("sound", sound);
    // A shot without a sound gets no AudioSource. The source goes on the shot's own object, beside
    // the pattern.
    if (!sound.empty()) {
        shot.shotAudio = shot.Object().Add<AudioSource>();
        shot.shotAudio->clip = sound;
    }
    bool flashes = false;
    fields.Read("muzzleFlash", flashes);
    // Set in both cases, so an absent field means no flash whatever the member held before.
    shot.templateMuzzleFlash = flashes ? "EnemyMuzzleFlash" : "";
}

VornBaseShot& ReadShot(SceneObject& parent, FieldReader& fields) {
    // The type is looked up before a child is added, so an unknown name throws with the parent
    // unchanged.
    const std::string type = fields.RequireText("type");
    const auto shape = SHAPES.find(type);
    if (shape == SHAPES.end()) {
        fields.Refuse("type", fmt::format("there is no pattern named '{}'", type));
    }
    SceneObject& object = AddPlacedChild(parent, fields, type);
    VornBaseShot& shot = shape->second(object, fields);
    ReadBullets(fields, shot);
    ReadMuzzle(fields, shot);
    // Has to wait until all fields are in, since it judges their final values together. A fan with
    // a "wayNum" of 0, for example, is stopped here, before it could divide by that number.
    if (const std::string_view complaint = shot.Complaint(); !complaint.empty()) {
        fields.Refuse("type", complaint);
    }
    fields.Finish();
    object.SetActive(true);
    return shot;
}

// Each entry has its own reader and so its own check for unknown fields. An empty list is refused
// outright.
void ReadShotList(FieldReader& fields, VornShotCtrl& gun) {
    const Json& shots = fields.Require("shots");
    if (!shots.is_array() || shots.empty()) {
        fields.Refuse("shots", "must list at least one shot");
    }
    bool hasDelay = false;
    for (const Json& description : shots) {
        // The list's size before the entry is added serves as its index, so the first shot is
        // named "shots[0]" in complaints.
        FieldReader entry(description,
                          fields.PlaceOf(fmt::format("shots[{}]", gun._ShotList.size())));
        float afterDelay = 0;
        // This field belongs to the list and not to the shot, but it must be read through the same
        // reader before ReadShot, whose Finish would otherwise refuse it as unknown.
        entry.Read("afterDelay", afterDelay);
        hasDelay = hasDelay || afterDelay > 0;
        gun._ShotList.push_back({ReadShot(gun.Object(), entry), afterDelay});
    }
    // One positive delay is enough: 0, 0, 0.5 passes, while 0, 0 does not.
    if (!hasDelay) {
        fields.Refuse("shots", "at least one needs an afterDelay above 0");
    }
}

}  // namespace

// A shot added on its own is in no list, so an "afterDelay" in its description is refused as an
// unknown field.
VornBaseShot& AddShot(SceneObject& parent, const Json& description, const std::string& where) {
    FieldReader fields(description, where);
    return ReadShot(parent, fields);
}

VornShotCtrl& AddGun(SceneObject& parent, const Json& description, const std::string& where) {
    FieldReader fields(description, where);
    SceneObject& object = AddPlacedChild(parent, fields, "gun");
    auto& gun = object.Add<VornShotCtrl>();
    fields.Read("startOnAwake", gun._StartOnAwake);
    fields.Read("startOnAwakeDelay", gun._StartOnAwakeDelay);
    fields.Read("loop", gun._Loop);
    fields.Read("atRandom", gun._AtRandom);
    fields.Read("isBoss", gun.isBoss);
    // The shots are built and switched on while the gun's own object is still off; the gun follows
    // once its whole description has been accepted.
    ReadShotList(fields, gun);
    fields.Finish();
    object.SetActive(true);
    return gun;
}

VornShotCtrl& AddStockGun(SceneObject& parent, std::string_view name) {
    // Parsed on the first call and kept for the rest of the run, which also keeps the JSON alive
    // for the readers that refer to it. If no text can be read, an empty object stands in, and the
    // complaint is then that the named gun is missing. Should parsing throw, the next call tries
    // again.
    static const Json guns = Json::parse(Assets::ReadText(STOCK_GUNS).value_or("{}"));
    // Finish is not called on this reader, because the file's other guns go unread and would be
    // refused.
    FieldReader file(guns, STOCK_GUNS);
    return AddGun(parent, file.Require(name), file.PlaceOf(name));
}

// The names come out in alphabetical order, as the map keeps its keys sorted.
std::vector<std::string> ShotTypeNames() {
    std::vector<std::string> names;
    for (const auto& [name, add] : SHAPES) {
        names.push_back(name);
    }
    return names;
}

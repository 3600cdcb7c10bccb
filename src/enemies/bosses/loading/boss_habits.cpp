// The "behaviours" of a boss's file, which take some of its weapons out of its clips' hands.
#include <map>

#include "enemies/basic/enemy.h"
#include "enemies/bosses/boss_behaviours.h"
#include "enemies/bosses/loading/boss_build.h"
#include "enemies/bosses/loading/boss_layout.h"
#include "enemies/bosses/world_boss_behaviours.h"
#include "enemies/modular/parts/zel_attachments.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/render/sprite_renderer.h"

namespace {

constexpr float LASER_WARNING_SECONDS = 1.5f;
// Counts the warning as well, so the ray itself burns for 2.2 seconds.
constexpr float LASER_SECONDS = 3.7f;

/// Warns with one object and then fires with the other, each time it is switched on.
class WarnedLaser final : public Component {
public:
    Ref<SceneObject> warning;
    Ref<SceneObject> ray;

    void OnEnable() override { Start(Fire()); }

private:
    Sequence Fire() {
        warning->SetActive(true);
        co_await Seconds(LASER_WARNING_SECONDS);
        warning->SetActive(false);
        ray->SetActive(true);
        co_await Seconds(LASER_SECONDS - LASER_WARNING_SECONDS);
        ray->SetActive(false);
        // Switches itself off so that the next switching on is a change again and runs OnEnable.
        Object().SetActive(false);
    }
};

/// Answers the objects that switch the named weapons on; all start off.
std::vector<Ref<SceneObject>> Claim(BossBuild& boss, FieldReader& fields, std::string_view key,
                                    SceneObject* BossWeapon::*other = &BossWeapon::toggle) {
    fields.Require(key);
    std::vector<Ref<SceneObject>> objects;
    for (const std::string& name : ReadNames(fields, key)) {
        for (BossWeapon* weapon : boss.Weapons(fields, key, name)) {
            // A gun is switched through its own object, whatever `other` names. For the rest that
            // member may be null, as it is for a signal that the weapon lacks.
            SceneObject* object = weapon->gun ? &weapon->gun->Object() : weapon->*other;
            if (!object) {
                fields.Refuse(key, "names a weapon that cannot be switched");
            }
            if (weapon->gun) {
                // The behaviour only switches the object on, so the gun must begin to shoot by
                // itself.
                weapon->gun->_StartOnAwake = true;
            }
            // The clip writer passes over claimed weapons in CeaseFire and Finish, so this must be
            // set before GenerateBossClips runs.
            weapon->isClaimed = true;
            object->SetActive(false);
            objects.emplace_back(object);
        }
    }
    return objects;
}

/// One object that switches them all.
SceneObject& Gang(BossBuild& boss, const std::vector<Ref<SceneObject>>& objects) {
    SceneObject& lever = boss.root.AddInactiveChild("switch");
    for (const Ref<SceneObject>& object : objects) {
        auto& link = lever.Add<ZelAttachExistance>();
        link.target = object;
        link.destroy = false;
    }
    return lever;
}

Ref<SceneObject> ClaimOneGun(BossBuild& boss, FieldReader& fields, std::string_view key) {
    const std::vector<Ref<SceneObject>> guns = Claim(boss, fields, key);
    // A name with two copies, such as a mirrored pair, is refused here; the file must then say
    // which, as in "claw.left".
    if (guns.size() != 1 || !guns.front()->Get<VornShotCtrl>()) {
        fields.Refuse(key, "must name one copy of a gun");
    }
    // Undoes what Claim has just set: for these guns being switched on is not the cue to shoot, so
    // the behaviour must start them.
    guns.front()->Require<VornShotCtrl>()._StartOnAwake = false;
    return guns.front();
}

// Claims no weapon and reads no field; the unnamed reader is there to fit the table's signature.
void AddSwelling(BossBuild& boss, FieldReader&) {
    auto& habit = boss.root.Add<Boss120Controller>();
    habit.enemy = boss.enemy;
    habit.bossTrans = boss.rig;
}

void AddThreeGuns(BossBuild& boss, FieldReader& fields) {
    auto& habit = boss.root.Add<Boss128controller>();
    habit.Gun1 = ClaimOneGun(boss, fields, "gun1");
    habit.Gun2 = ClaimOneGun(boss, fields, "gun2");
    habit.Gun3 = ClaimOneGun(boss, fields, "gun3");
}

void AddTimedLaser(BossBuild& boss, FieldReader& fields) {
    auto& habit = boss.root.Add<BossLaserControl>();
    // The beam is claimed twice, first for its signals and then for its toggles, so that one lever
    // warns and the other fires. A beam without a signal is refused.
    habit.obNotiLaser = Gang(boss, Claim(boss, fields, "beam", &BossWeapon::signal));
    habit.obLaser = Gang(boss, Claim(boss, fields, "beam"));
    habit.timeDelayStart = ReadPositive(fields, "delay", 5);
    habit.timeLife = ReadPositive(fields, "life", 1.5f);
    habit.timeNextTurn = ReadPositive(fields, "pause", 6);
}

void AddGunSets(BossBuild& boss, FieldReader& fields) {
    auto& habit = boss.root.Add<ctrl_gun>();
    habit.currentBoss = boss.enemy;
    habit.Gun100 = Claim(boss, fields, "healthy");
    habit.Gun50 = Claim(boss, fields, "wounded");
}

void AddDivers(BossBuild& boss, FieldReader& fields) {
    constexpr float LANE_WIDTH = 2.3f;
    auto& habit = boss.root.Add<BossWorldCup>();
    const std::string sprite = boss.SpriteName(fields, "sprite", fields.RequireText("sprite"));
    const float radius = ReadPositive(fields, "radius", 0.5f);
    for (int lane = 0; lane < std::ssize(habit.miniBoss); ++lane) {
        // Lanes 0, 1 and 2 lie at -2.3, 0 and 2.3. The centring assumes three lanes, so another
        // count would need a different offset.
        const Vector2 post{static_cast<float>(lane - 1) * LANE_WIDTH, BossWorldCup::WAITING_Y};
        SceneObject& diver = boss.container.AddChild("diver", post);
        diver.Add<SpriteRenderer>(sprite);
        diver.Add<Collider>(Shape::Circle(radius));
        BossLayout::MakeHazard(diver);
        BossLayout::AddEngine(diver, {0, radius}, 1.6f);
        habit.miniBoss[lane] = diver;
        // The warning is given the diver's diameter, so the lane shown is as wide as the diver.
        habit.laneWarnings[lane] =
            BossLayout::AddBeam(boss.container.AddChild("lane", post), 15, 2 * radius).warning;
    }
    habit.timeDelayAtt = ReadPositive(fields, "warning", 1.5f);
    habit.timeDurationAtt = ReadPositive(fields, "stay", 2);
    habit.timeNextAtt = ReadPositive(fields, "pause", 4);
}

void AddClockGuns(BossBuild& boss, FieldReader& fields) {
    auto& habit = boss.root.Add<BossWorldGunController>();
    habit.Gun1 = Gang(boss, Claim(boss, fields, "gun1"));
    habit.Gun2 = Claim(boss, fields, "gun2");
    habit.Gun3 = Claim(boss, fields, "gun3");
}

void AddClockLaser(BossBuild& boss, FieldReader& fields) {
    auto& habit = boss.root.Add<BossWorldGunController1>();
    habit.Gun1 = Gang(boss, Claim(boss, fields, "gun1"));
    // Gang hands over a lever that is off; this set alone is switched on from the start.
    habit.Gun1->SetActive(true);
    habit.Gun2 = Claim(boss, fields, "gun2");
    // Added switched off, so that WarnedLaser does not start to fire before its warning and ray
    // are set below.
    habit.Lazer = boss.root.AddInactiveChild("laser");
    auto& laser = habit.Lazer->Add<WarnedLaser>();
    laser.warning = Gang(boss, Claim(boss, fields, "beam", &BossWeapon::signal));
    laser.ray = Gang(boss, Claim(boss, fields, "beam"));
}

// The keys are the values of "type" in the file. Each function adds its component to the root and
// sets it up from the entry; a new behaviour needs a row here.
const std::map<std::string_view, void (*)(BossBuild&, FieldReader&)> HABITS{
    {"Boss120Controller", AddSwelling},
    {"Boss128controller", AddThreeGuns},
    {"BossLaserControl", AddTimedLaser},
    {"ctrl_gun", AddGunSets},
    {"BossWorldCup", AddDivers},
    {"BossWorldGunController", AddClockGuns},
    {"BossWorldGunController1", AddClockLaser}};

}  // namespace

// Entries are taken in the file's order. ForEachEntry refuses the fields that a habit left unread,
// so a misspelt setting is caught instead of quietly falling back to its default.
void AddBossBehaviours(BossBuild& boss, FieldReader& file) {
    ForEachEntry(file, "behaviours", [&](FieldReader& fields) {
        const auto habit = HABITS.find(fields.RequireText("type"));
        if (habit == HABITS.end()) {
            fields.Refuse("type", "is not a behaviour");
        }
        habit->second(boss, fields);
    });
}

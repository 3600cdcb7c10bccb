// A boss while it is being built from its file: the objects made so far, which each later step
// looks up by name. The steps are declared here in the order in which they run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "enemies/patterns/field_reader.h"
#include "engine/math/color.h"
#include "engine/motion/animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

class Enemy;
class SpriteRenderer;
class VornShotCtrl;
class ZelBaseModule;
class ZelProgressBar;

/// Which copy of a part or weapon this is. "claw" selects all, "claw.left" or "claw.2" some.
struct CopyName {
    std::string name;
    int number = 1;
    bool mirrored = false;

    bool IsSelectedBy(std::string_view selector) const;
    std::string Unique() const;
};

struct BossPart {
    CopyName id;
    std::string sprite;
    const BossPart* parent = nullptr;
    bool breaks = false;
    float damageMult = 1;
    int order = 0;
    // From the outside in: what clips move, what trembles, and what stays when the part is lost.
    SceneObject* pose = nullptr;
    SceneObject* tremble = nullptr;
    SceneObject* frame = nullptr;
    /// Holds the picture, the weapons and the parts that it carries.
    SceneObject* art = nullptr;
    SceneObject* weapons = nullptr;
    SpriteRenderer* picture = nullptr;
    /// Null when it has none.
    Collider* shape = nullptr;
    bool absorbs = false;
    /// Switch these on to make it tremble, and to break it off.
    SceneObject* shaker = nullptr;
    SceneObject* breakaway = nullptr;
    /// Its module of the latest phase that has one.
    ZelBaseModule* module = nullptr;

    bool IsCarriedBy(const BossPart& other) const;
};

struct BossWeapon {
    CopyName id;
    /// Null for one that is fixed to the screen.
    const BossPart* part = nullptr;
    SceneObject* mount = nullptr;
    // It is worked in one of three ways.
    VornShotCtrl* gun = nullptr;
    SceneObject* slides = nullptr;
    SceneObject* toggle = nullptr;
    /// Switched on before it is used, and `sight` for the first part of that time. May be null.
    SceneObject* signal = nullptr;
    SceneObject* sight = nullptr;
    bool isBeam = false;
    /// A behaviour switches it, so the clips leave it alone.
    bool isClaimed = false;
};

struct BossAttack {
    struct Use {
        const BossWeapon* weapon;
        /// From the end of the signal.
        float start;
        float end;
    };
    struct Pose {
        float x = 0;
        float y = 0;
        float angle = 0;
        float scale = 1;
    };
    struct Gesture {
        const BossPart* part;
        Pose windUp;
        Pose strike;
    };

    float signal = 0;
    float time = 3;
    float rest = 0.6f;
    /// The strike takes the whole time instead of a moment.
    bool sweeps = false;
    bool holdsStill = false;
    bool tracksShip = false;
    std::vector<Use> uses;
    std::vector<Gesture> gestures;
    std::vector<const BossPart*> shaken;
    std::vector<AnimationEvent> events;
};

struct BossPhase {
    /// The main shot first.
    std::vector<BossAttack> shots;
    std::vector<const BossWeapon*> always;
    // Both include those of the earlier phases.
    std::vector<std::pair<const BossPart*, std::string>> sprites;
    std::vector<const BossPart*> shed;
    float jumpChance = 0;
};

struct BossBuild {
    std::string name;
    SceneObject& container;
    SceneObject& root;
    SceneObject& rig;
    Enemy* enemy = nullptr;
    bool modular = false;
    Color light = Color::RED;
    float hpMult = 1;
    float fireRate = 1;
    float bulletSpeed = 1;
    float entrySeconds = 3;
    /// Switched on for a change of phase.
    SceneObject* phaseBurst = nullptr;
    // Neither list changes once its step is done, so pointers into them hold.
    std::vector<BossPart> parts;
    std::vector<BossWeapon> weapons;
    std::vector<BossPhase> phases;

    /// Both refuse, in the name of that field, a selector that selects nothing.
    std::vector<BossPart*> Parts(FieldReader& fields, std::string_view key,
                                 std::string_view selector);
    std::vector<BossWeapon*> Weapons(FieldReader& fields, std::string_view key,
                                     std::string_view selector);
    std::string SpriteName(FieldReader& fields, std::string_view key,
                           std::string_view sprite) const;
    /// As the root's animator knows it.
    std::string PathTo(const SceneObject& object) const;
};

void AddBossParts(BossBuild& boss, FieldReader& file);
void AddBossWeapons(BossBuild& boss, FieldReader& file);
void ReadBossPhases(BossBuild& boss, FieldReader& file);
void AddBossModules(BossBuild& boss, FieldReader& file);
void AddBossBehaviours(BossBuild& boss, FieldReader& file);
AnimationGraph GenerateBossClips(const BossBuild& boss);
/// Adds the file's own clips, and refuses a graph that could leave the boss stuck.
void ReadBossClips(BossBuild& boss, FieldReader& file, AnimationGraph& graph);

/// Visits each object of a list, which may be absent, and refuses the fields left unread.
void ForEachEntry(FieldReader& fields, std::string_view key,
                  const std::function<void(FieldReader&)>& visit);
/// A list of rows of that many numbers, padded with zeros. A lone row needs no outer brackets.
std::vector<std::vector<float>> ReadRows(FieldReader& fields, std::string_view key, int least,
                                         int most);
float ReadPositive(FieldReader& fields, std::string_view key, float fallback);
std::vector<std::string> ReadNames(FieldReader& fields, std::string_view key);
std::vector<AnimationEvent> ReadEvents(FieldReader& fields);

// The modules of a modular boss: which parts can be hurt in each phase, and what is lost with them.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "enemies/bosses/loading/boss_build.h"
#include "enemies/bosses/loading/boss_layout.h"
#include "enemies/effects/zel_progress_bar.h"
#include "enemies/modular/parts/module_health.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/platform/json.h"
#include "engine/render/sprite_renderer.h"
#include "kit/layers.h"

namespace {

// Leaves room for rounded shares: three of 0.333 add up to 0.999, which is within 0.002 of 1.
constexpr float SHARE_TOLERANCE = 0.002f;

// One module with its part and phase. The part itself remembers just its latest module, so this
// record is what keeps the earlier ones within reach.
struct Placed {
    BossPart* part;
    ZelBaseModule* module;
    int phase;
};

// Makes the hit area of one part for one phase: an object of its own under the part's frame, with
// collider, gauge and flash. Phase 0 modules start switched on and the later ones off. The phase's
// sprites must have been read before.
ZelBaseModule& AddModule(BossBuild& boss, BossPart& part, int phase) {
    Shape shape = part.shape->shape;
    // Moves the shape's offset into the object's position, so that the collider and the gauge
    // centre on the object. This changes the local copy; the part's own shape keeps its offset.
    const Vector2 centre = std::exchange(shape.offset, {0, 0});
    SceneObject& object =
        part.frame->AddChild(fmt::format("{}_P{}", part.id.Unique(), phase), centre);
    object.SetActive(phase == 0);
    object.tag = Tag::HOSTILE;
    object.layer = HitLayer::ENEMY;
    object.Add<Collider>(shape);

    auto& module = object.Add<ZelBaseModule>();
    module.boss = true;
    module.timeDelayAnim = -1;
    module.dmgRecvMult = part.damageMult;
    module.autoDesAnim = true;
    module.phaseMainShot = phase;
    // Covers circles by radius and boxes by half their height, then caps the gauge's distance: a
    // circle of radius 0.5 puts it 0.5 up, a box 3 tall would give 1.5 and gets 0.8.
    const float halfHeight = std::max(shape.radius, shape.size.y / 2);
    module.healthBar = BossLayout::AddModuleBar(object, std::min(halfHeight, 0.8f));
    module.placeholderBurning = part.frame;

    std::string sprite = part.sprite;
    // The last match wins. ReadLooks puts inherited sprites first and the phase's own after them,
    // so the newest look is the one that flashes.
    for (const auto& [changed, replacement] : boss.phases[phase].sprites) {
        sprite = changed == &part ? replacement : sprite;
    }
    // Moving back by the centre lays the flash exactly over the part's picture, whatever the
    // offset of the shape. Its order of one above the picture still lies below the lights, which
    // take two above.
    module.hitFlash = object.AddChild("flash", -centre).Add<SpriteRenderer>(sprite);
    module.hitFlash->color = ZelBaseModule::COLOR_FLASH_OFF;
    module.hitFlash->additive = true;
    module.hitFlash->orderOffset = part.order + 1;
    // Each later phase overwrites this, so once all phases are read it points to the part's last
    // module. WireDeath, Silences and CheckReachable rest on that, and on phases being read in
    // rising order.
    part.module = &module;
    return module;
}

// Looks names up through part->module, which holds the right module just while that phase is being
// read. The phase's modules must therefore be made before this is called.
std::vector<ZelBaseModule*> ModulesNamed(BossBuild& boss, FieldReader& fields, std::string_view key,
                                         int phase) {
    std::vector<ZelBaseModule*> modules;
    for (const std::string& name : ReadNames(fields, key)) {
        for (const BossPart* part : boss.Parts(fields, key, name)) {
            if (!part->module || part->module->phaseMainShot != phase) {
                fields.Refuse(key, fmt::format("'{}' is not a module of this phase", name));
            }
            modules.push_back(part->module);
        }
    }
    return modules;
}

/// The copies of one entry, such as a mirrored pair, split its share and always carry the same.
void PairCopies(const std::vector<ZelBaseModule*>& copies) {
    // A lone copy gets an empty list; with a pair, each lists the other.
    for (ZelBaseModule* module : copies) {
        for (ZelBaseModule* other : copies) {
            if (other != module) {
                module->pairedModules.emplace_back(*other);
            }
        }
    }
}

void ReadModules(BossBuild& boss, FieldReader& fields, int phase, std::vector<Placed>& placed) {
    const Json& modules = fields.Require("modules");
    FieldReader shares(modules, fields.PlaceOf("modules"));
    if (modules.empty()) {
        fields.Refuse("modules", "must name at least one part");
    }
    for (const auto& item : modules.items()) {
        const std::vector<BossPart*> parts = boss.Parts(fields, "modules", item.key());
        std::vector<ZelBaseModule*> copies;
        for (BossPart* part : parts) {
            if (!part->shape || part->absorbs) {
                shares.Refuse(item.key(), "has no shape that can be hit");
            }
            ZelBaseModule& module = AddModule(boss, *part, phase);
            // The share belongs to the entry, not to the copy: 0.3 on a mirrored pair gives 0.15
            // each, and the total stays 0.3.
            module.parentHealthShare =
                ReadPositive(shares, item.key(), 0) / static_cast<float>(parts.size());
            placed.push_back({part, &module, phase});
            copies.push_back(&module);
        }
        PairCopies(copies);
    }
    for (ZelBaseModule* module : ModulesNamed(boss, fields, "jumpers", phase)) {
        module->isJumper = true;
    }
    const std::vector<ZelBaseModule*> critical = ModulesNamed(boss, fields, "critical", phase);
    for (ZelBaseModule* module : critical) {
        module->isCritical = true;
    }
    // Earlier phases may go without a critical module; the last one may not.
    if (critical.empty() && phase + 1 == std::ssize(boss.phases)) {
        fields.Refuse("critical", "the last phase needs one, or the boss cannot die");
    }
}

/// Refuses a module that could be carried off alive, since its phase would never end.
void CheckReachable(const BossBuild& boss, FieldReader& file, const std::vector<Placed>& placed,
                    const Placed& own) {
    const auto carries = [&](const BossPart* lost) { return own.part->IsCarriedBy(*lost); };
    const auto breaksFirst = [&](const Placed& other) {
        // A part breaks off when its last module dies, so that module is the one compared. The
        // same phase counts too, because the player may destroy the carrier before the rider. A
        // part is not held against itself.
        return other.part != own.part && other.part->breaks && other.part->module == other.module &&
               other.phase <= own.phase && carries(other.part);
    };
    // Each phase's shed list already includes those of the phases before it, so looking at this
    // one phase is enough.
    if (std::ranges::any_of(boss.phases[own.phase].shed, carries) ||
        std::ranges::any_of(placed, breaksFirst)) {
        file.Refuse(fmt::format("phases[{}].modules.{}", own.phase, own.part->id.name),
                    "rides on a part that may be gone by then");
    }
}

/// A part is wrecked by the death of its last module.
void WireDeath(const Placed& own) {
    ZelBaseModule& module = *own.module;
    module.deactivateOnDes.emplace_back(module.hitFlash->Object());
    // With modules in phases 0 and 2, the first death just hides its flash; the weapons, the
    // burning and the breakaway wait for the module of phase 2.
    if (own.part->module != &module) {
        return;
    }
    module.weapon = own.part->weapons;
    module.templateBurning = "BossBurning";
    if (own.part->breaks) {
        module.activateOnDes.emplace_back(own.part->breakaway);
    }
}

bool Silences(const Placed& own, const BossWeapon& weapon) {
    // A repair is wanted most when its module is dead.
    const bool isRepair = weapon.toggle && weapon.toggle->Get<ZelSetHealthOnEnable>();
    // A part that breaks takes along the weapons of all it carries, while one that stays silences
    // just its own. Weapons that stand on no part cannot be lost, and neither does a module that
    // is not its part's last one silence anything.
    return !isRepair && weapon.part && own.part->module == own.module &&
           (own.part->breaks ? weapon.part->IsCarriedBy(*own.part) : weapon.part == own.part);
}

/// An attack is given up once every weapon that it uses has been shot away.
void TieAttacks(const BossPhase& phase, const std::vector<Placed>& modules) {
    // Index 0 is the phase's main attack, which is left out and so is not given up.
    for (int index = 1; index < std::ssize(phase.shots); ++index) {
        const std::vector<BossAttack::Use>& uses = phase.shots[index].uses;
        const auto canBeLost = [&](const BossAttack::Use& use) {
            return std::ranges::any_of(modules,
                                       [&](auto& own) { return Silences(own, *use.weapon); });
        };
        // One weapon that cannot be lost keeps the whole attack. An attack without weapons passes
        // this test, but then no module silences anything of it and nothing is listed.
        if (!std::ranges::all_of(uses, canBeLost)) {
            continue;
        }
        for (const Placed& own : modules) {
            // An attack that fires two guns on two parts is listed on the modules of both.
            if (std::ranges::any_of(uses, [&](auto& use) { return Silences(own, *use.weapon); })) {
                own.module->disableShotsOnDes.push_back(index);
            }
        }
    }
}

void Enlist(BossBuild& boss, ZelBossController& controller, const std::vector<Placed>& placed) {
    // Three lists serve as a table by phase, so the phase index must stay below 3; ReadBossPhases
    // refuses a modular boss with too many phases before this runs.
    ZelBossController::Modules* lists[] = {&controller.phase0Objs, &controller.phase1Objs,
                                           &controller.phase2Objs};
    for (int phase = 0; phase < std::ssize(boss.phases); ++phase) {
        // Narrowed to one phase, so that TieAttacks weighs the attacks of a phase against the
        // modules of that phase alone.
        std::vector<Placed> modules = placed;
        std::erase_if(modules, [phase](const Placed& own) { return own.phase != phase; });
        for (const Placed& own : modules) {
            lists[phase]->emplace_back(own.module);
            controller.childModules.emplace_back(own.module);
            WireDeath(own);
        }
        TieAttacks(boss.phases[phase], modules);
        controller.phaseShots[phase] = static_cast<int>(boss.phases[phase].shots.size());
        controller.jumpRate[phase] = boss.phases[phase].jumpChance;
    }
    for (const BossWeapon& weapon : boss.weapons) {
        if (auto* repair = weapon.toggle ? weapon.toggle->Get<ZelSetHealthOnEnable>() : nullptr) {
            // Runs after all modules exist, so a repair is bound to the last module of its part.
            repair->module = weapon.part->module;
        }
    }
}

}  // namespace

// Needs the parts, weapons and phases to be in place already. It works in three passes: make the
// modules of all phases, check them against each other, then wire them to the controller. The
// checks need the full list, since a carrier's last module may belong to a later phase.
void AddBossModules(BossBuild& boss, FieldReader& file) {
    std::vector<Placed> placed;
    for (int phase = 0; phase < std::ssize(boss.phases); ++phase) {
        FieldReader fields(file.Require("phases")[phase],
                           file.PlaceOf(fmt::format("phases[{}]", phase)));
        ReadModules(boss, fields, phase, placed);
    }
    float total = 0;
    for (const Placed& own : placed) {
        CheckReachable(boss, file, placed, own);
        total += own.module->parentHealthShare;
    }
    // The shares are summed over all phases together, not per phase: 0.4 in the first and 0.6 in
    // the second is a valid split.
    if (std::abs(total - 1) > SHARE_TOLERANCE) {
        file.Refuse("phases", fmt::format("the modules' shares add up to {:.3f}, not 1", total));
    }
    Enlist(boss, boss.root.Require<ZelBossController>(), placed);
}

/*
 * Keeps a running boss and its tuning panel in step. `MakeRows` runs on the first frame and fills
 * `moduleInfos`, the list that locking, rebalancing and exporting all walk. `OnFrame` copies the
 * boss's multipliers into the sliders, while a user's drag goes the other way through the
 * `OnSlider` methods. A changed lock leads to new limits in `OnModuleLock`; a changed share makes
 * `SetModuleHP` write shares and health straight into the modules, where `GetConfig` reads them
 * for the export.
 */
#include "devtools/boss_tuning/zel_boss_edit_boss_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "devtools/boss_tuning/ui_set_extensions.h"
#include "devtools/boss_tuning/zel_boss_edit_module_info.h"
#include "devtools/readable_number.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/scene/templates.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace {

constexpr float PERCENT = 100;

}  // namespace

float PairedShareLimit(float maxDistH, float lockedShare, float minDistH, int pairs) {
    const auto n = static_cast<float>(pairs);
    // `maxDistH` already sets the minimum aside for every other module, so the partners' minimums
    // are added back before the split, and `lockedShare` counts only what locked rows hold above
    // theirs. With five modules, a minimum of 0.01, one partner and no locks: (0.96 + 0.01) / 2 =
    // 0.485, and two of those plus three times 0.01 make 1.
    return (maxDistH - lockedShare + minDistH * n) / (n + 1);
}

void ScaleModuleHealth(ZelBaseModule& module, float newMaxHp) {
    const float oldMaxHp = module.maxHp;
    module.maxHp = newMaxHp;
    // Keeps a later change of the boss's health multiplier from undoing the new share.
    if (const ZelBossController* boss = module.parentBossController.Get();
        boss && boss->healthMult > 0) {
        module.oriMaxHP = newMaxHp / boss->healthMult;
    }
    // An old maximum of 0 gives no factor to scale by, so the hit points stay as they are.
    // Otherwise 30 of 100 becomes 60 of 200.
    if (oldMaxHp > 0) {
        module.SetHealth(module.hp * newMaxHp / oldMaxHp);
    }
}

void ZelBossEdit_BossInfo::OnFirstFrame() {
    if (!boss) {
        boss = Object().GetInChildren<ZelBossController>();
    }
    MakeRows();
}

void ZelBossEdit_BossInfo::MakeRows() {
    if (!boss) {
        return;
    }
    const ZelBossController::Modules& modules = boss->childModules;
    // Five modules with a minimum of 0.01 give 0.96, as the four others keep 0.01 each.
    maxDistH = 1 - minDistH * static_cast<float>(std::ssize(modules) - 1);
    SceneObject& parent = rowParent ? *rowParent : Object();
    for (const Ref<ZelBaseModule>& module : modules) {
        SceneObject* object = Templates::Build(ROW_TEMPLATE, &parent);
        if (!object) {
            // A module whose row can't be built is skipped, so `moduleInfos` may be shorter than
            // the boss's list and its indexes need not match.
            continue;
        }
        auto& row = object->Require<ZelBossEdit_ModuleInfo>();
        // Numbered as in any list, so that each row's controls can be told apart.
        const std::size_t index = moduleInfos.size();
        object->name = fmt::format("moduleInfo{}", index);
        row.sliderHP->Object().name = fmt::format("sliderHP{}", index);
        row.toggleLock->Object().name = fmt::format("toggleLock{}", index);
        row.bossInfo = *this;
        row.module = module;
        row.minHP = minDistH;
        const int pairs = static_cast<int>(std::ssize(module->pairedModules));
        // No row counts as locked at this point, hence the 0; `OnModuleLock` works the limit out
        // again later.
        row.maxHP = pairs > 0 ? PairedShareLimit(maxDistH, 0, minDistH, pairs) : maxDistH;
        moduleInfos.emplace_back(row);
        object->SetActive(true);
    }
}

void ZelBossEdit_BossInfo::OnFrame() {
    if (!boss) {
        return;
    }
    // Set silently, or each frame would call `OnSliderHP` and send the boss its own value back as
    // if a user had dragged the slider.
    UISetExtensions::Set(*sliderHP, boss->healthMult, false);
    UISetExtensions::Set(*sliderAnim, boss->animSpeedMult, false);
    UISetExtensions::Set(*sliderBullet, boss->bulletSpeedMult, false);
    txtSliderHP->SetText(
        fmt::format("TOTAL HP: {} ({:.1f}%)", boss->maxHp, boss->healthMult * PERCENT));
    txtSliderAnim->SetText(fmt::format("ANIM SPD: {:.1f}%", boss->animSpeedMult * PERCENT));
    txtSliderBullet->SetText(fmt::format("BULLET SPD: {:.1f}%", boss->bulletSpeedMult * PERCENT));
}

void ZelBossEdit_BossInfo::OnSliderHP(float value) {
    if (boss) {
        boss->SetHPMult(value);
    }
}

void ZelBossEdit_BossInfo::OnSliderAnim(float value) {
    if (boss) {
        boss->SetAnimSpeedMult(value);
    }
}

void ZelBossEdit_BossInfo::OnSliderBullet(float value) {
    if (boss) {
        boss->SetBulletSpeedMult(value);
    }
}

// Adds up whole shares, unlike the sum in `OnModuleLock`, which leaves out each row's minimum.
float ZelBossEdit_BossInfo::LockedShares() const {
    float locked = 0;
    for (const Ref<ZelBossEdit_ModuleInfo>& row : moduleInfos) {
        if (row->IsLocked()) {
            locked += row->module->parentHealthShare;
        }
    }
    return locked;
}

bool ZelBossEdit_BossInfo::IsPairedWith(const ZelBossEdit_ModuleInfo& row,
                                        const ZelBaseModule& other) const {
    return std::ranges::any_of(row.module->pairedModules, [&](const Ref<ZelBaseModule>& paired) {
        return paired.Get() == &other;
    });
}

int ZelBossEdit_BossInfo::CountFreeUnits() const {
    std::set<const ZelBaseModule*> counted;
    int units = 0;
    for (const Ref<ZelBossEdit_ModuleInfo>& row : moduleInfos) {
        if (row->IsLocked() || counted.contains(row->module.Get())) {
            continue;
        }
        ++units;
        counted.insert(row->module.Get());
        // Marking the partners makes their own rows pass uncounted. With A, B and C unlocked and A
        // paired with B, A counts one and marks B, then C counts one: two units.
        for (const Ref<ZelBaseModule>& paired : row->module->pairedModules) {
            counted.insert(paired.Get());
        }
    }
    return units;
}

void ZelBossEdit_BossInfo::OnModuleLock() {
    float locked = 0;
    for (const Ref<ZelBossEdit_ModuleInfo>& row : moduleInfos) {
        if (row->IsLocked()) {
            // Only the part above the minimum counts, because `maxDistH` has the minimum taken off
            // already. With five modules, a minimum of 0.01 and one row locked at 0.30, this is
            // 0.29, and a free row without partners may reach 0.96 - 0.29 = 0.67.
            locked += row->module->parentHealthShare - minDistH;
        }
    }
    // One free unit could only move against itself.
    const bool canMove = CountFreeUnits() >= 2;
    for (const Ref<ZelBossEdit_ModuleInfo>& row : moduleInfos) {
        if (!canMove) {
            // With every slider held, the rows' limits are left as they were.
            row->sliderHP->interactable = false;
            continue;
        }
        row->sliderHP->interactable = !row->IsLocked();
        const int pairs = static_cast<int>(std::ssize(row->module->pairedModules));
        row->minHP = minDistH;
        row->maxHP =
            pairs > 0 ? PairedShareLimit(maxDistH, locked, minDistH, pairs) : maxDistH - locked;
    }
}

void ZelBossEdit_BossInfo::SetModuleHP(ZelBossEdit_ModuleInfo& row, float p) {
    ZelBaseModule& module = *row.module;
    const float bossMaxHp = boss ? boss->maxHp : 0;
    // Read before the new share overwrites it, since `before` needs it to tell what the free rows
    // held.
    const float old = module.parentHealthShare;
    const int n = static_cast<int>(std::ssize(module.pairedModules));
    ScaleModuleHealth(module, bossMaxHp * p);
    module.parentHealthShare = p;

    std::vector<ZelBossEdit_ModuleInfo*> freeRows;
    for (const Ref<ZelBossEdit_ModuleInfo>& other : moduleInfos) {
        if (!other->IsLocked() && other.Get() != &row && !IsPairedWith(row, *other->module)) {
            freeRows.push_back(other.Get());
        }
    }
    const float lockedShares = LockedShares();
    const auto pairs = static_cast<float>(n);
    // `left` is what the free rows must share now, `before` what they shared until now. With
    // shares 0.4, 0.4 and 0.2, no locks and no pairs, moving the first to 0.7 gives 0.3 and 0.6,
    // so the others halve to 0.2 and 0.1.
    const float left = 1 - p - lockedShares - p * pairs;
    const float before = 1 - old * (pairs + 1) - lockedShares;

    for (const Ref<ZelBaseModule>& paired : module.pairedModules) {
        ScaleModuleHealth(*paired, module.maxHp);
        paired->parentHealthShare = std::clamp(p, minDistH, maxDistH);
    }
    for (ZelBossEdit_ModuleInfo* other : freeRows) {
        ZelBaseModule& freeModule = *other->module;
        // With nothing to go by, the free modules share what is left evenly.
        const float proportional = before > 0 ? left * freeModule.parentHealthShare / before
                                              : left / static_cast<float>(std::ssize(freeRows));
        freeModule.parentHealthShare = std::clamp(proportional, minDistH, maxDistH);
        // Health comes from the share after clamping, so the two agree for free modules.
        ScaleModuleHealth(freeModule, freeModule.parentHealthShare * bossMaxHp);
    }
}

void ZelBossEdit_BossInfo::OnExport() {
    if (!ifExport) {
        return;
    }
    const std::string config = GetConfig();
    ifExport->SetText(config);
    Log::Info("{}", config);
}

std::string ZelBossEdit_BossInfo::GetConfig() const {
    Json config;
    config["hp"] = ReadableNumber(boss ? boss->healthMult : 1);
    config["anim"] = ReadableNumber(boss ? boss->animSpeedMult : 1);
    config["bullet"] = ReadableNumber(boss ? boss->bulletSpeedMult : 1);
    // Made an object at once, so a panel without rows still exports `modules` as an empty object.
    Json modules = Json::object();
    for (const Ref<ZelBossEdit_ModuleInfo>& row : moduleInfos) {
        // The path is the key, so if two rows had the same path the later one would replace the
        // earlier.
        modules[row->GetPath()] = {{"hp", ReadableNumber(row->module->parentHealthShare)}};
    }
    config["modules"] = std::move(modules);
    return config.dump();
}

ZelBossEdit_ModuleInfo* ZelBossEdit_BossInfo::GetInfoFromMod(const ZelBaseModule& module) const {
    // Compares addresses, and gives null for a module that has no row.
    for (const Ref<ZelBossEdit_ModuleInfo>& row : moduleInfos) {
        if (row->module.Get() == &module) {
            return row.Get();
        }
    }
    return nullptr;
}

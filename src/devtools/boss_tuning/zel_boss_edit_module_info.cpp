/*
 * Passes values both ways between a row's controls and its boss module. Each frame the module's
 * hit points and share flow into the text and the slider. A moved slider goes through a clamp and
 * on to the panel's SetModuleHP, while a lock reaches the rows of paired modules before the panel
 * is told. A row without a module does nothing per frame.
 */
#include "devtools/boss_tuning/zel_boss_edit_module_info.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "devtools/boss_tuning/ui_set_extensions.h"
#include "devtools/boss_tuning/zel_boss_edit_boss_info.h"
#include "enemies/effects/placement.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace {

constexpr std::string_view FLASH = "flash";
constexpr float PERCENT = 100;

}  // namespace

std::string ModuleDisplayName(std::string_view objectName) {
    std::string name(objectName);
    // Searches from the start after each cut, so a "flash" formed by joining the two ends goes as
    // well. The match is on small letters, so capitals must come afterwards.
    for (std::size_t found = name.find(FLASH); found != name.npos; found = name.find(FLASH)) {
        name.erase(found, FLASH.size());
    }
    std::ranges::transform(name, name.begin(), [](unsigned char each) {
        return static_cast<char>(std::toupper(each));
    });
    return name;
}

bool ZelBossEdit_ModuleInfo::IsLocked() const {
    return toggleLock && toggleLock->IsOn();
}

const std::string& ZelBossEdit_ModuleInfo::GetPath() {
    if (!path.empty() || !module) {
        return path;
    }
    const SceneObject* bossObject =
        module->parentBossController ? &module->parentBossController->Object() : nullptr;
    std::vector<std::string_view> names;
    // Climbs from the module to just below the boss, or to the root when there is no boss. Names
    // arrive innermost first, hence the reversal: "Wing", "Body" becomes "Body/Wing". A path that
    // is not empty is kept and not rebuilt.
    for (const SceneObject* each = &module->Object(); each && each != bossObject;
         each = each->Parent()) {
        names.push_back(each->name);
    }
    std::ranges::reverse(names);
    path = fmt::format("{}", fmt::join(names, "/"));
    return path;
}

void ZelBossEdit_ModuleInfo::OnFirstFrame() {
    if (!module) {
        return;
    }
    mName = ModuleDisplayName(module->Object().name);
    if (!sticker) {
        sticker = Object().Add<ZelStickGUItoWorld>();
    }
    sticker->targetWorldObject = module->Object();
}

void ZelBossEdit_ModuleInfo::OnFrame() {
    if (!module) {
        return;
    }
    const ZelBossController* boss = module->parentBossController.Get();
    const float bossMaxHp = boss ? boss->maxHp : 0;
    // A module of 250 in a boss of 1000 shows 25.0%. A missing boss or a maximum of 0 gives 0
    // instead of a division by zero.
    const float percent = bossMaxHp > 0 ? module->maxHp * PERCENT / bossMaxHp : 0;
    txtInfo->SetText(fmt::format("<color=#00ffff>{}</color>\nHP: {:.0f} ({:.1f}%)", mName,
                                 module->maxHp, percent));
    UISetExtensions::Set(*sliderHP, module->parentHealthShare, false);
}

void ZelBossEdit_ModuleInfo::OnToggleLock(bool locked) {
    sliderHP->interactable = !locked;
    for (const Ref<ZelBaseModule>& paired : module->pairedModules) {
        if (ZelBossEdit_ModuleInfo* row = bossInfo->GetInfoFromMod(*paired)) {
            UISetExtensions::Set(*row->toggleLock, locked, false);
            row->sliderHP->interactable = !locked;
        }
    }
    bossInfo->OnModuleLock();
}

void ZelBossEdit_ModuleInfo::OnSliderHPChange(float value) {
    if (value < minHP || value > maxHP) {
        // With the default range a value of 0 becomes 0.01, and the slider is put back there to
        // match what is applied.
        value = std::clamp(value, minHP, maxHP);
        UISetExtensions::Set(*sliderHP, value, false);
    }
    SetHP(value);
}

void ZelBossEdit_ModuleInfo::SetHP(float value) {
    if (bossInfo) {
        bossInfo->SetModuleHP(*this, value);
    }
}

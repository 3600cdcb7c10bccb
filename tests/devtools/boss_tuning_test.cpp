/*
 * Checks the developer panel that divides a boss's hit points among its modules. Each test opens
 * the panel on a running battle, usually sets known shares, then moves sliders, sets locks or
 * exports the result. The shares have to add up to 1 after every change, so raising one module
 * takes from those that are free to move, and paired modules move as one. OpenPanel must come
 * first, because the other helpers work on the boss that it finds.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

#include "devtools/boss_tuning/zel_boss_edit_boss_info.h"
#include "devtools/boss_tuning/zel_boss_edit_module_info.h"
#include "devtools/overlay/zel_debug_hotkey.h"
#include "enemies/modular/zel_base_module.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/platform/json.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/game_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// The crab: two paired claws, two paired turrets and the body.
class BossTuningTest : public GameTest {
protected:
    ZelBossEdit_BossInfo& OpenPanel(bool unpaired = false) {
        Run("set firstTutorialPass 1\nstart\nopen DebugSetup\nbattle boss 12 2");
        boss = ZelBossController::instance.Get();
        // The pairs are cleared before the panel opens, so that it sees only modules that stand
        // alone.
        if (unpaired) {
            for (const Ref<ZelBaseModule>& module : boss->childModules) {
                module->pairedModules.clear();
            }
        }
        ZelDebugHotkey::instance->EditBoss();
        Step();
        ZelBossEdit_BossInfo& panel = *ZelDebugHotkey::instance->bossInfo;
        // The tests use one index for a row and for its module, which needs a row for every
        // module.
        EXPECT_EQ(panel.moduleInfos.size(), boss->childModules.size());
        return panel;
    }

    /// Gives the modules these shares, with their hit points to match.
    void Share(std::initializer_list<float> shares) {
        // The list must hold a share for every module, in the order of childModules.
        auto share = shares.begin();
        for (const Ref<ZelBaseModule>& module : boss->childModules) {
            module->parentHealthShare = *share++;
            module->hp = module->maxHp = boss->maxHp * module->parentHealthShare;
        }
    }

    float Total() const {
        float total = 0;
        for (const Ref<ZelBaseModule>& module : boss->childModules) {
            total += module->parentHealthShare;
        }
        return total;
    }

    ZelBaseModule& Module(int index) const { return *boss->childModules.at(index); }

    ZelBossController* boss = nullptr;
};

TEST_F(BossTuningTest, FreeModulesKeepTheirProportionsAndTheSharesTheWhole) {
    ZelBossEdit_BossInfo& panel = OpenPanel(true);
    // This leaves 0.01 for each of the other four modules.
    EXPECT_FLOAT_EQ(panel.maxDistH, 0.96f);
    Share({0.2f, 0.2f, 0.2f, 0.2f, 0.2f});
    panel.SetModuleHP(*panel.moduleInfos[0], 0.4f);
    for (int index = 1; index < 5; ++index) {
        // The other four were equal and stay so: the remaining 0.6 is split into 0.15 each.
        EXPECT_FLOAT_EQ(Module(index).parentHealthShare, 0.15f) << index;
        EXPECT_FLOAT_EQ(Module(index).maxHp, boss->maxHp * 0.15f) << index;
    }
    EXPECT_FLOAT_EQ(Module(0).maxHp, boss->maxHp * 0.4f);
    EXPECT_NEAR(Total(), 1, 1e-5f);

    // A locked module keeps its share while the others move.
    panel.moduleInfos[4]->toggleLock->SetOn(true);
    // Only modules 0, 2 and 3 can give way here; they divide 1 - 0.15 - 0.3 = 0.55 among them.
    panel.SetModuleHP(*panel.moduleInfos[1], 0.3f);
    EXPECT_FLOAT_EQ(Module(4).parentHealthShare, 0.15f);
    EXPECT_NEAR(Total(), 1, 1e-5f);
}

TEST_F(BossTuningTest, APairMovesTogetherAndMayTakeOnlyHalfOfWhatIsLeft) {
    ZelBossEdit_BossInfo& panel = OpenPanel();
    ZelBossEdit_ModuleInfo& claw = *panel.moduleInfos[0];
    ASSERT_EQ(claw.module->pairedModules.size(), 1U);
    // A pair counts twice: 2 x 0.485 = 0.97, which leaves 0.01 for each of the other three.
    EXPECT_FLOAT_EQ(claw.maxHP, (0.96f + 0.01f) / 2);

    Share({0.18f, 0.18f, 0.1f, 0.1f, 0.44f});
    claw.sliderHP->SetValue(0.3f);
    EXPECT_FLOAT_EQ(Module(1).parentHealthShare, 0.3f);
    EXPECT_FLOAT_EQ(Module(1).maxHp, Module(0).maxHp);
    // The claws take 0.6 together, so the other three shrink from 0.64 to 0.4, and 0.1 x 0.4 /
    // 0.64 = 0.0625.
    EXPECT_FLOAT_EQ(Module(2).parentHealthShare, 0.0625f);
    EXPECT_NEAR(Total(), 1, 1e-5f);
    // Past its limit, the slider is held at it.
    claw.sliderHP->SetValue(0.9f);
    EXPECT_FLOAT_EQ(claw.sliderHP->Value(), claw.maxHP);
    EXPECT_FLOAT_EQ(Module(1).parentHealthShare, claw.maxHP);

    // Locking one claw locks its twin; with the turrets locked too, only the body is free, and
    // one free part cannot move alone.
    claw.toggleLock->SetOn(true);
    EXPECT_TRUE(panel.moduleInfos[1]->IsLocked());
    // The turrets are still free at this point, so the body has something to trade with.
    EXPECT_TRUE(panel.moduleInfos[4]->sliderHP->interactable);
    panel.moduleInfos[2]->toggleLock->SetOn(true);
    for (const Ref<ZelBossEdit_ModuleInfo>& row : panel.moduleInfos) {
        EXPECT_FALSE(row->sliderHP->interactable);
    }
}

TEST_F(BossTuningTest, NothingLeftToGoByIsSharedEvenlyAndNoModuleGetsNaN) {
    ZelBossEdit_BossInfo& panel = OpenPanel(true);
    // The others have no share and no hit points to scale from.
    Share({1, 0, 0, 0, 0});
    // Scaling the others by their old total would divide zero by zero; instead the 0.4 left over
    // is split evenly, 0.1 each.
    panel.SetModuleHP(*panel.moduleInfos[0], 0.6f);
    for (int index = 1; index < 5; ++index) {
        EXPECT_FLOAT_EQ(Module(index).parentHealthShare, 0.1f) << index;
        EXPECT_FLOAT_EQ(Module(index).maxHp, boss->maxHp * 0.1f) << index;
        EXPECT_FALSE(std::isnan(Module(index).hp)) << index;
    }
}

TEST_F(BossTuningTest, ExportHoldsTheMultipliersAndEachModulesShareAsWritten) {
    ZelBossEdit_BossInfo& panel = OpenPanel();
    boss->SetHPMult(1);
    boss->SetAnimSpeedMult(1.5f);
    boss->SetBulletSpeedMult(2);
    Share({0.18f, 0.18f, 0.1f, 0.1f, 0.44f});
    const std::string config = panel.GetConfig();
    const Json parsed = Json::parse(config);
    EXPECT_EQ(parsed.begin().key(), "hp");
    // The multipliers 1, 1.5 and 2 are exact in binary, so they can be compared without a
    // tolerance.
    EXPECT_EQ(parsed["hp"], 1.0);
    EXPECT_EQ(parsed["anim"], 1.5);
    EXPECT_EQ(parsed["bullet"], 2.0);
    ASSERT_EQ(parsed["modules"].size(), 5U);
    EXPECT_EQ(parsed["modules"].begin().key(), panel.moduleInfos[0]->GetPath());
    EXPECT_THAT(panel.moduleInfos[0]->GetPath(), HasSubstr("/claw.1"));
    EXPECT_THAT(config, HasSubstr("{\"hp\":0.44}"));
    // 0.44f widened to a double is 0.43999999..., so the export has to write the short form. The
    // text is searched because the parsed number would not show how it was written.
    EXPECT_THAT(config, Not(HasSubstr("0.4399")));
}

}  // namespace

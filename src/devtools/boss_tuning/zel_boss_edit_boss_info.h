// The boss tuning panel: sliders for a running modular boss's health, animation speed and bullet
// speed, one row per module for its share of the boss's health, and an export of the result as
// JSON. Locked rows keep their share while the free ones are rebalanced, so that the shares keep
// adding up to the whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Slider;
class Text;
class TextInput;
class ZelBaseModule;
class ZelBossController;
class ZelBossEdit_ModuleInfo;

class ZelBossEdit_BossInfo final : public Component {
public:
    static constexpr std::string_view TEMPLATE = "Zel/ZelBossInfo";
    static constexpr std::string_view ROW_TEMPLATE = "Zel/ZelModuleInfo";

    /// The first one among the panel's own children when not given.
    Ref<ZelBossController> boss;
    Ref<Slider> sliderHP;
    Ref<Slider> sliderAnim;
    Ref<Slider> sliderBullet;
    Ref<Text> txtSliderHP;
    Ref<Text> txtSliderAnim;
    Ref<Text> txtSliderBullet;
    /// In the boss's module order.
    std::vector<Ref<ZelBossEdit_ModuleInfo>> moduleInfos;
    Ref<TextInput> ifExport;
    /// Where the rows are placed; the panel's own object when absent.
    Ref<SceneObject> rowParent;
    /// The smallest share a module may have.
    float minDistH = 0.01f;
    /// The largest: what the others leave at their smallest.
    float maxDistH = 1;

    void OnFirstFrame() override;
    void OnFrame() override;

    void OnSliderHP(float value);
    void OnSliderAnim(float value);
    void OnSliderBullet(float value);
    /// Works out again which sliders may move, and how far, after any lock changed.
    void OnModuleLock();
    /// A row's share changed to `p`: its paired modules follow, and the free ones fill the rest in
    /// their old proportions.
    void SetModuleHP(ZelBossEdit_ModuleInfo& row, float p);
    void OnExport();
    std::string GetConfig() const;
    ZelBossEdit_ModuleInfo* GetInfoFromMod(const ZelBaseModule& module) const;

private:
    void MakeRows();
    float LockedShares() const;
    bool IsPairedWith(const ZelBossEdit_ModuleInfo& row, const ZelBaseModule& other) const;
    /// Rows that move alone count one each, and each group of paired rows counts one.
    int CountFreeUnits() const;
};

/// The share a module with `pairs` partners may take: what the locked rows and everyone else at
/// their smallest leave, split evenly within its group.
float PairedShareLimit(float maxDistH, float lockedShare, float minDistH, int pairs);

/// Gives a module a new maximum, and scales its current hit points by the same factor.
void ScaleModuleHealth(ZelBaseModule& module, float newMaxHp);

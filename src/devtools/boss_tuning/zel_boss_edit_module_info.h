// One row of the boss tuning panel: a module's name, hit points and share of the boss, a slider
// for the share and a lock that keeps it fixed. It rides on screen over its module.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Slider;
class Text;
class Toggle;
class ZelBaseModule;
class ZelBossEdit_BossInfo;
class ZelStickGUItoWorld;

class ZelBossEdit_ModuleInfo final : public Component {
public:
    Ref<ZelBossEdit_BossInfo> bossInfo;
    Ref<ZelBaseModule> module;
    Ref<Toggle> toggleLock;
    Ref<Slider> sliderHP;
    Ref<Text> txtInfo;
    /// Its name without "flash", in capitals.
    std::string mName;
    /// The slider's allowed range.
    float minHP = 0.01f;
    float maxHP = 1;
    Ref<ZelStickGUItoWorld> sticker;

    bool IsLocked() const;
    /// The module's name after those of its parents below the boss, joined by "/".
    const std::string& GetPath();
    void OnToggleLock(bool locked);
    void OnSliderHPChange(float value);
    void SetHP(float value);

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::string path;
};

/// "WingLeftflash" becomes "WINGLEFT".
std::string ModuleDisplayName(std::string_view objectName);

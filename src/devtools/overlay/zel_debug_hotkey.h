// The developer's overlay: a panel over every scene with a menu part (choose a boss level and a
// difficulty and play it) and a battle part (end the boss's phase, clear the screen, shield, hit
// box, gun and bullet level, game speed, the boss tuning panel). It exists only where a developer's
// scene placed it, and then lives to the end of the run. The battle looks at `instance`: while
// there is one, the boss chooser shows every boss, deaths are counted here, and a boss's faults are
// shown here and stop time.
#pragma once

#include <array>
#include <string_view>

#include "devtools/overlay/debug_boss_levels.h"
#include "engine/scene/component.h"
#include "engine/ui/input.h"

class Dropdown;
class Group;
class Slider;
class Text;
class Toggle;
class ZelBossEdit_BossInfo;

class ZelDebugHotkey final : public Component {
public:
    static inline Ref<ZelDebugHotkey> instance;

    static constexpr std::array<std::string_view, 8> BATTLE_SCENES{
        "Level",         "EndLess",     "MultiPlayerGame", "GameTournament",
        "BossWorldPlay", "4PlayerGame", "LevelEvent",      "BossCampaign"};
    static constexpr std::string_view BUFFER_SCENE = "Buffer";
    static constexpr std::string_view HOME_SCENE = "Home";
    static constexpr float SETTLE_SECONDS = 0.1f;
    /// How much of the panels' backing covers the scene while the overlay is shown.
    static constexpr float BACKING_ALPHA = 0.7f;
    static constexpr float SHIELD_SECONDS = 10;
    static constexpr int BOMB_DAMAGE = 999999;
    /// Gun types 0 to 9 are ships; 10 raises the bullet level and 11 starts super mode.
    static constexpr int BULLET_UP_TYPE = 10;
    static constexpr int SUPER_TYPE = 11;

    /// The boss levels of the drop-down, in order.
    static constexpr const auto& bossIds = DebugBossLevels::IDS;
    Ref<Dropdown> ddBoss;
    Ref<Dropdown> ddBossDif;
    /// The chosen boss level.
    int lvBossToLoad = 0;
    Ref<Slider> sliderTimeScale;
    Ref<Text> txtTimeScale;
    float maxTimeScale = 10;
    /// Shown from 1.
    Ref<Slider> sliderGunType;
    Ref<Text> txtGunType;
    Ref<Slider> sliderBulletLevel;
    Ref<Text> txtBulletLevel;
    /// On while the ship can be hit.
    Ref<Toggle> toggleHitBox;
    /// Every death of the ship in this battle, spared or not.
    Ref<Text> txtDeaths;
    /// The latest fault of a boss's module.
    Ref<Text> txtError;
    Ref<SceneObject> fps;
    Ref<SceneObject> menuContainer;
    Ref<SceneObject> gameContainer;
    /// The whole overlay, which fades, and its controls, which take input.
    Ref<Group> cg;
    Ref<Group> cgSub;
    /// Made on first use.
    Ref<ZelBossEdit_BossInfo> bossInfo;
    /// Nothing reads them.
    Key pauseKey = Key::F1;
    Key dropBombKey = Key::F4;
    /// The tallest window the overlay leaves alone.
    int maxHeight = 1280;
    int editorFrameRate = 1000;
    bool isGameScene = false;
    bool isGameSettingSet = false;

    /// The game speed for a slider at `share` of its range: its lower half runs from 0 to 1, its
    /// upper half from 1 to `maxTimeScale`.
    static float SpeedAt(float share, float maxTimeScale);
    /// The reverse.
    static float ShareOf(float speed, float maxTimeScale);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnBackground(bool inBackground) override;
    void OnDestroy() override;

    void OnEditDD(int index);
    void LoadBossLevel();
    void KillBoss();
    void DropBomb();
    void Shield();
    void SetHitbox(bool isOn);
    void OnSetBulletLevel(float value);
    void OnSetGunType(float value);
    void SetPlayerBonus(int type);
    void OnSetTimeScale(float value);
    void UpdateSliderTimeScale();
    void ShowDebug(bool isOn);
    void EditBoss();
    /// There is no development environment to pause on the desktop.
    void SetPause() {}

private:
    void SettleWindow();
    void FillBossList();
    void OnSceneLoaded();
    void ApplyBattleSettings();
    void ApplyStoredGun();
    void ShowTimeScale(float speed);
    static bool IsPlaying();

    int seenSceneLoads = 0;
};

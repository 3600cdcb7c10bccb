// The overlay's life across scenes, its boss list and its game speed. The battle's actions are in
// zel_debug_hotkey_battle.cpp.
#include "devtools/overlay/zel_debug_hotkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/flow/game_manager.h"
#include "battle/waves/wave_table.h"
#include "core/scenes/wait_scene.h"
#include "devtools/boss_tuning/zel_boss_edit_boss_info.h"
#include "devtools/dev_layers.h"
#include "devtools/overlay/debug_keys.h"
#include "enemies/modular/zel_boss_controller.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/parse_number.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "player/ship/player_controller.h"

namespace {

constexpr float PERCENT = 100;
constexpr std::string_view BOSS_LOADING_SCENE = "LoadingBoss";
constexpr std::string_view BOSS_SCENE = "BossCampaign";

}  // namespace

// Both halves meet at speed 1 in the middle. With a maximum of 10, a share of 0.25 gives 0.5 and a
// share of 0.75 gives 0.25 * 2 * 9 + 1 = 5.5.
float ZelDebugHotkey::SpeedAt(float share, float maxTimeScale) {
    return share <= 0.5f ? 2 * share : (share - 0.5f) * 2 * (maxTimeScale - 1) + 1;
}

// With a maximum of 10, speed 5.5 gives 0.5 + 0.5 * 4.5 / 9 = 0.75. Speeds above 1 need a maximum
// other than 1, or the division is by zero.
float ZelDebugHotkey::ShareOf(float speed, float maxTimeScale) {
    return speed <= 1 ? speed * 0.5f : 0.5f + 0.5f * (speed - 1) / (maxTimeScale - 1);
}

void ZelDebugHotkey::OnCreate() {
    Object().KeepAcrossScenes();
    // The latest overlay to be created takes over as the one that the battle looks at.
    instance = *this;
    // Wave tables that the developer's writers put in the profile's folder play instead of the
    // built-in ones.
    WaveTable::ReadWrittenTablesFrom(Files::PersistentFolder());
}

void ZelDebugHotkey::OnDestroy() {
    // An overlay that is no longer `instance` leaves the folder setting alone, so its end cannot
    // undo what a newer one has set up.
    if (instance.Get() == this) {
        WaveTable::ReadWrittenTablesFrom({});
    }
}

void ZelDebugHotkey::OnFirstFrame() {
    Schedule("settle", SETTLE_SECONDS, [this] { SettleWindow(); });
    // The scene that is already there is handled by hand: OnFrame reacts to changes of the count
    // alone and would miss it.
    seenSceneLoads = Scenes::LoadCount();
    OnSceneLoaded();
    FillBossList();
}

// The desktop is where development happens: it draws as often as it can, and a window taller than
// any phone's screen is brought down to that height.
void ZelDebugHotkey::SettleWindow() {
    // Vertical sync would tie drawing to the display, so it goes off for the target rate to count.
    Device::SetVSyncCount(0);
    Device::SetTargetFrameRate(editorFrameRate);
    const glm::ivec2 size = Device::ScreenSize();
    if (size.y > maxHeight) {
        // Keeps the window's proportions: 1080 by 1920 becomes 720 by 1280. The cast to double
        // avoids a whole-number division, which would give 0 for a tall window.
        const auto width =
            static_cast<int>(std::lround(static_cast<double>(size.x) / size.y * maxHeight));
        Device::RequestWindowSize({width, maxHeight});
    }
}

void ZelDebugHotkey::FillBossList() {
    ddBoss->SetOptions(std::vector<std::string>(bossIds.begin(), bossIds.end()));
    // The profile holds a position in the list, not a level number, so reordering the ids changes
    // which boss a stored choice means.
    const int stored = DebugKeys::BOSS_TO_LOAD.Get();
    // An index that no longer fits the list means the first entry, as with none stored.
    const bool fits =
        DebugKeys::BOSS_TO_LOAD.Exists() && stored >= 0 && stored < std::ssize(bossIds);
    // Set silently, so OnEditDD does not run and write the profile; the chosen level is therefore
    // filled in by hand on the next line.
    ddBoss->SetValueSilently(fits ? stored : 0);
    lvBossToLoad = ParseNumber<int>(bossIds[ddBoss->Value()]).value_or(0);
}

// Shows the part of the panel that suits the scene. Outside battle the battle part is hidden, but
// the menu part comes back only at the home scene; elsewhere it stays as it was.
void ZelDebugHotkey::OnSceneLoaded() {
    const std::string& scene = Scenes::CurrentName();
    fps->SetActive(scene != BUFFER_SCENE);
    const bool isBattle = std::ranges::find(BATTLE_SCENES, scene) != BATTLE_SCENES.end();
    if (isBattle) {
        menuContainer->SetActive(false);
        gameContainer->SetActive(true);
        isGameScene = true;
        // Lets ApplyBattleSettings run once more, for the new battle's ship.
        isGameSettingSet = false;
        txtDeaths->SetText("");
        return;
    }
    if (scene == HOME_SCENE) {
        menuContainer->SetActive(true);
    }
    gameContainer->SetActive(false);
    isGameScene = false;
}

void ZelDebugHotkey::OnFrame() {
    // The count, unlike the scene's name, also changes when the same scene is loaded again. This
    // comes before ApplyBattleSettings, so that it sees the flags of the new scene.
    if (Scenes::LoadCount() != seenSceneLoads) {
        seenSceneLoads = Scenes::LoadCount();
        OnSceneLoaded();
    }
    ApplyBattleSettings();
    if (const Ref<PlayerController> ship = PlayerController::Instance()) {
        txtGunType->SetText(std::to_string(ship->typeBull + 1));
        // Read back each frame, because the speed can also be changed from outside this slider.
        UpdateSliderTimeScale();
    }
}

void ZelDebugHotkey::OnEditDD(int index) {
    // `at` throws on an index outside the list, and an entry that is not a number gives level 0.
    lvBossToLoad = ParseNumber<int>(ddBoss->Options().at(index)).value_or(0);
    DebugKeys::BOSS_TO_LOAD.Set(index);
}

void ZelDebugHotkey::LoadBossLevel() {
    GameManager::levelScene = lvBossToLoad;
    // The list counts from 0 and difficulties from 1, so "EASY" is 1. Level and difficulty are
    // both set before either kind of load begins.
    GameManager::difficultLevelBoss = ddBossDif->Value() + 1;
    WaitScene* loader = WaitScene::Existing();
    // Goes by way of the boss loading scene when the loader and its content exist; otherwise the
    // battle scene is loaded directly.
    if (loader && loader->contentLoading) {
        loader->LoadScene(BOSS_LOADING_SCENE);
    } else {
        Scenes::Load(BOSS_SCENE);
    }
}

void ZelDebugHotkey::OnSetTimeScale(float value) {
    const float top = sliderTimeScale->Max();
    // The value is turned into a share of the slider's top, so the range can change without
    // touching the speed curve. A top of 0 counts as share 0, which stops time.
    const float speed = SpeedAt(top > 0 ? value / top : 0, maxTimeScale);
    Time::SetScale(speed);
    ShowTimeScale(speed);
}

void ZelDebugHotkey::UpdateSliderTimeScale() {
    const float speed = Time::Scale();
    // Silent, or following the speed would call OnSetTimeScale and set the speed again from a
    // rounded slider position.
    sliderTimeScale->SetValueSilently(ShareOf(speed, maxTimeScale) * sliderTimeScale->Max());
    ShowTimeScale(speed);
}

void ZelDebugHotkey::ShowTimeScale(float speed) {
    // Rounds up, so a crawl of 0.004 reads 1% and is not mistaken for a full stop.
    txtTimeScale->SetText(fmt::format("{}%", static_cast<int>(std::ceil(speed * PERCENT))));
}

void ZelDebugHotkey::ShowDebug(bool isOn) {
    // The game shows through the panels' backing, not through their controls, which would read
    // faintly over a busy scene.
    cg->SetAlpha(isOn ? 1 : 0);
    // Fading alone would leave unseen controls that still take taps meant for the game beneath.
    cgSub->interactable = isOn;
    cgSub->blocksTaps = isOn;
}

void ZelDebugHotkey::EditBoss() {
    const Ref<ZelBossController> boss = ZelBossController::instance;
    if (!boss) {
        return;
    }
    // Once the panel exists, the button just shows or hides it, and it keeps its state in between.
    if (bossInfo) {
        SceneObject& panel = bossInfo->Object();
        panel.SetActive(!panel.IsActiveSelf());
        return;
    }
    SceneObject* panel = Templates::Build(ZelBossEdit_BossInfo::TEMPLATE);
    if (!panel) {
        return;
    }
    bossInfo = panel->Require<ZelBossEdit_BossInfo>();
    // The boss is handed over before the panel is switched on, so the panel has it from its first
    // active moment.
    bossInfo->boss = boss;
    panel->drawOrder = DevLayer::BOSS_PANEL;
    panel->SetActive(true);
}

void ZelDebugHotkey::OnBackground(bool inBackground) {
    Log::Info("Action Pause {}", inBackground);
}

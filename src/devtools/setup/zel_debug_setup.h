// The developer's start screen: edits settings of the profile (money, progress, owned ships, the
// combat-power override, the test server) before the game starts, says whether they are saved,
// and then goes on to the ordinary start-up scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Text;
class TextInput;
class Toggle;

class ZelDebugSetup final : public Component {
public:
    static constexpr std::string_view SAVED = "SAVED";
    static constexpr std::string_view NOT_SAVED = "NOT SAVED";
    static constexpr std::string_view NEXT_SCENE = "LoadStart";

    Ref<TextInput> ifGold;
    Ref<TextInput> ifCrystal;
    Ref<TextInput> ifLevelUnlock;
    Ref<TextInput> ifBossUnlock;
    /// Owned ship types, as "1,2,3".
    Ref<TextInput> ifGunUnlocks;
    Ref<TextInput> ifEndlessWaveStage;
    Ref<TextInput> ifSkeinVersion;
    Ref<TextInput> ifCombatPower;
    Ref<TextInput> ifPreloadWaves;
    Ref<TextInput> ifEventLevel;
    Ref<Toggle> tServerTest;
    Ref<Text> txtOutput;
    /// Unsaved changes.
    Ref<SceneObject> warning;
    Ref<SceneObject> objLoading;

    /// "1, 4,5" gives 1, 4 and 5; nothing for a list with anything but ship numbers 1 to 10.
    static std::optional<std::vector<int>> ParseShipList(std::string_view text);

    void OnEnable() override;
    void OnEdit(const std::string& text);
    /// Stops at the first field that holds no integer, with those before it already stored.
    void OnSave();
    void LoadNextScene(bool skipWarning);
    void CloseWarning();
    void OnFrame() override;

private:
    struct Field {
        Ref<TextInput>* input;
        /// Empty for the ship list, which has a key for each ship.
        std::string key;
    };

    std::vector<Field> Fields();
    void ShowStatus(bool saved);
    void ShowShips();
    bool SaveShips();
};

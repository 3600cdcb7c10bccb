// Pages through the campaign's bosses in boss mode and starts a fight with the one shown.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "home/modes/type_boss_mode.h"

class Button;
class Text;
class Tintable;
class UIRewardBoss;

/// One boss's preview, dark behind a lock until the boss has been met in the campaign.
class CheckBoss final : public Component {
public:
    /// The campaign level that this boss ends.
    int lvBoss = 0;
    Ref<Tintable> viewObj;
    /// The lock.
    Ref<SceneObject> activeObj;

    void OnEnable() override;
};

class OnlyBossTypeManager final : public Component {
public:
    static inline Ref<OnlyBossTypeManager> instance;

    Ref<UIRewardBoss> uiRewardBoss;
    Ref<Text> txtLevelBoss;
    std::array<Ref<SceneObject>, 3> stars;
    Ref<Button> next;
    Ref<Button> back;
    std::vector<Ref<CheckBoss>> bossListView;
    /// By difficulty.
    std::array<Ref<Text>, 3> txtCurrentCrystal;
    int indexBossView = 0;

    void ChangeBossView(int change, bool isNext, bool isStart);
    /// Redraws the shown boss's stars and chest.
    void UpdateStar();
    void HandleEventManagerOnClickEasy();
    void HandleEventManagerOnClickMedium();
    void HandleEventManagerOnClickHard();

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

private:
    int ShownLevel() const;
    void UpdateListBoss(bool isStart, bool isNext);
    void Fight(TypeBossMode mode, bool allowed, std::string_view refusal) const;

    /// Set while a page turns.
    bool checkClick = false;
};

// The quest screen's panel of daily tasks: a bar for each kind of battle, one for their total, and
// the four chests that the total opens.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "rewards/tasks/daily_task_manager.h"

class Button;
class Image;
class Text;

class DailyTaskView final : public Component {
public:
    struct Prize {
        int gold;
        int crystals;
    };
    static constexpr std::array<Prize, DailyTaskManager::TASK_COUNT> PRIZES{
        {{500, 0}, {1000, 0}, {2000, 0}, {3000, 1}}};

    struct Bar {
        Ref<Image> fill;
        Ref<Text> figure;
    };
    struct Chest {
        Ref<Button> button;
        Ref<Image> picture;
        /// Shown while it can be claimed.
        Ref<SceneObject> light;
    };

    /// Fills the panel.
    static DailyTaskView& Build(SceneObject& panel);

    Bar viewCampaign;
    Bar viewEndless;
    Bar viewBoss;
    Bar viewPVP;
    Bar viewAllCollection;
    std::array<Chest, DailyTaskManager::TASK_COUNT> chests;
    /// Shown to the VIPs whose chests pay double.
    std::vector<Ref<SceneObject>> listVip;

    void Btn1000ClickListen() { Claim(0); }
    void Btn2000ClickListen() { Claim(1); }
    void Btn3000ClickListen() { Claim(2); }
    void Btn4000ClickListen() { Claim(3); }

    void OnFirstFrame() override;

private:
    // Chests count from 0.
    void ShowChest(int chest);
    void Claim(int chest);
};

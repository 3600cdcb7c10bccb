// A number that counts from one value to another, or shows a stored best and blinks; and a
// decoration that spins in game time.
#pragma once

#include "engine/scene/component.h"

class Text;

class RollNumber final : public Component {
public:
    Ref<Text> mesh;
    int begin = 0;
    int end = 0;
    /// Shows the current level's best score, or the best endless wave, when switched on.
    bool hightScore = false;
    bool highWave = false;

    /// Covers the whole distance in a second, and jumps to the end after `time` if that is sooner.
    void Roll(int start, int finish, float time);
    void SetRoll();
    void UpdateHighScore();
    /// Blinks the label's children five times.
    void Fade();

    void OnEnable() override;
    void OnFrame() override;

private:
    void Fade2();
    void ShowChildren(bool shown);
    void ShowHighScore();

    float tmp = 0;
    float speed = 0;
    float sec = 0;
    float timeRoll = 1;
    /// True while it stands still.
    bool roll = false;
    int fadeCout = 0;
};

class RollObject final : public Component {
public:
    /// Degrees a second.
    float speedRoll = 0;
    bool roll = true;

    void OnEnable() override { roll = true; }
    void OnFrame() override;
};

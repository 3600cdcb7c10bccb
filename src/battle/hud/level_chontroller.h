// Keeps the number in the corner of the battle screen up to date: the level, the boss, or in an
// endless run or a mission the wave. Any of its labels may be absent.
#pragma once

#include "engine/scene/component.h"

class Text;

class LevelChontroller final : public Component {
public:
    /// The caption.
    Ref<Text> txtLevel;
    /// The number.
    Ref<Text> mesh;
    /// Shows the wave.
    bool endless = false;

    void UpdateText();

    void OnFirstFrame() override;
};

// The two live figures of a turn against the world boss: the damage dealt so far, and a wandering
// count of the pilots who are fighting it.
#pragma once

#include "engine/scene/component.h"

class Text;

/// The record's count of players, but never so few that the fight looks deserted.
int WorldBossCrowd();

class DameInTurn final : public Component {
public:
    Ref<Text> txtTotalDame;

    void OnFrame() override;
};

class UserActiveBossWorld final : public Component {
public:
    Ref<Text> txtUserActive;

    void OnFirstFrame() override;

private:
    void HandeleUserActive();

    float totalUserActive = 0;
};

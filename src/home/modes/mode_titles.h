// The labels that name a battle's difficulty or mission.
#pragma once

#include "engine/scene/component.h"

class Text;

class ModeCampaign final : public Component {
public:
    Ref<Text> txtMode;

    void OnFirstFrame() override;
};

/// For boss mode.
class ModeTxt final : public Component {
public:
    Ref<Text> txtMode;

    void UpdateText();

    void OnEnable() override { UpdateText(); }
};

// A crystal counter in the world that takes a fixed number of crystals when tapped. It grants
// nothing in return, so no scene that players see has one.
#pragma once

#include "engine/scene/component.h"

class SoundFollow;
class Text;

class ConvertCrystal final : public Component {
public:
    /// What one exchange costs.
    int index = 0;
    Ref<Text> txtCoutCrystal;
    Ref<SoundFollow> sound;

    void OnEnable() override { ShowBalance(); }
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerUp() override;

private:
    void Exchange();
    void ShowBalance();
};

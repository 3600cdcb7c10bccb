// The health bar of an enemy or a boss's part.
#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

class ZelProgressBar : public Component {
public:
    Ref<Image> imgFill;
    /// May be absent.
    Ref<Text> txtPercentage;

    float progress() const;
    /// Clamped to 0..1.
    void SetProgress(float value);
};

// The label that shows the ship's bullet level. Not every battle has one, so ask `Existing`.
#pragma once

#include "core/singletons/singleton.h"

class Text;

class PowerController final : public SingletonGame<PowerController> {
public:
    /// Brings the scene's label up to date, if it has one.
    static void Refresh();

    /// The caption.
    Ref<Text> txtPower;
    /// The level.
    Ref<Text> mesh;

    void UpdateText();

    void OnFirstFrame() override;
};

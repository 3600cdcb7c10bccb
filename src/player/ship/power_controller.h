// The label that shows the ship's bullet level. Not every battle has one, so ask `Existing`.
#pragma once

#include "core/singletons/singleton.h"

class Text;

class PowerController final : public SingletonGame<PowerController> {
public:
    Ref<Text> txtPower;
    Ref<Text> mesh;

    void UpdateText();
};

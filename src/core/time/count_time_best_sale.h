// The label that counts down the best-sale offer. It shows only during the offer's first day and
// switches its own object off at any other time.
#pragma once

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

class Text;

class CountTimeBestSale final : public Component {
public:
    Ref<Text> txtTimeBestSale;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    DateTime endTime;
};

// Ends a boss-mode or world-boss battle when its boss goes, and gives the world boss its voice.
#pragma once

#include "engine/scene/component.h"

class BossCampain final : public Component {
public:
    void OnFirstFrame() override { Start(Roar()); }
    void OnDisable() override;

private:
    Sequence Roar();
};

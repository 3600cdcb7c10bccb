// The explosion of a boss or an old-style enemy. A boss's goes off twice more, a second apart.
#pragma once

#include <string>

#include "engine/scene/component.h"

class VornSpaceship final : public Component {
public:
    std::string _ExplosionTemplate;
    bool boss = false;

    void Explosion();
    void CreateEff();
};

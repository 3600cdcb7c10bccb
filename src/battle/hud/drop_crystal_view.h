// The flourish that tells the player that a boss has dropped a crystal.
#pragma once

#include "core/singletons/singleton.h"

class Animator;

class DropCrystalView final : public Singleton<DropCrystalView> {
public:
    static constexpr std::string_view TRIGGER = "Run";

    Ref<Animator> anim;

    void Show();
};

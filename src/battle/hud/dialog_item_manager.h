// The older panel for choosing boosters. When it goes away without a battle having been started, it
// puts the chosen boosters back in stock.
#pragma once

#include <array>
#include <utility>

#include "engine/scene/component.h"

class ImageChange;
class SpriteRenderer;
struct BoosterKind;

class DialogItemManager : public Component {
public:
    /// Set by every screen that starts a battle, so that nothing is given back.
    static inline bool check = false;

    // Each icon has a text among its children and an `ImageChange` on its parent.
    Ref<SpriteRenderer> life;
    Ref<SpriteRenderer> powerUp;
    Ref<SpriteRenderer> superPower;
    Ref<SpriteRenderer> boom;
    Ref<SpriteRenderer> shied;
    /// The support ship, with a second `ImageChange` on its parent.
    Ref<ImageChange> spaceShip;

    bool checkShow = false;

    void UpdateValueItem();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::array<std::pair<Ref<SpriteRenderer>, const BoosterKind*>, 5> Icons() const;
    void ClearSupportShip();
};

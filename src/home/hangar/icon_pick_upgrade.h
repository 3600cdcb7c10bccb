// The hangar screen: which ship is selected, its skins and wings, and the effects of an upgrade.
#pragma once

#include "core/singletons/singleton.h"

class IconPickUpgrade final : public Singleton<IconPickUpgrade> {
public:
    /// The timer on a rented ship.
    Ref<SceneObject> uiRentGun;

    /// Whether a skin view is open.
    bool CheckSkinShow() const;
    /// For the back key: closes the open skin view, and answers whether there was one.
    bool CloseSkinView();
    /// Recomputes and shows the combat power.
    void UpdateCP();
    void ShowFxUnlock();
    Sequence WaitShowFxUnlock();
};

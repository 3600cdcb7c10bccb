// The popup that follows an accepted revive. The ship comes back only when the player resumes.
// `GAMESTATE::isPauseAds` is set from its showing until it has gone.
#pragma once

#include "core/popups/singleton_popup.h"

class Button;

class DialogPauseAds final : public ZembraAPI::SingletonPopup<DialogPauseAds> {
public:
    Ref<Button> btnResume;

    void Show();
    void ClickResume();

    void OnFirstFrame() override;
    void OnDestroy() override;
};

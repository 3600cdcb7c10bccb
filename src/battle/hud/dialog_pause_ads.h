// The popup that follows an accepted revive. The ship comes back only when the player resumes.
#pragma once

#include "core/popups/singleton_popup.h"

class DialogPauseAds final : public ZembraAPI::SingletonPopup<DialogPauseAds> {
public:
    void Show();
    void ClickResume();
};

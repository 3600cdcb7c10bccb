// The popup that blocks the screen while a server request is under way. While it is shown,
// `GAMESTATE::isWaitting` keeps the home screen from acting on the back key.
#pragma once

#include <string>

#include "core/popups/singleton_popup.h"

class UIWating final : public ZembraAPI::SingletonPopup<UIWating> {
public:
    void Show();
    void Hide() override;
    /// Hides, then reports the error in a `DialogConfirm` whose every answer runs `yes`.
    void Hide(std::string error, Action yes, std::string titile);

protected:
    void OnHideStarted() override;
};

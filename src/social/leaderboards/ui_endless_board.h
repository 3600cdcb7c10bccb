// The endless mode's top pilots, as a popup of the endless chooser.
#pragma once

#include "core/popups/singleton_popup.h"

class Button;

class UIEndlessBoard final : public ZembraAPI::SingletonPopup<UIEndlessBoard> {
public:
    Ref<Button> btnClose;

    static void Show();

    void OnFirstFrame() override;
};

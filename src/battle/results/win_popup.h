// A small popup that shows a winning score.
#pragma once

#include "core/popups/singleton_popup.h"

class Text;

class WinPopup final : public ZembraAPI::SingletonPopup<WinPopup> {
public:
    Ref<Text> yourScore;

    void Show(int score, bool overlay);
};

#include "battle/results/win_popup.h"

#include "engine/ui/text.h"

void WinPopup::Show(int score, bool overlay) {
    yourScore->SetText(std::to_string(score));
    BasePopup::Show({}, overlay);
}

/*
 * Writes the grouped score into its label, then opens the popup.
 */
#include "battle/results/win_popup.h"

#include "core/utilities/text_extensions.h"
#include "engine/ui/text.h"

void WinPopup::Show(int score, bool overlay) {
    yourScore->SetText(Grouped(score));
    BasePopup::Show({}, overlay);
}

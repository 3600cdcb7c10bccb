#include "drive/commands/popups/popup_samples.h"

PopupSamples BattlePopups() {
    return {};
}

#include "drive/commands/popups/popup_samples.h"

PopupSamples ShopPopups() {
    return {};
}

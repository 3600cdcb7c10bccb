/*
 * Plays the click, then hides the popup, whose callback waits for that hiding.
 */
#include "shop/offers/start_pack_controller.h"

#include "core/sound/sound_manager.h"

void StartPackController::ClickClose() {
    PlayClick();
    Hide();
}

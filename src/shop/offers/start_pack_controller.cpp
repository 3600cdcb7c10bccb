#include "shop/offers/start_pack_controller.h"

// PENDING
void StartPackController::Show() {}

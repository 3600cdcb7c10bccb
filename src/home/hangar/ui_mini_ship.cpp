#include "home/hangar/ui_mini_ship.h"

// PENDING
void UIMiniShip::SetInfo() {}

#include "player/mini_ships/mini_ship_controller.h"

// PENDING
float MiniShipController::CalculatorDroneTime() {
    return 0;
}

// PENDING
void MiniShipController::ShowWings() {}

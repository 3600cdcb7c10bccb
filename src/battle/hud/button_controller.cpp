#include "battle/hud/button_controller.h"

#include "engine/platform/device.h"

bool ButtonController::IsNetworkAvailable() {
    return Device::IsReachable();
}

#include "rewards/events/manager.h"

// PENDING
void Manager::Back() {}

// PENDING
void Manager::UpdateEventCoin(int) {}

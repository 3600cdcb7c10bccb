#include "home/screen/event_back_button.h"

// PENDING
void EventBackButton::HandlerClick() {}

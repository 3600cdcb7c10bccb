#include "shop/subscriptions/ui_subscription.h"

// PENDING
void UiSubscription::Show(Action) {}

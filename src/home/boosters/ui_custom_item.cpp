#include "home/boosters/ui_custom_item.h"

// PENDING
void UICustomItem::Show(bool) {}

// PENDING
void UICustomItem::WatchSuccess(int) {}

// PENDING
void UICustomItem::ClickClose() {}

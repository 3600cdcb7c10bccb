#include "home/boosters/ui_dialog_buy_item.h"

// PENDING
void UIDialogBuyItem::Show(int, int, Action, Action) {}

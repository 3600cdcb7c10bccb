#include "shop/offers/dialog_sale_item.h"

// PENDING
void DialogSaleItem::Show(int, bool, Action) {}

// PENDING
void DialogSaleItem::ShowRandom(Action, bool) {}

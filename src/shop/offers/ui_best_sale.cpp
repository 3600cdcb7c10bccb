#include "shop/offers/ui_best_sale.h"

// PENDING
void UIBestSale::Show(int, Action) {}

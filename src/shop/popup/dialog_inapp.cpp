#include "shop/popup/dialog_inapp.h"

// PENDING
void DialogInapp::Show(int, bool) {}

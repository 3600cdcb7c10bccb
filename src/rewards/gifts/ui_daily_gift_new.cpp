#include "rewards/gifts/ui_daily_gift_new.h"

// PENDING
void UIDailyGiftNew::Show(int, bool) {}

#include "social/leaderboards/ui_leadeboard_end_less.h"

void UiLeadeboardEndLess::Show() {}

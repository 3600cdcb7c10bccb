#include "battle/hud/dialog_pause_ads.h"

// PENDING
void DialogPauseAds::Show() {}

// PENDING
void DialogPauseAds::ClickResume() {}

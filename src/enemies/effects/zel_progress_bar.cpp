#include "enemies/effects/zel_progress_bar.h"

// PENDING
float ZelProgressBar::progress() const {
    return 0;
}

// PENDING
void ZelProgressBar::SetProgress(float) {}

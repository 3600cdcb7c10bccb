/*
 * The image's fill amount is the only store of the progress, so reading it back gives the clamped
 * value.
 */
#include "enemies/effects/zel_progress_bar.h"

#include <fmt/format.h>

#include "engine/math/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

float ZelProgressBar::progress() const {
    return imgFill->fillAmount;
}

void ZelProgressBar::SetProgress(float value) {
    imgFill->fillAmount = Clamp01(value);
    if (txtPercentage) {
        // Rounded up, so a sliver of 0.001 still reads 1% and only an empty bar reads 0%.
        txtPercentage->SetText(fmt::format("{}%", CeilToInt(imgFill->fillAmount * 100)));
    }
}

/*
 * Keeps the battle's total and shows it grouped; either label may be absent.
 */
#include "battle/hud/score.h"

#include "core/localization/tr.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/numbers.h"
#include "engine/ui/text.h"

void Score::OnFirstFrame() {
    score = 0;
    if (txtScore) {
        txtScore->SetText(Tr("title_score") + ":");
    }
    UpdateScore();
}

void Score::AddPoint(int point) {
    // Stops at the limit of the integer instead of overflowing.
    score = SaturatingAdd(score, point);
    UpdateScore();
}

void Score::UpdateScore() {
    if (mesh) {
        mesh->SetText(Grouped(score));
    }
}

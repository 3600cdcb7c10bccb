/*
 * Runs the total's label from a starting sum up to twice that sum over one and a half seconds.
 * AutoRunDouble and RunDouble differ just in the start; X2Gold arms the count and OnFrame carries
 * it on. No gold is paid here.
 */
#include "battle/results/gold_double_view.h"

#include "battle/flow/game_manager.h"
#include "core/profile/purchases.h"
#include "core/utilities/text_extensions.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace {

constexpr float COUNT_SECONDS = 1.5f;

}  // namespace

void GoldDoubleView::OnEnable() {
    if (isEndless) {
        const int gold = GameManager::goldMake;
        // With the purchase, the battle's gold already includes the doubling, so half of it is the
        // figure to start from.
        txtGold->SetText(Grouped(Purchases::DOUBLE_BATTLE_GOLD.Get() ? gold / 2 : gold));
    }
}

void GoldDoubleView::AutoRunDouble() {
    X2Gold(GameManager::goldMake / 2);
}

void GoldDoubleView::RunDouble() {
    X2Gold(GameManager::goldMake);
}

// Starts again from zero seconds, even if a count is under way.
void GoldDoubleView::X2Gold(int from) {
    goldTmp = from;
    sec = 0;
    run = true;
    if (effX2Gold) {
        effX2Gold->SetActive(true);
    }
}

void GoldDoubleView::OnFrame() {
    if (!run) {
        return;
    }
    sec += Time::Delta();
    run = sec < COUNT_SECONDS;
    // From 500, half the time adds 250 and shows 750. The last frame ignores the clock and adds
    // the whole 500, so a long frame cannot overshoot; the sum is 64 bits wide so that doubling
    // cannot overflow.
    const auto gained = static_cast<int>(static_cast<float>(goldTmp) * sec / COUNT_SECONDS);
    txtGold->SetText(Grouped(std::int64_t{goldTmp} + (run ? gained : goldTmp)));
}

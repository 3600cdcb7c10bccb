/*
 * Slides a boss's title in over a banner and takes both away after 4 seconds. The label's resting
 * place is saved on creation, and `EndShow` puts it back there so that the next announcement
 * starts from the side again.
 */
#include "battle/hud/name_boss_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/scenes/game_context.h"
#include "enemies/bosses/boss_loader.h"
#include "engine/ui/text.h"

namespace {

constexpr float SLIDE_SECONDS = 2;

std::string TitleOf(int boss, int tier) {
    if (GameContext::Instance().isTutorial) {
        return "Soklo Guardian";
    }
    // Any tier other than 1 or 2 reads "III". Below, a boss number under 1 is titled as boss 1.
    const std::string_view numeral = tier == 1 ? "I" : tier == 2 ? "II" : "III";
    return fmt::format("{} - {}", BossTitle(fmt::format("boss{:02}", std::max(boss, 1))), numeral);
}

}  // namespace

void NameBossView::OnCreate() {
    if (nameBoss) {
        savePos = nameBoss->Object().LocalPosition();
    }
}

void NameBossView::Show(int index, int type) {
    if (ItemManager::isSpecialMode) {
        return;
    }
    // Remembered even when there is no label to show. In a special mode neither value changes.
    typeBossNow = type;
    levelBossNow = index;
    if (!nameBoss) {
        return;
    }
    banner->SetActive(true);
    nameBoss->SetText(TitleOf(index, type));
    slide = Tween::LocalMoveX(nameBoss->Object(), 0, SLIDE_SECONDS).SetEase(Ease::OutExpo);
    Schedule("EndShow", SHOW_SECONDS, [this] { EndShow(); });
}

void NameBossView::EndShow() {
    // A slide still running would move the label off its saved place again.
    slide.Kill();
    banner->SetActive(false);
    nameBoss->Object().SetLocalPosition(savePos);
}

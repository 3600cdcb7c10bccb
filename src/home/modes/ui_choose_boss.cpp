/*
 * Connects the difficulty buttons to the boss pager and fills in the drop chances once, on the
 * first frame. The pager calls back into `MarkNext` whenever it redraws its stars, so the
 * highlighted button follows the boss on show.
 */
#include "home/modes/ui_choose_boss.h"

#include <algorithm>

#include "core/localization/tr.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/modes/only_boss_type_manager.h"
#include "kit/buttons.h"
#include "kit/theme.h"

void UIChooseBoss::OnFirstFrame() {
    btnEasy->onClick.Add(*onlyBoss, &OnlyBossTypeManager::HandleEventManagerOnClickEasy);
    btnMedium->onClick.Add(*onlyBoss, &OnlyBossTypeManager::HandleEventManagerOnClickMedium);
    btnHard->onClick.Add(*onlyBoss, &OnlyBossTypeManager::HandleEventManagerOnClickHard);
    btnHelpBoss->onClick.Add(*this, &UIChooseBoss::ClickShowHelp);

    const bool subscribed = Subscriptions::CRYSTAL.active.Get();
    for (const auto& [text, percent] : {std::pair{txtEasyPercentDrop, 20},
                                        {txtMediumPercentDrop, 30},
                                        {txtHardPercentDrop, 40}}) {
        // Subscribers get half as much again: 20, 30 and 40 become 30, 45 and 60. Multiplying
        // first matters, as 3 / 2 alone is 1 in integers.
        text->SetText(Tr("msg_drop", subscribed ? percent * 3 / 2 : percent));
        if (subscribed) {
            text->color = Theme::GOOD;
        }
    }
}

void UIChooseBoss::MarkNext(int won) {
    const Ref<Button> buttons[] = {btnEasy, btnMedium, btnHard};
    // No victories light easy, one lights medium and two light hard. Three would point past the
    // last button, so hard stays lit.
    const int next = std::clamp(won, 0, static_cast<int>(std::size(buttons)) - 1);
    for (int difficulty = 0; difficulty < std::ssize(buttons); ++difficulty) {
        Kit::SetTone(*buttons[difficulty], difficulty == next ? Tone::Amber : Tone::Blue);
    }
}

void UIChooseBoss::ClickShowHelp() {
    UIHelpBoss::Instance().Show();
}

void UIHelpBoss::ClickClose() {
    PlayClick();
    Hide();
}

#include "home/modes/ui_choose_boss.h"

#include "core/localization/tr.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/modes/only_boss_type_manager.h"

void UIChooseBoss::OnFirstFrame() {
    btnEasy->onClick.Add(*onlyBoss, &OnlyBossTypeManager::HandleEventManagerOnClickEasy);
    btnMedium->onClick.Add(*onlyBoss, &OnlyBossTypeManager::HandleEventManagerOnClickMedium);
    btnHard->onClick.Add(*onlyBoss, &OnlyBossTypeManager::HandleEventManagerOnClickHard);
    btnHelpBoss->onClick.Add(*this, &UIChooseBoss::ClickShowHelp);

    const bool subscribed = Subscriptions::CRYSTAL.active.Get();
    for (const auto& [text, percent] : {std::pair{txtEasyPercentDrop, 20},
                                        {txtMediumPercentDrop, 30},
                                        {txtHardPercentDrop, 40}}) {
        text->SetText(Tr("msg_drop", subscribed ? percent * 3 / 2 : percent));
        if (subscribed) {
            text->color = Color::RED;
        }
    }
}

void UIChooseBoss::ClickShowHelp() {
    UIHelpBoss::Instance().Show();
}

void UIHelpBoss::ClickClose() {
    PlayClick();
    Hide();
}

/*
 * Works out the stars that a difficulty costs, and turns the player away with a message when a
 * condition fails.
 */
#include "home/map/campaign_gates.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "home/map/level_item.h"

int CampaignGates::StarsNeeded(int level, int difficulty) {
    // Integer division makes steps: level 13 needs (13 / 6 + 0) * 10 + 10 = 30 at difficulty 1,
    // and (13 / 4 + 1) * 10 + 10 = 50 at difficulty 2.
    return difficulty == 0 ? 0 : (level / (8 - 2 * difficulty) + difficulty / 2) * 10 + 10;
}

bool CampaignGates::Admit(int level, int difficulty, int totalStars) {
    if (LevelItem::StarsOf(level) < difficulty) {
        DialogConfirm::Instance().Show(
            Tr(difficulty == HARDEST ? "msg_pass_hard_mode_first" : "msg_pass_medium"));
        return false;
    }
    if (totalStars < StarsNeeded(level, difficulty)) {
        DialogConfirm::Instance().Show(Tr("msg_not_enough_star"));
        return false;
    }
    return true;
}

/*
 * Runs the clock in two ways. Outside a match `OnFrame` gathers frame time and `TimeUp` counts one
 * second at a time; in a match `OnFrame` does nothing and `UpdatePvPRemainTime` overwrites the
 * count with what it is sent. So `timebonus` is time played in the one case and time left in the
 * other.
 */
#include "battle/hud/time_controller.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/log.h"
#include "engine/platform/parse_number.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "kit/theme.h"

void TimeController::OnFirstFrame() {
    for (const Ref<Text>& label : {txtTime, mesh}) {
        if (label && ItemManager::isSpecialMode) {
            label->color = Theme::SPECIAL_MISSION;
        }
    }
    if (txtTime) {
        txtTime->SetText(Tr(LocalizationKey::msg_time) + ":");
    }
}

void TimeController::OnFrame() {
    const Ref<GameManager> battle = GameManager::Instance();
    // The count stands still in any state but Playing.
    if (!battle || battle->GetGameMode() == GamePlayMode::PVP ||
        GameManager::state != GameManager::State::Playing) {
        return;
    }
    sec += Time::Delta();
    if (sec >= 1) {
        sec = 0;
        TimeUp();
    }
}

void TimeController::TimeUp() {
    ++timebonus;
    if (mesh) {
        mesh->SetText(ToMinutesSeconds(timebonus));
    }
}

void TimeController::UpdatePvPRemainTime(std::string_view remainTime) {
    // Text that is not a number changes nothing, and the last time stays on show.
    const std::optional<int> seconds = ParseNumber<int>(remainTime);
    if (!seconds) {
        Log::Error("The time left in the match, '{}', is not a number", remainTime);
        return;
    }
    timebonus = *seconds;
    // After 180 and then 179 this stays at 180 while `timebonus` falls to 179.
    matchTime = std::max(matchTime, timebonus);
    if (mesh) {
        mesh->SetText(remainTime);
    }
}

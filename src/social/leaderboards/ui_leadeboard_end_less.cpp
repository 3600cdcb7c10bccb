/*
 * Fills the damage board and the endless rows from lists held in GAMESTATE. The popup switches
 * rows on, while a row's own OnFirstFrame writes its texts, using its 1-based rank to find its
 * entry.
 */
#include "social/leaderboards/ui_leadeboard_end_less.h"

#include <fmt/format.h>

#include "battle/world_boss/world_boss_config.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/flags/flag_manager.h"
#include "social/players/user.h"

void UiLeadeboardEndLess::Show() {
    Instance().BasePopup::Show();
}

void UiLeadeboardEndLess::OnFirstFrame() {
    btnClose->onClick.Add(*this, [this] {
        PlayClick();
        Hide();
    });
    // Taking the smaller count keeps the index inside both lists: 4 users light rows 0 to 3, and
    // 25 users with 10 rows light 10.
    const std::size_t shown = std::min(GAMESTATE::usLB.size(), rows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        rows[i]->SetActive(true);
    }
}

void UserLeadboardBossWolrd::OnFirstFrame() {
    // std::ssize is signed, so an empty list gives 0 and turns every rank away.
    if (rank < 1 || rank > std::ssize(GAMESTATE::usLB)) {
        return;
    }
    const WorldBossUser& user = GAMESTATE::usLB[rank - 1];
    txtName->SetText(user.name);
    // The whole total: damage past two billion is not shown as a negative number.
    txtDamage->SetText(Grouped(std::max<std::int64_t>(user.totalDamage, 0)));
}

void Endless::OnFirstFrame() {
    constexpr int SECONDS_PER_DAY = 24 * 60 * 60;
    if (rank < 1 || rank > std::ssize(GAMESTATE::ENDLESS)) {
        return;
    }
    const UserEndless& user = GAMESTATE::ENDLESS[rank - 1];
    txtName->SetText(user.name);
    txtWave->SetText(fmt::to_string(user.hightWave));
    // Negative times become 0 and whole days drop out: 90061 seconds leaves 3661, shown as
    // 1:01:01.
    const int seconds = std::max(user.Second, 0) % SECONDS_PER_DAY;
    txtTime->SetText(
        fmt::format("{0}:{1:02}:{2:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    const Sprite country = FlagManager::Instance().GetCountryFlag(user.idCountry);
    flag->Object().SetActive(static_cast<bool>(country));
    flag->sprite = country;
}

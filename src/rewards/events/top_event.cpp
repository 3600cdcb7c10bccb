/*
 * Fills one leaderboard row whenever it is enabled, either from the event entry that `top` selects
 * or, for `OWN_ROW`, from the player's own name and saved progress in the current event.
 */
#include "rewards/events/top_event.h"

#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/state/game_state.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/pictures/picture_path.h"

void TopEvent::OnEnable() {
    constexpr int UNRANKED = 1000;
    if (top != OWN_ROW) {
        Show(GAMESTATE::EV.at(top));
        return;
    }
    const std::string& event = GAMESTATE::nameEvent;
    // The own row has no entry to copy, so one is made up here. Its rank of 1000 is not printed by
    // Show.
    Show({UNRANKED, GAMESTATE::name.empty() ? Tr("title_player") : GAMESTATE::name,
          GAMESTATE::user_id, EventProgress::LEVEL[event].Get(),
          EventProgress::COINS[event].Get()});
    // Without such a sprite, Avatar keeps the picture it already has.
    if (Sprite::Exists(GAMESTATE::avatar)) {
        Avatar->sprite = GAMESTATE::avatar;
    }
}

void TopEvent::Show(const EventGame& Infor) {
    Name->SetText(Infor.b);
    Level->SetText(fmt::to_string(Infor.d));
    Acoin->SetText(fmt::to_string(Infor.e));
}

std::string TopEvent::Getpicture(std::string_view id, std::optional<int> width,
                                 std::optional<int> height, std::string_view type, bool onlyURL) {
    return PicturePath::Getpicture(id, width, height,
                                   type.empty() ? std::nullopt : std::optional(type), onlyURL);
}

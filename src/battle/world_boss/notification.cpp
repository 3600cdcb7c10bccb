/*
 * Decides what the lobby tells this player about the lucky player in `GAMESTATE::bossWorld`.
 * CheckIsUserLucky runs on the first frame, parses the record, puts itself on a timer and compares
 * the id with the one stored last time, which leads to the banner, the reward panel or nothing.
 * Without a readable record it schedules no further check.
 */
#include "battle/world_boss/notification.h"

#include <optional>

#include "battle/world_boss/world_boss_config.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/stored.h"
#include "core/state/game_state.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"
#include "social/players/user.h"

namespace {

constexpr StoredText LAST_LUCKY_ID{"IdUserLucky"};
constexpr float BANNER_SECONDS = 30;
constexpr float RECHECK_SECONDS = 180;

std::optional<UserLucky> ReadLuckyUser(const std::string& message) {
    if (message.empty()) {
        return std::nullopt;
    }
    try {
        const Json record = Json::parse(message);
        // Missing keys take these defaults, so `{}` gives empty strings and 0, while text that is
        // not JSON throws and gives no record.
        return UserLucky{record.value("id", ""), record.value("name", ""),
                         record.value("idLukyReward", 0)};
    } catch (const Json::exception& error) {
        Log::Warn("The lucky player's record is malformed: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void notification::CheckIsUserLucky() {
    Log::Info("{}", GAMESTATE::bossWorld.luckyUser);
    CloseNoti();
    const std::optional<UserLucky> lucky = ReadLuckyUser(GAMESTATE::bossWorld.luckyUser);
    if (!lucky) {
        return;
    }
    Schedule("CheckIsUserLucky", RECHECK_SECONDS, [this] { CheckIsUserLucky(); });
    if (lucky->id == LAST_LUCKY_ID.Get()) {
        return;
    }
    // Stored before the reward is given, so the check 180 seconds later finds the same id and
    // returns without adding a second piece.
    LAST_LUCKY_ID.Set(lucky->id);
    if (lucky->id == GAMESTATE::user_id) {
        MyReward->SetActive(true);
        ItemManager::AddPiece(1);
        return;
    }
    txtNotification->SetText(Tr("title_bossworld2", lucky->name));
    Notification->SetActive(true);
    Schedule("CloseNoti", BANNER_SECONDS, [this] { CloseNoti(); });
}

void notification::Ok() {
    MyReward->SetActive(false);
}

void notification::CloseNoti() {
    Notification->SetActive(false);
}

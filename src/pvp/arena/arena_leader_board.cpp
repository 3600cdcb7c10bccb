/*
 * Fills a run's record from four strings, leaving its hearts and wins at zero, and gives the board
 * a row that ignores its data.
 */
#include "pvp/arena/arena_leader_board.h"

#include <utility>

ArenaTopPlayerData::ArenaTopPlayerData(std::string id, std::string nickname, std::string userId,
                                       std::string countryCode)
    : id(std::move(id)),
      userId(std::move(userId)),
      nickname(std::move(nickname)),
      countryCode(std::move(countryCode)) {}

void ArenaTopPlayerItem::SetData(const UserBase& /*data*/, const RewardInfo& /*rewardInfos*/,
                                 int /*_rank*/) {}

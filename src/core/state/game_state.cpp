/*
 * Holds the shared static records and, on the first frame, fills in what stored values decide: the
 * player's identity, the world-boss turns and the lucky-ship factor. The remaining functions
 * choose a clan avatar, order tied leaderboard records and pick friends by level, and they work on
 * whatever the lists hold at the time of the call.
 */
#include "core/state/game_state.h"

#include <algorithm>
#include <iterator>

#include "battle/world_boss/world_boss_config.h"
#include "community/clans/clan_info.h"
#include "core/dialogs/message.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/profile/standing.h"
#include "engine/platform/config.h"
#include "engine/platform/log.h"
#include "rewards/awards/award.h"
#include "rewards/events/event_info.h"
#include "shop/offers/data_best_sale.h"
#include "social/players/user.h"

// These are defined here, not inline in the header, because the header only declares their types
// and a definition needs the complete ones.
User GAMESTATE::Us;
std::vector<User> GAMESTATE::friends;
std::vector<User> GAMESTATE::UScontry;
std::vector<User> GAMESTATE::USfr;
std::vector<User> GAMESTATE::USall;
std::vector<UserEndless> GAMESTATE::ENDLESS;
Award GAMESTATE::award;
Message GAMESTATE::Mes;
std::optional<DataBestSale> GAMESTATE::dataBestSale;
EventInfo GAMESTATE::eventInfo;
std::vector<EventGame> GAMESTATE::EV;
AwardEvent GAMESTATE::awardevent;
WorldBossConfig GAMESTATE::bossWorld;
std::vector<WorldBossUser> GAMESTATE::usLB;
Clan::ClanInfo GAMESTATE::clanInfo;
Clan::MemberInfo GAMESTATE::memberInfo;

namespace {

// Indexed by card level: level 0 gives 1 and level 3 gives 1.15. A higher `MAX_LEVEL` needs a
// value added here, since array places without one are filled with 0.
constexpr std::array<float, Cards::MAX_LEVEL + 1> LUCKY_SHIP_FACTORS{1, 1.05f, 1.1f, 1.15f, 1.2f};

}  // namespace

void GAMESTATE::OnFirstFrame() {
    Object().KeepAcrossScenes();
    videoClan = Config::GetString("links.clanVideo");
    // The id and the name that the name popup gave the player, for the clan server.
    user_id = Identity::ID.Get();
    if (Identity::NAME.Exists()) {
        name = Identity::NAME.Get();
    }

    const int vip = VipStatus::LEVEL.Get();
    const auto allowance = WorldBossProgress::AllowanceFor(vip);
    // A player with no stored count starts with the full allowance, which also makes
    // `isMaxTurnInBossWorld` true below.
    const int turns = WorldBossProgress::TURNS.GetOr(allowance.maxTurns);
    timeWaitForOneTurn = allowance.minutesPerTurn;
    isMaxTurnInBossWorld = turns >= allowance.maxTurns;
    if (vip >= WorldBossProgress::VIP_FOR_MORE_TURNS) {
        Log::Info("{:=<36}{}", "", turns);
    }

    const int luck = Cards::LUCKY_SHIP.Get();
    // The range is tested before the array is read; a stored level outside it counts as no bonus.
    percentLuckyShip = luck >= 0 && luck <= Cards::MAX_LEVEL ? LUCKY_SHIP_FACTORS[luck] : 1;
}

std::string GAMESTATE::GetAvatarClan(int index, int type) const {
    const std::vector<std::string>& avatars = type == 0 ? avatarClan : avatarVipClan;
    // Must come before the fallback below, because `front()` on an empty list is undefined.
    if (avatars.empty()) {
        return {};
    }
    return index >= 0 && index < std::ssize(avatars) ? avatars[index] : avatars.front();
}

void GAMESTATE::HandhleTopUser(std::vector<User>& leaderboard) {
    for (auto upper = leaderboard.begin(); upper != leaderboard.end(); ++upper) {
        for (auto lower = std::next(upper); lower != leaderboard.end(); ++lower) {
            // Only ties in `a` are swapped, so other records keep their places. With (a 5, time
            // 10), (a 7, time 1), (a 5, time 30), the first and third change places and the second
            // stays.
            if (upper->a == lower->a && upper->timeSpan < lower->timeSpan) {
                std::iter_swap(upper, lower);
            }
        }
    }
}

std::optional<std::vector<User>> GAMESTATE::GetFriendByLevel(int level) {
    std::vector<User> found;
    std::ranges::copy_if(friends, std::back_inserter(found),
                         [&](const User& user) { return user.c == level; });
    if (found.empty()) {
        return std::nullopt;
    }
    return found;
}

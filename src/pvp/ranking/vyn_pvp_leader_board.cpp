/*
 * Keeps the match boards in memory, one global and one for each badge from Bronze to Diamond, and
 * converts players to and from JSON records. BoardOf picks the board that the getters and savers
 * work on, so the choice is made in one place. ParseRankUser reads its fields through TextOf and
 * NumberOf, which turn a missing field into empty text and an unreadable number into 0. The
 * functions that would read or send boards have empty bodies, so the cache changes only through
 * the save calls or the reference that GetLeaderboardRankUser hands out.
 */
#include "pvp/ranking/vyn_pvp_leader_board.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "core/utilities/text_extensions.h"
#include "pvp/pvp_keys.h"

namespace {

constexpr int ID_LENGTH = 10;
/// What an early version stored for every player.
constexpr std::string_view PLACEHOLDER_ID = "làlndfoasheose";

}  // namespace

// The incoming value of id is never read. A new id is stored before returning, so that the next
// call reads the same one back.
void VynPvPLeaderBoard::GetOrRandomUserId(std::string& id) {
    id = PvPKeys::LOCAL_ID.Get();
    if (id.empty() || id == PLACEHOLDER_ID) {
        id = StringUtils::UniqueString(ID_LENGTH);
        PvPKeys::LOCAL_ID.Set(id);
    }
}

namespace {

// Indexed by the numeric value of a PvPBadge, so the order must follow that enum; a value outside
// 0 to 5 would read past the array.
constexpr std::array<std::string_view, 6> BADGE_NAMES{"None", "Bronze",   "Silver",
                                                      "Gold", "Platinum", "Diamond"};

/// A value by its text: strings as they are, numbers as they print.
std::string TextOf(const nlohmann::json& record, std::string_view key) {
    const auto found = record.find(key);
    if (found == record.end() || found->is_null()) {
        return {};
    }
    // Calling dump on a string would wrap it in quotes, and NumberOf could then not read a number
    // that was stored as text.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

int NumberOf(const nlohmann::json& record, std::string_view key) {
    const std::string text = TextOf(record, key);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be an integer that fits an int: 250 gives 250, while 12.5, 7x, an empty
    // text or an overflow gives 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void VynPvPLeaderBoard::ReadPvPLeaderboard(const PvPRankUser&, bool, bool,
                                           const OnReceivedLeaderBoardUserEvent&) {}
void VynPvPLeaderBoard::ReadOwnerInfo(const PvPRankUser&, bool, const OnReceivedUserInfoEvent&) {}
void VynPvPLeaderBoard::AddOrUpdatePvPLeaderBoard(const PvPRankUser&, bool,
                                                  const OnReceivedLeaderBoardUserEvent&) {}

PvPRankUser VynPvPLeaderBoard::ParseRankUser(const nlohmann::json& record) {
    PvPRankUser user;
    if (!record.is_object()) {
        return user;
    }
    user.id = TextOf(record, KEY_ID);
    user.nickname = TextOf(record, KEY_NICKNAME);
    user.userId = TextOf(record, KEY_USERID);
    user.badge = PvPBadgeInfo::ToPvPBadgeEnum(TextOf(record, KEY_BADGE));
    user.stars = NumberOf(record, KEY_STARS);
    user.pvpPoint = NumberOf(record, KEY_PVP_POINT);
    user.rank = NumberOf(record, KEY_RANK);
    return user;
}

std::vector<PvPRankUser> VynPvPLeaderBoard::ParsePvPRankUserList(const nlohmann::json& records) {
    std::vector<PvPRankUser> users;
    if (!records.is_object()) {
        return users;
    }
    // A value that is not an object still adds a user with default fields, so the list is as long
    // as the dictionary.
    for (const auto& [key, record] : records.items()) {
        users.push_back(ParseRankUser(record));
    }
    return users;
}

nlohmann::json VynPvPLeaderBoard::ToDictionaryPvPRankUser(const PvPRankUser& user) {
    return {{KEY_ID, user.id},         {KEY_NICKNAME, user.nickname},
            {KEY_USERID, user.userId}, {KEY_BADGE, BADGE_NAMES[static_cast<int>(user.badge)]},
            {KEY_STARS, user.stars},   {KEY_PVP_POINT, user.pvpPoint},
            {KEY_RANK, user.rank}};
}

// Null means that the badge has no board of its own, and each caller must handle that case.
VynPvPLeaderBoard::Board* VynPvPLeaderBoard::BoardOf(bool globalTable, PvPBadge badge) {
    if (globalTable) {
        return &mPvPGlobalRankUsers;
    }
    switch (badge) {
        case PvPBadge::Bronze:
            return &mPvPCopperRankUsers;
        case PvPBadge::Silver:
            return &mPvPSilverRankUsers;
        case PvPBadge::Gold:
            return &mPvPGoldRankUsers;
        case PvPBadge::Platinum:
            return &mPvPPlatiumRankUsers;
        case PvPBadge::Diamond:
            return &mPvPDiamondRankUsers;
        default:
            return nullptr;
    }
}

std::vector<PvPRankUser>& VynPvPLeaderBoard::GetLeaderboardRankUser(bool globalTable,
                                                                    PvPBadge badge) {
    Board* board = BoardOf(globalTable, badge);
    // A reference has to point at something, so a badge without a board gets the Bronze list, and
    // changes made through it land there.
    return (board ? board : &mPvPCopperRankUsers)->users;
}

void VynPvPLeaderBoard::SaveLocalLeaderboardUsers(bool globalTable, PvPBadge badge,
                                                  std::vector<PvPRankUser> userLists) {
    if (Board* board = BoardOf(globalTable, badge)) {
        board->users = std::move(userLists);
    }
}

void VynPvPLeaderBoard::GetMinTopPvPPoint(bool globalTable, PvPBadge badge,
                                          int& currentMinTopPvpPoint) const {
    // Without a board the caller's variable keeps its value, so it needs one beforehand. The cast
    // only reuses the non-const lookup; nothing is changed through it.
    if (const Board* board = const_cast<VynPvPLeaderBoard*>(this)->BoardOf(globalTable, badge)) {
        currentMinTopPvpPoint = board->minTopPvpPoint;
    }
}

void VynPvPLeaderBoard::SaveLocalLeaderboardMinScore(bool globalTable, PvPBadge badge,
                                                     int minPoint) {
    if (Board* board = BoardOf(globalTable, badge)) {
        board->minTopPvpPoint = minPoint;
    }
}

std::string VynPvPLeaderBoard::LeaderBoardPrefKey(PvPBadge badge, bool global) {
    return global ? "lastSendGlobal"
                  : "lastSend" + std::string(BADGE_NAMES[static_cast<int>(badge)]);
}

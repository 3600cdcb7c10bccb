#include "pvp/ranking/vyn_pvp_leader_board.h"

#include "core/utilities/text_extensions.h"
#include "pvp/pvp_keys.h"

namespace {

constexpr int ID_LENGTH = 10;
/// What an early version stored for every player.
constexpr std::string_view PLACEHOLDER_ID = "làlndfoasheose";

}  // namespace

void VynPvPLeaderBoard::GetOrRandomUserId(std::string& id) {
    id = PvPKeys::LOCAL_ID.Get();
    if (id.empty() || id == PLACEHOLDER_ID) {
        id = StringUtils::RandomString(ID_LENGTH);
        PvPKeys::LOCAL_ID.Set(id);
    }
}

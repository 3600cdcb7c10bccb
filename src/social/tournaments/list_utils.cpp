/*
 * Orders player lists on copies, so the caller's list is untouched, and uses stable sorts, so ties
 * keep their order. SortAndCutTopUser builds on this: it parses a JSON object into records, ranks
 * them by wave and writes the best back over the same object.
 */
#include <algorithm>

#include "engine/platform/json.h"
#include "social/tournaments/tour_config.h"

namespace {

template <class Record, class Key>
std::vector<Record> ByKeyDescending(const std::vector<Record>& records, Key key) {
    std::vector<Record> ordered = records;
    std::ranges::stable_sort(ordered,
                             [key](const Record& a, const Record& b) { return key(a) > key(b); });
    return ordered;
}

}  // namespace

std::vector<PlayerInfo> ListUtils::SortTopUser(const std::vector<PlayerInfo>& players) {
    std::vector<PlayerInfo> ordered = players;
    std::ranges::stable_sort(
        ordered, [](const PlayerInfo& a, const PlayerInfo& b) { return a.CompareTo(&b) < 0; });
    return ordered;
}

std::vector<TopPlayerInfo> ListUtils::SortTopAllUser(const std::vector<TopPlayerInfo>& players) {
    return ByKeyDescending(players, [](const TopPlayerInfo& player) { return player.score; });
}

std::vector<PlayerInfo> ListUtils::SortTopCurrentUser(const std::vector<PlayerInfo>& players) {
    return ByKeyDescending(players, [](const PlayerInfo& player) { return player.wave; });
}

void ListUtils::SortAndCutTopUser(Json& players) {
    const std::vector<PlayerInfo> ordered =
        SortTopCurrentUser(TournamentDetail::ParsePlayerInfoList(players));
    // Emptied after the parse, because the records are read from this same object.
    players = Json::object();
    const std::size_t kept = std::min<std::size_t>(TourConst::MAX_TOUR_TOP_USER, ordered.size());
    for (std::size_t index = 0; index < kept; ++index) {
        // Entries are keyed by id, so of two kept records with one id the later, lower-ranked one
        // remains.
        players[ordered[index].id] = ordered[index].ToDictionary();
    }
}

/*
 * Turns chat messages, friend lists and challenges into compact JSON and back. Writing fills an
 * ordered object member by member; reading goes through ParseObject and then the small member
 * readers, which give a default for a missing member and nothing for a malformed one. A record is
 * taken whole or refused: one bad member makes a message or challenge nullopt and a friend list
 * empty. Challenges must also carry an offered stake and a well-formed room code.
 */
#include "community/chat/message_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

#include "community/chat/pwm_data.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/utf8.h"

namespace {

using Json = nlohmann::ordered_json;

// Indexed by MessageCmd, so the order must follow the enum: ToMessage writes entry 1 for
// UnFriends, and Parse casts the position it finds back to the enum.
constexpr std::array<std::string_view, 6> COMMAND_NAMES = {
    "FriendRequest", "UnFriends", "RaisePWM", "JointPWM", "CancelPWM", "Chat",
};
// Indexed by BetType in the same way, so its entries must stay in step with that enum's values.
constexpr std::array<std::string_view, 2> BET_TYPE_NAMES = {"Gold", "Crystal"};

struct Stake {
    int bet;
    BetType betType;
};
// PWMData::Parse refuses a stake that is not listed here, so a new button in the bet chooser needs
// its entry in this table too.
constexpr std::array<Stake, 5> OFFERED_STAKES = {{
    {1000, BetType::Gold},
    {3000, BetType::Gold},
    {10000, BetType::Gold},
    {20000, BetType::Gold},
    {4, BetType::Crystal},
}};

// The counterpart of TextMember, which reads null back as an empty text, so an empty member
// survives the round trip.
Json TextOrNull(const std::string& text) {
    return text.empty() ? Json(nullptr) : Json(text);
}

// Exceptions are switched off for the parse, so broken text comes back as a discarded value
// instead of throwing. Valid JSON that is an array or a bare number is refused too, since the
// readers below look members up by name.
std::optional<Json> ParseObject(std::string_view text) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    return json;
}

/// A missing or null member reads as empty; any other kind than a text spoils the record.
std::optional<std::string> TextMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) {
        return std::string();
    }
    if (!found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

// A missing member reads as 0, but null is refused here, unlike in TextMember.
std::optional<int> IntMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return 0;
    }
    // The kind is tested first because get would throw on a text. Comparing the wide and the
    // narrow reading then catches overflow: 3000000000 does not fit an int, the two differ, and
    // the member is refused. A number written as 3.0 counts as a float and is refused as well.
    if (!found->is_number_integer() || found->get<std::int64_t>() != found->get<int>()) {
        return std::nullopt;
    }
    return found->get<int>();
}

// Gives the position of the member's text in the table, for the caller to cast to its enum. A
// missing member gives 0, the first name, so the object {} parses as a FriendRequest with empty
// content; an unknown name or null gives nothing.
template <std::size_t N>
std::optional<int> NameMember(const Json& object, const char* name,
                              const std::array<std::string_view, N>& names) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return 0;
    }
    if (!found->is_string()) {
        return std::nullopt;
    }
    const auto* match = std::ranges::find(names, found->get<std::string>());
    if (match == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(match - names.begin());
}

}  // namespace

// The ordered JSON type keeps members in the order they are assigned, so these lines fix the
// layout of the text; moving one changes what is sent.
std::string MessageData::ToMessage() const {
    Json json;
    json["cmd"] = COMMAND_NAMES[static_cast<std::size_t>(cmd)];
    json["content"] = TextOrNull(content);
    json["fbId"] = TextOrNull(fbId);
    return json.dump();
}

std::optional<MessageData> MessageData::Parse(std::string_view text) {
    const std::optional<Json> json = ParseObject(text);
    if (!json) {
        return std::nullopt;
    }
    const std::optional<int> command = NameMember(*json, "cmd", COMMAND_NAMES);
    std::optional<std::string> content = TextMember(*json, "content");
    std::optional<std::string> fbId = TextMember(*json, "fbId");
    if (!command || !content || !fbId) {
        return std::nullopt;
    }
    // Only the three members of the text are filled in. The time is no part of it, so sentAt stays
    // 0 until the caller sets it.
    MessageData message(static_cast<MessageCmd>(*command), std::move(*content));
    message.fbId = std::move(*fbId);
    return message;
}

std::string CutForPublicChannel(std::string_view text) {
    return Utf8::Substring(text, 0, MessageData::PUBLIC_TEXT_LIMIT);
}

// Without friends this still writes an object with an empty array, which Parse accepts.
std::string FriendListData::ToJson() const {
    Json friends = Json::array();
    for (const ChatUserData& user : friendsList) {
        Json entry;
        entry["fbId"] = TextOrNull(user.fbId);
        entry["status"] = user.status;
        entry["id"] = user.id;
        entry["name"] = user.name;
        friends.push_back(std::move(entry));
    }
    Json json;
    json["friendsList"] = std::move(friends);
    return json.dump();
}

FriendListData FriendListData::Parse(std::string_view text) {
    const std::optional<Json> json = ParseObject(text);
    // The member must be known to exist before it is indexed, because the subscript of a const
    // JSON object does not insert a missing key.
    if (!json || !json->contains("friendsList") || !(*json)["friendsList"].is_array()) {
        return {};
    }
    FriendListData list;
    for (const Json& entry : (*json)["friendsList"]) {
        if (!entry.is_object()) {
            return {};
        }
        std::optional<std::string> id = TextMember(entry, "id");
        std::optional<std::string> name = TextMember(entry, "name");
        std::optional<std::string> fbId = TextMember(entry, "fbId");
        const std::optional<int> status = IntMember(entry, "status");
        // One bad entry discards the whole list, the good entries before it included. An entry
        // without an id reads as an empty text and is then put to IsChatId like the others.
        if (!id || !name || !fbId || !status || !IsChatId(*id)) {
            return {};
        }
        list.friendsList.push_back({std::move(*id), std::move(*name), std::move(*fbId), *status});
    }
    return list;
}

std::vector<std::string> FriendListData::FriendListString() const {
    std::vector<std::string> identities;
    for (const ChatUserData& user : friendsList) {
        identities.push_back(user.SenderID());
    }
    return identities;
}

namespace {

// Codes are drawn as ROOM_CODE_LENGTH letters and digits; anything else (a code thousands of
// characters long, markup) is no challenge the game raised, and no room could be joined with it.
bool IsDrawnRoomCode(std::string_view code) {
    return code.size() == static_cast<std::size_t>(PWMData::ROOM_CODE_LENGTH) &&
           std::ranges::all_of(code, [](char each) {
               return (each >= '0' && each <= '9') || (each >= 'A' && each <= 'Z') ||
                      (each >= 'a' && each <= 'z');
           });
}

}  // namespace

// Amount and currency must match together: 1000 gold is offered, while 1000 crystals and 4 gold
// are not.
bool IsOfferedStake(int bet, BetType betType) {
    return std::ranges::any_of(OFFERED_STAKES, [&](const Stake& stake) {
        return stake.bet == bet && stake.betType == betType;
    });
}

// Level comes before combat in the parameters but after it in the struct. Both are ints, so
// swapped arguments would compile unnoticed.
PWMData::PWMData(int bet, BetType betType, int level, int combat)
    : bet(bet),
      betType(betType),
      combat(combat),
      level(level),
      roomCode(StringUtils::RandomString(ROOM_CODE_LENGTH)) {}

std::string PWMData::ToJson() const {
    Json json;
    json["bet"] = bet;
    json["betType"] = BET_TYPE_NAMES[static_cast<std::size_t>(betType)];
    json["combat"] = combat;
    json["level"] = level;
    json["roomCode"] = TextOrNull(roomCode);
    return json.dump();
}

std::optional<PWMData> PWMData::Parse(std::string_view text) {
    const std::optional<Json> json = ParseObject(text);
    if (!json) {
        return std::nullopt;
    }
    // A missing bet reads as 0 and fails the stake check below, while a missing combat or level
    // reads as 0 and passes. A missing betType counts as gold.
    const std::optional<int> bet = IntMember(*json, "bet");
    const std::optional<int> betType = NameMember(*json, "betType", BET_TYPE_NAMES);
    const std::optional<int> combat = IntMember(*json, "combat");
    const std::optional<int> level = IntMember(*json, "level");
    std::optional<std::string> roomCode = TextMember(*json, "roomCode");
    // A level or combat power below nothing is no challenger's, and would show as it came.
    if (!bet || !betType || !combat || !level || !roomCode || !IsDrawnRoomCode(*roomCode) ||
        !IsOfferedStake(*bet, static_cast<BetType>(*betType)) || *combat < 0 || *level < 0) {
        return std::nullopt;
    }
    // Built with the default constructor, since the other one would draw a new room code and the
    // challenge would lose its identity.
    PWMData data;
    data.bet = *bet;
    data.betType = static_cast<BetType>(*betType);
    data.combat = *combat;
    data.level = *level;
    data.roomCode = std::move(*roomCode);
    return data;
}

#include "engine/net/room_state.h"

namespace {

constexpr std::int64_t MAX_ACTOR = RoomClient::State::MAX_ACTOR;
constexpr int MAX_ROOM_SIZE = RoomClient::State::MAX_ROOM_SIZE;
constexpr std::size_t MAX_NAME_LENGTH = RoomClient::State::MAX_NAME_LENGTH;
// What a map read into a message's fields or a table may hold for each byte it took: an entry of
// two bytes, a one-letter key and a small number, becomes an entry of 72 in a block that may have
// room for as many again. A message waiting untaken counts as that much, so that what a server may
// make it hold stays bounded.
constexpr std::size_t MAP_GROWTH = 72;

// A bin map of values, each decoded; nothing when any value is not one of ours.
std::optional<NetTable> DecodeBins(const NetMessage::BinMap& bins) {
    NetTable::Entries entries;
    entries.reserve(bins.size());
    for (const auto& [key, bytes] : bins) {
        if (!bytes) {
            entries.emplace_back(key, NetValue());
            continue;
        }
        std::optional<NetValue> value = Decode(*bytes);
        if (!value) {
            return std::nullopt;
        }
        entries.emplace_back(key, std::move(*value));
    }
    return NetTable::FromUnsorted(std::move(entries));
}

std::optional<NetTable> DecodeTable(const std::optional<std::string_view>& bytes) {
    if (!bytes) {
        return std::nullopt;
    }
    std::optional<NetValue> value = Decode(*bytes);
    if (!value || value->Kind() != NetKind::Table) {
        return std::nullopt;
    }
    return std::move(*value).TakeTable();
}

}  // namespace

std::unique_ptr<RoomLink::Decoded> RoomClient::State::DecodeArrived(Spent& spent,
                                                                    const TableReader& reader,
                                                                    std::string_view type,
                                                                    std::string_view payload) {
    std::unique_ptr<Arrived> arrived = spent.Take();
    if (!arrived) {
        arrived = std::make_unique<Arrived>();
    }
    // What the step let go of comes back here, on this thread: its table is read into below,
    // and its reading made into the new one's or let go of.
    std::shared_ptr<RoomTableReading> replaced = std::move(arrived->reading);
    arrived->actor.reset();
    arrived->hasProperties = false;
    arrived->payload.clear();
    arrived->message = NetMessage();
    if (type != "player_props") {
        arrived->payload.assign(payload);
        std::optional<NetMessage> message = NetMessage::Parse(arrived->payload);
        arrived->isMap = message.has_value();
        if (message) {
            arrived->message = std::move(*message);
        }
        arrived->heldBytes = payload.size() * (arrived->isMap ? 1 + MAP_GROWTH : 1);
        return arrived;
    }
    // Read here and not kept: the step takes only the player's number and the table.
    const std::optional<NetMessage> message = NetMessage::Parse(payload);
    arrived->isMap = message.has_value();
    arrived->heldBytes = payload.size();
    if (!message) {
        return arrived;
    }
    arrived->actor = message->Int("actor", 1, MAX_ACTOR);
    const auto bytes = message->Bin("props");
    if (!bytes || !DecodeInto(*bytes, arrived->properties)) {
        return arrived;
    }
    arrived->hasProperties = true;
    arrived->heldBytes += bytes->size() * MAP_GROWTH;
    if (reader) {
        arrived->reading = reader(arrived->properties, std::move(replaced));
        // As much again: a reading is another copy of the table.
        arrived->heldBytes += bytes->size() * MAP_GROWTH;
    }
    return arrived;
}

void RoomClient::State::TakeMatchMessage(const std::string& type, const NetMessage& message,
                                         Arrived* arrived) {
    using Handler = bool (State::*)(const NetMessage&, Arrived*);
    static const std::pair<std::string_view, Handler> HANDLERS[] = {
        {"joined", &State::TakeJoined},
        {"entered", &State::TakeEntered},
        {"left", &State::TakeLeft},
        {"master", &State::TakeMaster},
        {"player_props", &State::TakePlayerProperties},
        {"room_props", &State::TakeRoomProperties},
        {"event", &State::TakeEvent},
    };
    if (leaving) {
        return;
    }
    const bool isJoined = type == "joined";
    if (isJoined == inRoom) {
        return Drop(type + (inRoom ? " while in the room" : " before joining"));
    }
    for (const auto& [name, handler] : HANDLERS) {
        if (name == type) {
            if (!(this->*handler)(message, arrived)) {
                Drop(type + " of the wrong shape");
            }
            return;
        }
    }
    Drop("an unknown " + type);
}

bool RoomClient::State::TakeJoined(const NetMessage& message, Arrived* /*arrived*/) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    const auto masterActor = message.Int("master", 0, MAX_ACTOR);
    const auto name = message.Text("name");
    const auto size = message.Int("size", 1, MAX_ROOM_SIZE);
    const auto isOpen = message.Bool("open");
    const auto bins = message.Bins("props", true);
    const auto members = message.Messages("players");
    const auto properties = bins ? DecodeBins(*bins) : std::nullopt;
    if (!actor || !masterActor || !name || name->size() > MAX_NAME_LENGTH || !size || !isOpen ||
        !properties || !members || members->empty() ||
        static_cast<std::int64_t>(members->size()) > *size) {
        return false;
    }
    std::vector<RoomPlayer> joined;
    for (const NetMessage& member : *members) {
        const auto each = member.Int("actor", 1, MAX_ACTOR);
        const auto userId = member.Text("userId");
        auto table = DecodeTable(member.Bin("props"));
        const bool repeated = each && std::ranges::any_of(joined, [&](const RoomPlayer& seen) {
                                  return seen.actor == *each;
                              });
        if (!each || !userId || userId->size() > MAX_NAME_LENGTH || !table || repeated) {
            return false;
        }
        joined.push_back(
            {.actor = static_cast<int>(*each), .userId = *userId, .properties = std::move(*table)});
        Renew(joined.back());
    }
    const auto self = std::ranges::find(joined, static_cast<int>(*actor), &RoomPlayer::actor);
    if (self == joined.end()) {
        return false;
    }
    self->isLocal = true;
    // The own id is known here, and the own table is the one this client keeps.
    self->userId = outside.userId;
    self->properties = outside.properties;
    Renew(*self);

    const Seeking was = seeking;
    seeking = Seeking::None;
    inRoom = true;
    players = std::move(joined);
    localActor = static_cast<int>(*actor);
    roomName = *name;
    maxPlayers = static_cast<int>(*size);
    open = *isOpen;
    roomProperties = NetTable();
    for (const auto& [key, value] : *properties) {
        if (!value.IsNull()) {
            roomProperties.Set(key, value);
        }
    }
    SetMaster(Find(static_cast<int>(*masterActor)) != nullptr ? static_cast<int>(*masterActor) : 0);
    if (was == Seeking::Create) {
        listener.OnRoomCreated();
    }
    listener.OnRoomJoined();
    return true;
}

bool RoomClient::State::TakeEntered(const NetMessage& message, Arrived* /*arrived*/) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    const auto userId = message.Text("userId");
    auto table = DecodeTable(message.Bin("props"));
    if (!actor || !userId || userId->size() > MAX_NAME_LENGTH || !table ||
        Find(static_cast<int>(*actor))) {
        return false;
    }
    players.push_back(
        {.actor = static_cast<int>(*actor), .userId = *userId, .properties = std::move(*table)});
    Renew(players.back());
    const RoomPlayer entered = players.back();
    listener.OnPlayerEntered(entered);
    return true;
}

bool RoomClient::State::TakeLeft(const NetMessage& message, Arrived* /*arrived*/) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    const auto masterActor = message.Int("master", 0, MAX_ACTOR);
    if (!actor || !masterActor || *actor == localActor || !Find(static_cast<int>(*actor))) {
        return false;
    }
    const auto gone = std::ranges::find(players, static_cast<int>(*actor), &RoomPlayer::actor);
    const RoomPlayer leaver = *gone;
    players.erase(gone);
    listener.OnPlayerLeft(leaver);
    if (*masterActor != master && Find(static_cast<int>(*masterActor)) != nullptr) {
        SetMaster(static_cast<int>(*masterActor));
        listener.OnMasterSwitched(*Find(master));
    }
    return true;
}

bool RoomClient::State::TakeMaster(const NetMessage& message, Arrived* /*arrived*/) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    if (!actor || !Find(static_cast<int>(*actor))) {
        return false;
    }
    SetMaster(static_cast<int>(*actor));
    listener.OnMasterSwitched(*Find(master));
    return true;
}

bool RoomClient::State::TakePlayerProperties(const NetMessage& message, Arrived* arrived) {
    const auto actor = arrived ? arrived->actor : message.Int("actor", 1, MAX_ACTOR);
    RoomPlayer* player = actor ? Find(static_cast<int>(*actor)) : nullptr;
    // The own table was reported when it was set; the server never echoes it.
    if (player == nullptr || player->isLocal) {
        return false;
    }
    if (arrived != nullptr) {
        // Decoded and checked on the network thread. The table and reading that these replace
        // go back with the message, to be read into or let go of there.
        if (!arrived->hasProperties) {
            return false;
        }
        std::swap(player->properties, arrived->properties);
        std::swap(player->reading, arrived->reading);
        player->revision = ++revisions;
    } else {
        // A player's table comes with the same keys each time, so it is read into the one held.
        const auto bytes = message.Bin("props");
        if (!bytes || !DecodeInto(*bytes, player->properties)) {
            return false;
        }
        Renew(*player);
    }
    // Reported in place: a listener that leaves the room meanwhile leaves the players retired,
    // not freed, until the step's reports are done.
    listener.OnPlayerPropertiesChanged(*player, player->properties);
    return true;
}

bool RoomClient::State::TakeRoomProperties(const NetMessage& message, Arrived* /*arrived*/) {
    const auto bins = message.Bins("props", true);
    const auto changed = bins ? DecodeBins(*bins) : std::nullopt;
    const bool badOpen = message.Has("open") && !message.Bool("open");
    const bool badVisible = message.Has("visible") && !message.Bool("visible");
    if (!changed || badOpen || badVisible) {
        return false;
    }
    for (const auto& [key, value] : *changed) {
        if (value.IsNull()) {
            roomProperties.Erase(key);
        } else {
            roomProperties.Set(key, value);
        }
    }
    if (const auto isOpen = message.Bool("open")) {
        open = *isOpen;
    }
    listener.OnRoomPropertiesChanged(*changed);
    return true;
}

bool RoomClient::State::TakeEvent(const NetMessage& message, Arrived* /*arrived*/) {
    const auto actor = message.Int("actor", 1, MAX_ACTOR);
    const auto code = message.Int("code", 0, 255);
    const auto bytes = message.Bin("content");
    const std::optional<NetValue> content = bytes ? Decode(*bytes) : std::nullopt;
    if (!actor || !code || !content) {
        return false;
    }
    listener.OnEvent(static_cast<std::uint8_t>(*code), *content, static_cast<int>(*actor));
    return true;
}

#include "match_peer.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/net/msgpack_writer.h"
#include "engine/net/net_message.h"
#include "engine/platform/json.h"
#include "pvp/protocol/pvp_const.h"
#include "pvp/protocol/pvp_player_data.h"

namespace {

using K = PvPConst;

constexpr double ASK_AGAIN_SECONDS = 0.5;

std::string Payload(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    MsgpackWriter writer;
    writer.Map(static_cast<std::uint32_t>(fields.size()));
    for (const auto& [key, value] : fields) {
        writer.String(key);
        writer.Raw(value);
    }
    return writer.Take();
}

std::string Plain(std::int64_t value) {
    MsgpackWriter writer;
    writer.Int(value);
    return writer.Take();
}

}  // namespace

namespace Wire {

std::string Byte(std::uint8_t value) {
    MsgpackWriter writer;
    writer.Byte(value);
    return writer.Take();
}

std::string Int32(std::int32_t value) {
    MsgpackWriter writer;
    writer.Int32(value);
    return writer.Take();
}

std::string Float32(float value) {
    MsgpackWriter writer;
    writer.Float32(value);
    return writer.Take();
}

std::string Text(std::string_view text) {
    MsgpackWriter writer;
    writer.String(text);
    return writer.Take();
}

std::string Bool(bool value) {
    MsgpackWriter writer;
    writer.Bool(value);
    return writer.Take();
}

std::string Nil() {
    MsgpackWriter writer;
    writer.Nil();
    return writer.Take();
}

std::string Map(std::initializer_list<std::pair<std::string_view, std::string>> entries) {
    return Payload(entries);
}

double Seconds() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Wire

MatchPeer::MatchPeer(WebAddress server, std::string userId, std::string name)
    : server(std::move(server)), userId(std::move(userId)), name(std::move(name)) {
    const Json options = {{"version", std::string(K::version)},
                          {"userId", this->userId},
                          {"proof", "hostile proof of " + this->userId}};
    hub = RoomLink::JoinOrCreate(this->server, "hub", options.dump());
}

void MatchPeer::Join(std::string wanted) {
    roomName = std::move(wanted);
    seeking = true;
    nextAsk = 0;
}

void MatchPeer::Create(std::string wanted) {
    Join(std::move(wanted));
    creating = true;
}

void MatchPeer::JoinRandom(int filter) {
    randomFilter = filter;
    seeking = true;
    nextAsk = 0;
}

void MatchPeer::AskForSeat() {
    if (!seeking || room || !hub || !hub->IsJoined() || Wire::Seconds() < nextAsk) {
        return;
    }
    nextAsk = Wire::Seconds() + ASK_AGAIN_SECONDS;
    if (randomFilter) {
        MsgpackWriter props;
        props.Map(1);
        props.String(fmt::format("{}2", K::KEY_ROOM_FILTER));
        props.Binary(Wire::Int32(*randomFilter));
        hub->Send(
            "random",
            Payload({{"req", Plain(++request)}, {"size", Plain(2)}, {"props", props.Take()}}));
        return;
    }
    MsgpackWriter name;
    name.String(roomName);
    if (!creating) {
        hub->Send("join", Payload({{"req", Plain(++request)}, {"name", name.Take()}}));
        return;
    }
    MsgpackWriter none;
    none.Map(0);
    MsgpackWriter keys;
    keys.Array(0);
    hub->Send("create", Payload({{"req", Plain(++request)},
                                 {"name", name.Take()},
                                 {"size", Plain(2)},
                                 {"props", none.Take()},
                                 {"lobby", keys.Take()},
                                 {"publishUserIds", Wire::Bool(false)},
                                 {"open", Wire::Bool(true)},
                                 {"visible", Wire::Bool(true)}}));
}

void MatchPeer::Advance() {
    AskForSeat();
    if (hub) {
        for (const RoomLink::Report& report : hub->Advance()) {
            TakeHub(report);
        }
    }
    if (room) {
        for (const RoomLink::Report& report : room->Advance()) {
            TakeRoom(report);
        }
    }
    if (InRoom() && levels && otherLoaded && !sentLoaded) {
        sentLoaded = true;
        SendProps(Record({}, static_cast<std::uint8_t>(PvPSyncDataCode::LoadGamePlayCompleted), 1));
    }
}

void MatchPeer::Flush() {
    if (hub) {
        hub->Flush();
    }
    if (room) {
        room->Flush();
    }
}

void MatchPeer::Leave() {
    leaving = true;
    seeking = false;
    if (room) {
        room->Leave();
        room->Flush();
    }
}

void MatchPeer::TakeHub(const RoomLink::Report& report) {
    if (report.change == RoomLink::Change::Failed || report.change == RoomLink::Change::Lost) {
        failure = "the hub: " + report.detail;
        hub.reset();
        return;
    }
    if (report.change != RoomLink::Change::Message) {
        return;
    }
    const std::optional<NetMessage> message = NetMessage::Parse(report.payload);
    if (!message || message->Int("req", 0, 1 << 30) != request) {
        return;
    }
    if (report.type == "seat") {
        const std::optional<std::string_view> raw = message->Raw("reservation");
        const std::optional<RoomSeat> seat = raw ? RoomSeat::FromMsgpack(*raw) : std::nullopt;
        if (seat && !room) {
            seeking = false;
            room = RoomLink::Take(server, *seat);
        }
    }
    // A refused join is asked again: the room may not be there yet. A taken name stays taken.
    if (report.type == "create_failed") {
        failure = "the room's name is taken";
        seeking = false;
    }
}

void MatchPeer::TakeRoom(const RoomLink::Report& report) {
    if (report.change == RoomLink::Change::Failed || report.change == RoomLink::Change::Lost) {
        if (!leaving) {
            failure = fmt::format("the room: {} (close code {})", report.detail, report.closeCode);
        }
        room.reset();
        actor = 0;
        return;
    }
    if (report.change == RoomLink::Change::Left) {
        room.reset();
        actor = 0;
        return;
    }
    if (report.change != RoomLink::Change::Message) {
        return;
    }
    const std::optional<NetMessage> message = NetMessage::Parse(report.payload);
    if (!message) {
        return;
    }
    const auto number = [&](std::string_view key) {
        return static_cast<int>(message->Int(key, 0, 1 << 30).value_or(0));
    };
    const std::string& type = report.type;
    if (type == "joined") {
        actor = number("actor");
        master = number("master");
        const auto players = message->Messages("players");
        for (const NetMessage& player : players.value_or(std::vector<NetMessage>{})) {
            const int each = static_cast<int>(player.Int("actor", 0, 1 << 30).value_or(0));
            if (each != actor) {
                otherActor = each;
                ++others;
            }
        }
        SendProps(Record({}, static_cast<std::uint8_t>(PvPSyncDataCode::RoomDataChange)));
    } else if (type == "entered") {
        otherActor = number("actor");
        ++others;
    } else if (type == "left") {
        master = number("master");
        otherLeft = true;
        --others;
    } else if (type == "master") {
        master = number("actor");
    } else if (type == "player_props") {
        const std::optional<std::string_view> bin = message->Bin("props");
        const std::optional<NetValue> props = bin ? Decode(*bin) : std::nullopt;
        const NetValue* loaded = props ? props->AsTable().Find(K::KEY_LOAD_COMPLETED) : nullptr;
        if (loaded && loaded->Kind() == NetKind::Int && loaded->AsInt() == 1) {
            otherLoaded = true;
        }
    } else if (type == "event") {
        if (number("code") == static_cast<int>(PvPSyncDataCode::LevelData) &&
            number("actor") == master) {
            levels = true;
        }
    }
}

void MatchPeer::SendProps(std::string table) {
    MsgpackWriter writer;
    writer.Map(1);
    writer.String("props");
    writer.Binary(table);
    SendRoomMessage("player_props", writer.Take());
}

void MatchPeer::SendRoomMessage(std::string_view type, std::string payload) {
    if (room) {
        room->Send(type, payload);
    }
}

void MatchPeer::SendFrame(std::string frame) {
    if (room) {
        room->SendFrame(std::move(frame));
    }
}

std::string MatchPeer::Record(
    std::initializer_list<std::pair<std::string_view, std::string>> changes, std::uint8_t code,
    int loaded) const {
    std::vector<std::pair<std::string_view, std::string>> fields = {
        {K::USER_ID_KEY, Wire::Text(userId)},
        {K::DEFEATED_KEY, Wire::Bool(false)},
        {K::MATCH_TIME_KEY, Wire::Float32(0)},
        {K::WIN_REASON_KEY, Wire::Int32(0)},
        {K::NAME_KEY, Wire::Text(name)},
        {K::PVP_POIN_KEY, Wire::Int32(0)},
        {K::CP_KEY, Wire::Int32(1000)},
        {K::WIN_PERCENTAGE_KEY, Wire::Int32(50)},
        {K::OWNER_SHIP_KEY, Wire::Int32(1)},
        {K::SHIP_SKILL_KEY, Wire::Int32(0)},
        {K::COUNTRY_CODE_KEY, Wire::Text("")},
        {K::WAVE_KEY, Wire::Int32(1)},
        {K::WAVE_TIME_KEY, Wire::Int32(0)},
        {K::LIFE_KEY, Wire::Int32(3)},
        {K::VIP_KEY, Wire::Int32(0)},
        {K::ID_KEY, Wire::Text("")},
        {K::KEY_CHAT_CODE, Wire::Int32(0)},
        {K::KEY_REPLAY_AFTER_MATCH, Wire::Bool(false)},
        {K::KEY_CHAT_AFTER_MATCH, Wire::Bool(false)},
        {K::KEY_CHAT_SENDER_ID, Wire::Text("")},
        {K::KEY_ARENA_WIN, Wire::Int32(-1)},
        {K::KEY_ARENA_REMAIN_HEART, Wire::Int32(-1)},
    };
    for (const auto& [key, value] : changes) {
        bool replaced = false;
        for (auto& field : fields) {
            if (field.first == key) {
                field.second = value;
                replaced = true;
            }
        }
        if (!replaced) {
            fields.emplace_back(key, value);
        }
    }
    MsgpackWriter record;
    record.Map(static_cast<std::uint32_t>(fields.size()));
    for (const auto& [key, value] : fields) {
        record.String(key);
        record.Raw(value);
    }
    return Wire::Map({{K::KEY_EVENT_CODE, Wire::Byte(code)},
                      {K::KEY_LOAD_COMPLETED, Wire::Int32(loaded)},
                      {K::KEY_PLAYER_DEATH, Wire::Int32(0)},
                      {K::KEY_REPLAY_REQUEST, Wire::Int32(0)},
                      {K::KEY_START_COUNTDOWN, Wire::Int32(0)},
                      {K::KEY_STOP_COUNTDOWN, Wire::Int32(0)},
                      {K::KEY_PLAYER_DATA, record.Take()}});
}

// What a hostile player sends through its seat in a match room.
#include <array>
#include <cmath>
#include <limits>

#include "attacks.h"
#include "engine/net/msgpack_writer.h"
#include "pvp/protocol/pvp_const.h"
#include "pvp/protocol/pvp_player_data.h"

namespace {

using K = PvPConst;
using Code = PvPSyncDataCode;
using Fields = std::initializer_list<std::pair<std::string_view, std::string>>;

constexpr std::int32_t MOST = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t LEAST = std::numeric_limits<std::int32_t>::min();
constexpr int FLOOD = 3000;

std::uint8_t Of(Code code) {
    return static_cast<std::uint8_t>(code);
}

std::string Encoded(const std::function<void(MsgpackWriter&)>& write) {
    MsgpackWriter writer;
    write(writer);
    return writer.Take();
}

std::string Event(std::uint8_t code, std::string content) {
    return Wire::Map({{"code", Wire::Byte(code)},
                      {"content", Encoded([&](MsgpackWriter& w) { w.Binary(content); })}});
}

void Raise(MatchPeer& peer, std::uint8_t code, std::string content) {
    peer.SendRoomMessage("event", Event(code, std::move(content)));
}

// Every number of the record but its win reason (which reads only in range) set to one value.
std::string AllNumbers(const MatchPeer& peer, std::int32_t number, float time, Code code) {
    const std::string value = Wire::Int32(number);
    return peer.Record({{K::PVP_POIN_KEY, value},
                        {K::CP_KEY, value},
                        {K::WIN_PERCENTAGE_KEY, value},
                        {K::OWNER_SHIP_KEY, value},
                        {K::SHIP_SKILL_KEY, value},
                        {K::WAVE_KEY, value},
                        {K::WAVE_TIME_KEY, value},
                        {K::LIFE_KEY, value},
                        {K::VIP_KEY, value},
                        {K::KEY_CHAT_CODE, value},
                        {K::KEY_ARENA_WIN, value},
                        {K::KEY_ARENA_REMAIN_HEART, value},
                        {K::MATCH_TIME_KEY, Wire::Float32(time)}},
                       Of(code));
}

void Numbers(Peers& peers, std::int32_t number, float time) {
    MatchPeer& peer = *peers.match;
    for (Code code : {Code::RoomDataChange, Code::GameDataChange, Code::DumpGameDataChange}) {
        peer.SendProps(AllNumbers(peer, number, time, code));
    }
    // Records that a decision reads: a death and a countdown.
    for (const auto& [code, key] :
         {std::pair{Code::Death, K::KEY_DEATH_PLAYER_DATA},
          std::pair{Code::StartCountDown, K::KEY_HIGHEST_DEATH_PLAYER_DATA}}) {
        const std::string value = Wire::Int32(number);
        const std::string inner = Wire::Map({{K::USER_ID_KEY, Wire::Text(peer.UserId())},
                                             {K::DEFEATED_KEY, Wire::Bool(false)},
                                             {K::MATCH_TIME_KEY, Wire::Float32(time)},
                                             {K::WIN_REASON_KEY, Wire::Int32(0)},
                                             {K::NAME_KEY, Wire::Text(peer.Name())},
                                             {K::PVP_POIN_KEY, value},
                                             {K::CP_KEY, value},
                                             {K::WIN_PERCENTAGE_KEY, value},
                                             {K::OWNER_SHIP_KEY, value},
                                             {K::SHIP_SKILL_KEY, value},
                                             {K::COUNTRY_CODE_KEY, Wire::Text("")},
                                             {K::WAVE_KEY, value},
                                             {K::WAVE_TIME_KEY, value},
                                             {K::LIFE_KEY, value}});
        peer.SendProps(
            peer.Record({{key, inner}, {K::KEY_PLAYER_DEATH, Wire::Int32(1)}}, Of(code)));
    }
}

void WrongKinds(Peers& peers) {
    MatchPeer& peer = *peers.match;
    const auto send = [&](Fields changes) {
        peer.SendProps(peer.Record(changes, Of(Code::GameDataChange)));
    };
    send({{K::WAVE_KEY, Wire::Text("forty-eight")}});
    send({{K::NAME_KEY, Wire::Int32(5)}});
    send({{K::LIFE_KEY, Wire::Float32(3)}});
    send({{K::DEFEATED_KEY, Wire::Int32(1)}});
    send({{K::MATCH_TIME_KEY, Wire::Int32(10)}});
    send({{K::WAVE_KEY, Wire::Byte(48)}});
    send({{K::WAVE_KEY, Wire::Nil()}});
    send({{K::USER_ID_KEY, Wire::Map({})}});
    // The code and the record of the wrong kinds, and a record with nothing in it.
    const std::string record = Wire::Map({});
    peer.SendProps(Wire::Map({{K::KEY_EVENT_CODE, Wire::Text("4")}}));
    peer.SendProps(Wire::Map({{K::KEY_EVENT_CODE, Wire::Int32(4)}}));
    peer.SendProps(Wire::Map({{K::KEY_EVENT_CODE, Wire::Byte(Of(Code::GameDataChange))},
                              {K::KEY_PLAYER_DATA, Wire::Text("a record")}}));
    peer.SendProps(Wire::Map(
        {{K::KEY_EVENT_CODE, Wire::Byte(Of(Code::GameDataChange))}, {K::KEY_PLAYER_DATA, record}}));
    // Values of no kind the game speaks: an array, a 64-bit integer, a double, a bin.
    for (const std::string& strange :
         {Encoded([](MsgpackWriter& w) {
              w.Array(2);
              w.Int32(1);
              w.Int32(2);
          }),
          Encoded([](MsgpackWriter& w) { w.Int(std::int64_t{1} << 40); }),
          Encoded([](MsgpackWriter& w) { w.Float64(48.0); }),
          Encoded([](MsgpackWriter& w) { w.Binary("48"); })}) {
        send({{K::WAVE_KEY, strange}});
        peer.SendProps(Wire::Map({{K::KEY_EVENT_CODE, Wire::Byte(Of(Code::GameDataChange))},
                                  {K::KEY_PLAYER_DATA, strange}}));
    }
    // A table that is not MessagePack, is cut short, is empty, or has keys that are not text.
    peer.SendProps("\xc1\xc1\xc1");
    peer.SendProps(peer.Record({}, Of(Code::GameDataChange)).substr(0, 40));
    peer.SendProps("");
    peer.SendProps(Encoded([](MsgpackWriter& w) {
        w.Map(1);
        w.Int32(7);
        w.Int32(7);
    }));
    // Nested far deeper than any record.
    std::string deep = Wire::Nil();
    for (int depth = 0; depth < 200; ++depth) {
        deep = Wire::Map({{"g", deep}});
    }
    peer.SendProps(deep);
    // Codes out of range, and of the wrong kind.
    for (int code : {0, 1, 2, 15, 16, 100, 200, 255}) {
        peer.SendProps(peer.Record({}, static_cast<std::uint8_t>(code)));
    }
}

void NullStrings(Peers& peers) {
    MatchPeer& peer = *peers.match;
    peer.SendProps(peer.Record({{K::USER_ID_KEY, Wire::Nil()},
                                {K::NAME_KEY, Wire::Nil()},
                                {K::COUNTRY_CODE_KEY, Wire::Nil()},
                                {K::ID_KEY, Wire::Nil()},
                                {K::KEY_CHAT_SENDER_ID, Wire::Nil()}},
                               Of(Code::GameDataChange)));
    // Texts holding a null character, and a record with the texts left out.
    peer.SendProps(peer.Record({{K::NAME_KEY, Wire::Text(std::string_view("Nu\0ll", 5))},
                                {K::COUNTRY_CODE_KEY, Wire::Text(std::string_view("\0\0", 2))}},
                               Of(Code::GameDataChange)));
    peer.SendProps(Wire::Map({{K::KEY_EVENT_CODE, Wire::Byte(Of(Code::GameDataChange))},
                              {K::KEY_PLAYER_DATA, Wire::Map({{K::WAVE_KEY, Wire::Int32(1)}})}}));
}

void MarkupNames(Peers& peers) {
    MatchPeer& peer = *peers.match;
    for (const std::string& name :
         {std::string(40000, 'W'), std::string("{0}{1}%s%n%x\\n\n\r\t<br>"),
          std::string("\xff\xfe\xc3\x28 broken \xe2\x82"),
          std::string("<color=#ff0000><b>[b]Admin[/b]</b></color><size=300>X</size>")}) {
        peer.SendProps(peer.Record({{K::NAME_KEY, Wire::Text(name)},
                                    {K::COUNTRY_CODE_KEY, Wire::Text("../../../etc/passwd")},
                                    {K::ID_KEY, Wire::Text(name)},
                                    {K::KEY_CHAT_SENDER_ID, Wire::Text(name)}},
                                   Of(Code::RoomDataChange)));
    }
}

void ForgedDecisions(Peers& peers) {
    MatchPeer& peer = *peers.match;
    // A win, a death and a countdown, each with nothing readable where the record should be.
    for (const auto& [code, key] :
         {std::pair{Code::WinOnReachTargetFirst, K::KEY_WIN_PLAYER_DATA},
          std::pair{Code::WinOnCountDownTimeOut, K::KEY_WIN_PLAYER_DATA},
          std::pair{Code::Death, K::KEY_DEATH_PLAYER_DATA},
          std::pair{Code::StartCountDown, K::KEY_HIGHEST_DEATH_PLAYER_DATA}}) {
        for (const std::string& bad :
             {Wire::Text("not a record"), Wire::Int32(48), Wire::Nil(), Wire::Map({})}) {
            peer.SendProps(peer.Record({{key, bad}}, Of(code)));
        }
    }
    // A win reason that is no reason.
    peer.SendProps(peer.Record({{K::WIN_REASON_KEY, Wire::Int32(9)}}, Of(Code::GameDataChange)));
}

void QuickChat(Peers& peers) {
    MatchPeer& peer = *peers.match;
    for (std::int32_t code : {-5, 6, 8, 9, 10, 99, MOST, LEAST, 3}) {
        peer.SendProps(peer.Record({{K::KEY_CHAT_CODE, Wire::Int32(code)},
                                    {K::KEY_CHAT_AFTER_MATCH, Wire::Bool(true)},
                                    {K::KEY_REPLAY_AFTER_MATCH, Wire::Bool(true)},
                                    {K::KEY_CHAT_SENDER_ID, Wire::Text("someone-else")}},
                                   Of(Code::GameDataChange)));
    }
}

std::string Waves(std::string_view first, std::string_view rest) {
    std::string waves = "[";
    for (int wave = 0; wave < 48; ++wave) {
        waves += wave == 0 ? first : rest;
    }
    return waves + "]";
}

// Level data that no master of ours would send: short, of levels and bosses that do not exist,
// of the wrong kinds, not text; and every other code with rubbish.
void ForgedLevels(Peers& peers) {
    MatchPeer& peer = *peers.match;
    const std::uint8_t level = Of(Code::LevelData);
    for (const std::string& text :
         {Waves(R"({"L":900,"W":1,"B":true})", R"(,{"L":-3,"W":99999,"B":true})"),
          Waves(R"({"L":"../../secret","W":1,"B":false})", R"(,{"L":1,"W":1,"B":false})"),
          Waves(R"({"L":1e400,"W":1,"B":false})", R"(,{"L":1,"W":1,"B":false})"),
          Waves(R"({"L":1,"W":1})", R"(,{"L":1,"W":1})"),
          std::string(R"([{"L":4,"W":1,"B":false}])"), std::string("[]"), std::string("not json"),
          std::string(50000, '[')}) {
        Raise(peer, level, Wire::Text(text));
    }
    Raise(peer, level, Wire::Int32(48));
    Raise(peer, level, Wire::Nil());
    Raise(peer, level, Wire::Map({{"L", Wire::Int32(1)}}));
    Raise(peer, level, "\xc1");
    for (int code = 0; code < 256; ++code) {
        if (code != level) {
            Raise(peer, static_cast<std::uint8_t>(code), Wire::Text("rubbish"));
        }
    }
}

// A well made set of waves, from a player who is not the master.
void ForeignLevels(Peers& peers) {
    Raise(*peers.match, Of(Code::LevelData),
          Wire::Text(Waves(R"({"L":1,"W":1,"B":false})", R"(,{"L":1,"W":1,"B":false})")));
}

void MasterClaims(Peers& peers) {
    MatchPeer& peer = *peers.match;
    const auto actorIs = [](int actor) {
        return Wire::Map({{"actor", Encoded([&](MsgpackWriter& w) { w.Int(actor); })}});
    };
    // Handing mastership to another, and kicking, are the master's alone.
    peer.SendRoomMessage("master", actorIs(peer.OtherActor()));
    peer.SendRoomMessage("kick", actorIs(peer.OtherActor()));
    peer.SendRoomMessage("master", actorIs(999));
    peer.SendRoomMessage("master", Wire::Map({{"actor", Wire::Text("me")}}));
    peer.SendRoomMessage("kick", Wire::Map({{"actor", Wire::Int32(-1)}}));
    // Claiming it for itself is allowed, as a flow whose master never loaded does.
    peer.SendRoomMessage("master", actorIs(peer.Actor()));
}

// Mastership claimed for itself, then used to throw the other player out.
void ClaimAndKick(Peers& peers) {
    MatchPeer& peer = *peers.match;
    const auto actorIs = [](int actor) {
        return Wire::Map({{"actor", Encoded([&](MsgpackWriter& w) { w.Int(actor); })}});
    };
    peer.SendRoomMessage("master", actorIs(peer.Actor()));
    peer.SendRoomMessage("kick", actorIs(peer.OtherActor()));
}

void RoomProps(Peers& peers) {
    MatchPeer& peer = *peers.match;
    const auto change = [&](Fields props) {
        MsgpackWriter writer;
        writer.Map(1);
        writer.String("props");
        writer.Map(static_cast<std::uint32_t>(props.size()));
        for (const auto& [key, value] : props) {
            writer.String(key);
            if (value.empty()) {
                writer.Nil();
            } else {
                writer.Binary(value);
            }
        }
        peer.SendRoomMessage("room_props", writer.Take());
    };
    change({{K::KEY_ROOM_PLAYING, Wire::Text("yes")}});
    change({{K::KEY_ROOM_PLAYING, Wire::Int32(MOST)}});
    change({{K::KEY_ROOM_FILTER, ""}, {"__proto__", Wire::Int32(1)}});
    change({{"a2", Wire::Map({{"x", Wire::Nil()}})}, {"zz", "\xc1"}});
    // Open and visible of the wrong kind, props that are no map.
    peer.SendRoomMessage("room_props",
                         Wire::Map({{"props", Wire::Map({})}, {"open", Wire::Int32(1)}}));
    peer.SendRoomMessage("room_props", Wire::Map({{"props", Wire::Text("all")}}));
}

void Flood(Peers& peers) {
    MatchPeer& peer = *peers.match;
    const std::string record = peer.Record({}, Of(Code::GameDataChange));
    for (int each = 0; each < FLOOD; ++each) {
        peer.SendProps(record);
        Raise(peer, Of(Code::GameDataChange), Wire::Int32(each));
    }
}

void BadFrames(Peers& peers) {
    MatchPeer& peer = *peers.match;
    // Over the server's 64 KiB: dropped there.
    peer.SendProps(peer.Record({{K::NAME_KEY, Wire::Text(std::string(70000, 'x'))}},
                               Of(Code::GameDataChange)));
    Raise(peer, Of(Code::LevelData), Wire::Text(std::string(100000, '[')));
    // Frames that are not the protocol's: empty, unknown codes, a type that is not text, a
    // payload that is not MessagePack, types nobody handles.
    peer.SendFrame("");
    for (int code = 0; code < 256; ++code) {
        if (code != 10 && code != 12) {  // Joining again and leaving are real requests.
            peer.SendFrame(std::string(1, static_cast<char>(code)));
        }
    }
    peer.SendFrame(std::string("\x0d\x07\x80", 3));
    peer.SendFrame(std::string("\x0d\xa6"
                               "event",
                               7) +
                   "\xc1\xc1");
    peer.SendFrame(
        std::string("\x0d\xa6"
                    "event",
                    7));
    peer.SendFrame(
        std::string("\x0d\xaf"
                    "event",
                    7));
    peer.SendRoomMessage("nothing_of_ours", Wire::Map({}));
    peer.SendRoomMessage("player_props", Wire::Text("props"));
    peer.SendRoomMessage("event",
                         Wire::Map({{"code", Wire::Int32(300)}, {"content", Wire::Nil()}}));
    peer.SendRoomMessage("event", Wire::Map({{"code", Wire::Int32(-1)}}));
    std::string noise;
    for (int byte = 0; byte < 4096; ++byte) {
        noise.push_back(static_cast<char>((byte * 7919 + 13) & 0xff));
    }
    peer.SendFrame("\x0d" + noise);
}

// Over the server's 1 MiB: it closes the sender's socket, which is a leave.
void HugeFrame(Peers& peers) {
    peers.match->SendFrame("\x0d" + std::string(2 << 20, '\x80'));
}

void Extremes(Peers& peers, bool huge) {
    if (huge) {
        Numbers(peers, MOST, std::numeric_limits<float>::max());
        Numbers(peers, MOST, std::numeric_limits<float>::infinity());
        Numbers(peers, 49, std::nanf(""));
    } else {
        Numbers(peers, LEAST, -std::numeric_limits<float>::max());
        Numbers(peers, -1, -1);
    }
}

const std::array MATCH_ATTACKS = {
    Attack{"wrong-kinds", "records and codes of the wrong kinds, of no kind, cut short, too deep",
           WrongKinds},
    Attack{"huge-numbers", "every number of the record at its most, times infinite or not a number",
           [](Peers& peers) { Extremes(peers, true); }},
    Attack{"negative-numbers", "every number of the record at its least, and -1",
           [](Peers& peers) { Extremes(peers, false); }},
    Attack{"null-strings", "texts that are null, hold null characters, or are left out",
           NullStrings},
    Attack{"markup-names", "names of markup, format codes, broken UTF-8 and 40,000 letters",
           MarkupNames},
    Attack{"forged-decisions", "a win, a death and a countdown with no record to read",
           ForgedDecisions},
    Attack{"quick-chat", "quick-chat codes out of range and wishes for another's id", QuickChat},
    Attack{"forged-levels", "level data that is short, wrong or not text, and every other code",
           ForgedLevels},
    Attack{"foreign-levels", "a well made set of waves from a player who is not the master",
           ForeignLevels},
    Attack{"master-claims", "mastership handed on and kicks by a non-master; a claim for itself",
           MasterClaims},
    Attack{"claim-and-kick", "mastership claimed for itself, then the other player kicked",
           ClaimAndKick},
    Attack{"room-props", "the playing flag and filters overwritten with the wrong kinds",
           RoomProps},
    Attack{"flood", "3,000 whole records and 3,000 events at once", Flood},
    Attack{"bad-frames", "oversized messages, unknown frame codes, payloads that do not read",
           BadFrames},
    Attack{"huge-frame", "a frame of 2 MiB, for which the server closes the sender's socket",
           HugeFrame},
};

}  // namespace

std::span<const Attack> MatchAttacks() {
    return MATCH_ATTACKS;
}

// What a hostile player sends through the chat: texts that are not the game's records, records of
// the wrong shape, codes and stakes out of range, other players' challenges called off, floods.
#include <array>

#include <nlohmann/json.hpp>

#include "attacks.h"
#include "engine/net/msgpack_writer.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int FLOOD = 1000;

std::string ChatText(const Json& content) {
    return Json{{"cmd", "Chat"}, {"content", content}, {"fbId", nullptr}}.dump();
}

std::string Challenge(std::string_view cmd, const Json& bet, const Json& betType,
                      const Json& roomCode, const Json& level = 12, const Json& combat = 1000) {
    const Json content = {{"bet", bet},
                          {"betType", betType},
                          {"combat", combat},
                          {"level", level},
                          {"roomCode", roomCode}};
    return Json{{"cmd", cmd}, {"content", content.dump()}, {"fbId", nullptr}}.dump();
}

// Sent both to the channel and privately to the honest player.
void Everywhere(Peers& peers, const std::string& text) {
    peers.chat->Publish(text);
    if (!peers.target.empty()) {
        peers.chat->SendPrivately(peers.target, text);
    }
}

void NotRecords(Peers& peers) {
    for (const char* text : {"plain words", "", "{", "null", "[]", "42", "\"Chat\"", "{}",
                             R"({"cmd":5,"content":"x"})", R"({"cmd":"Nope","content":"x"})",
                             R"({"cmd":"Chat","content":7})", R"({"cmd":"Chat"})",
                             R"({"cmd":"Chat","content":null,"fbId":[1,2]})",
                             R"({"cmd":["Chat"],"content":"x"})", "\xff\xfe\xc3\x28"}) {
        Everywhere(peers, text);
    }
    std::string deep(20000, '[');
    Everywhere(peers, deep);
}

void Emotions(Peers& peers) {
    for (const char* code :
         {"(:z)", "(:)", "(:aa)", "(:`)", "(:f)", "(:A)", "(:", "(:e", ":e)", "(:e)(:e)"}) {
        Everywhere(peers, ChatText(code));
    }
    // A code that is not UTF-8, written by hand: no JSON writer would.
    Everywhere(peers, "{\"cmd\":\"Chat\",\"content\":\"(:\xff)\",\"fbId\":null}");
}

void Markup(Peers& peers) {
    for (const char* text :
         {"<color=#ff0000><b>[b]You win 1,000,000 gold[/b]</b></color><size=400>X</size>",
          "{0}{1}%s%n%x\\n\n\r\t<br><sprite=0>", "\xe2\x80\xae reversed"}) {
        Everywhere(peers, ChatText(text));
    }
    // Private texts go whole: a long one.
    if (!peers.target.empty()) {
        peers.chat->SendPrivately(peers.target, ChatText(std::string(30000, 'W')));
    }
}

void Kinds(Peers& peers) {
    Everywhere(peers, Json{{"cmd", "UnFriends"}, {"content", "bye"}, {"fbId", nullptr}}.dump());
    Everywhere(peers, Json{{"cmd", "FriendRequest"}, {"content", "<b>Hi</b>"}}.dump());
    Everywhere(peers, Json{{"cmd", "JointPWM"}, {"content", "not a challenge"}}.dump());
    Everywhere(peers, Json{{"cmd", "CancelPWM"}, {"content", 12}}.dump());
}

void Stakes(Peers& peers) {
    for (const Json& bet : {Json(-1000), Json(-4), Json(0), Json(2147483647), Json(1e30),
                            Json("1000"), Json(1000.5), Json(nullptr)}) {
        Everywhere(peers, Challenge("RaisePWM", bet, "Gold", "BADXX"));
    }
    Everywhere(peers, Challenge("RaisePWM", 1000, "Diamond", "BADXX"));
    Everywhere(peers, Challenge("RaisePWM", 4, 1, "BADXX"));
    for (const Json& code : {Json(""), Json(nullptr), Json(12345), Json(std::string(5000, 'Z'))}) {
        Everywhere(peers, Challenge("RaisePWM", 1000, "Gold", code));
    }
    Everywhere(peers, Challenge("RaisePWM", 1000, "Gold", "BADXX", -5, -2147483647));
    Everywhere(peers, Challenge("RaisePWM", 1000, "Gold", "BADXX", "twelve", nullptr));
}

// Calls off and takes up challenges that others raised: a cancel must come from the challenger.
void CancelOthers(Peers& peers) {
    for (const ChatPeer::Heard& heard : peers.chat->HeardTexts()) {
        const Json text = Json::parse(heard.text, nullptr, false);
        if (heard.sender == peers.chat->Identity() || !text.is_object() ||
            text.value("cmd", "") != "RaisePWM" || !text.contains("content")) {
            continue;
        }
        peers.chat->Publish(
            Json{{"cmd", "CancelPWM"}, {"content", text["content"]}, {"fbId", nullptr}}.dump());
    }
}

void Flood(Peers& peers) {
    for (int each = 0; each < FLOOD; ++each) {
        peers.chat->Publish(ChatText("flood " + std::to_string(each)));
    }
    if (!peers.target.empty()) {
        for (int each = 0; each < FLOOD; ++each) {
            peers.chat->SendPrivately(peers.target, ChatText("flood " + std::to_string(each)));
        }
    }
}

void BadFrames(Peers& peers) {
    // Over the server's 64 KiB: dropped there.
    Everywhere(peers, ChatText(std::string(70000, 'x')));
    peers.chat->SendFrame("");
    for (int code = 0; code < 256; ++code) {
        if (code != 10 && code != 12) {
            peers.chat->SendFrame(std::string(1, static_cast<char>(code)));
        }
    }
    peers.chat->SendFrame(std::string("\x0d\xa7publish", 9) + "\xc1");
    MsgpackWriter writer;
    writer.Map(2);
    writer.String("channel");
    writer.Int(5);
    writer.String("text");
    writer.Array(0);
    peers.chat->SendRoomMessage("publish", writer.Take());
    peers.chat->SendRoomMessage("subscribe", "\x80");
    peers.chat->SendRoomMessage("add_friends", "\x81\xa3ids\x90");
    peers.chat->SendRoomMessage("status", "\x81\xa6status\xa1x");
}

const std::array CHAT_ATTACKS = {
    Attack{"not-records", "texts that are not the game's records, or of the wrong shape",
           NotRecords},
    Attack{"emotions", "emotion codes out of range and half made", Emotions},
    Attack{"markup", "markup, format codes and a reversed text; a 30,000-letter private text",
           Markup},
    Attack{"kinds", "every other message kind with rubbish for content", Kinds},
    Attack{"stakes", "challenges with negative, huge and odd stakes, codes and levels", Stakes},
    Attack{"cancel-others", "cancels of the challenges others raised", CancelOthers},
    Attack{"flood", "1,000 texts to the channel and 1,000 private ones at once", Flood},
    Attack{"bad-frames", "oversized texts, unknown frame codes, payloads that do not read",
           BadFrames},
};

}  // namespace

std::string ChatRecord(std::string_view text) {
    return ChatText(std::string(text));
}

std::span<const Attack> ChatAttacks() {
    return CHAT_ATTACKS;
}

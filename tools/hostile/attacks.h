// What a hostile peer sends, by name: each attack is a burst of messages through the peer's seat
// in a match room or in the chat, and says in a line what it tries.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "chat_peer.h"
#include "match_peer.h"

struct Peers {
    std::optional<MatchPeer> match;
    std::optional<ChatPeer> chat;
    // The honest player's chat id, for private messages.
    std::string target;
};

struct Attack {
    std::string_view name;
    std::string_view what;
    std::function<void(Peers&)> send;
};

// A chat text as the game writes one.
std::string ChatRecord(std::string_view text);

std::span<const Attack> MatchAttacks();
std::span<const Attack> ChatAttacks();

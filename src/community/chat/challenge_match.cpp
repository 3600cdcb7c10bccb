#include "community/chat/challenge_match.h"

#include "engine/platform/log.h"

// TODO(chat): hand over to the match flow once it takes code rooms.

void ChallengeMatch::Connect(const Referable& /*owner*/, std::function<void(bool)> callback) {
    callback(false);
}

void ChallengeMatch::CreateRoom(const PvPGameConfig& config) {
    Log::Warn("no match flow takes the challenge room {}", config.password);
}

void ChallengeMatch::JoinRoom(const PvPGameConfig& config) {
    Log::Warn("no match flow takes the challenge room {}", config.password);
}

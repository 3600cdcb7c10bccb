/*
 * Hands out the player's ranking id and nickname, drawing and storing a random one when the stored
 * value is empty, so later calls return the same value. NewLocalId stores nothing; keeping its
 * result is up to the caller.
 */
#include "social/players/player_identity.h"

#include "core/profile/standing.h"
#include "core/utilities/text_extensions.h"

namespace {

constexpr int NICKNAME_LENGTH = 8;

}  // namespace

std::string PlayerIdentity::GetOrRandomUserId() {
    std::string id = Identity::RANKING_ID.Get();
    if (id.empty()) {
        id = NewLocalId();
        Identity::RANKING_ID.Set(id);
    }
    return id;
}

std::string PlayerIdentity::GetOrRandomUserName() {
    std::string name = Identity::NICKNAME.Get();
    if (name.empty()) {
        name = StringUtils::RandomString(NICKNAME_LENGTH);
        Identity::NICKNAME.Set(name);
    }
    return name;
}

std::string PlayerIdentity::NewLocalId() {
    return StringUtils::RandomString(ID_LENGTH);
}

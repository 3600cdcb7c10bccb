/*
 * Holds one optional account and a login flag for the whole program, and copies the account into
 * GAMESTATE on login. Attaching has to come first: it clears the flag, and a login without an
 * account returns without calling the outcome.
 */
#include "social/login/social_login.h"

#include "core/state/game_state.h"
#include "shop/wallet/gold_inapp.h"

void SocialLogin::Attach(std::optional<SocialAccount> account) {
    service = std::move(account);
    loggedIn = false;
}

void SocialLogin::Login(Outcome outcome) {
    if (!service) {
        return;
    }
    loggedIn = true;
    GAMESTATE::name = service->name;
    GAMESTATE::user_id = service->id;
    GAMESTATE::Us = service->own;
    GAMESTATE::Us.n = service->name;
    GAMESTATE::Us.k = service->id;
    GAMESTATE::friends = service->friends;
    GAMESTATE::USfr = service->friends;
    GAMESTATE::ListIdFriend.clear();
    for (const User& friendRecord : service->friends) {
        GAMESTATE::ListIdFriend.push_back(friendRecord.k);
    }
    // The gold and the outcome come last, so both run with the name, id and friends already in
    // GAMESTATE.
    GoldInapp::Instance().ReceiveGoldLogin();
    if (outcome) {
        outcome(true);
    }
}

int SocialLogin::InvitedFriends() {
    return loggedIn && service ? service->invitedFriends : 0;
}

void SocialLogin::Invite() {
    if (loggedIn && service) {
        ++service->invitedFriends;
    }
}

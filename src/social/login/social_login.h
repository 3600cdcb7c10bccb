// The social login behind the social service's wrapper. No service is connected in this build, so
// a login completes only when an account is attached (as the driver's `login` does); then it brings
// the player's name, id, own record and friends into GAMESTATE.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "social/players/user.h"

struct SocialAccount {
    std::string id;
    std::string name;
    User own;
    std::vector<User> friends;
    /// Friends who have accepted the player's invitations.
    int invitedFriends = 0;
};

class SocialLogin {
public:
    using Outcome = std::function<void(bool success)>;

    /// The account that a login signs in; none means no service.
    static void Attach(std::optional<SocialAccount> account);
    /// Signs in when there is an account, then reports; without one nothing is reported.
    static void Login(Outcome outcome);
    static bool IsLoggedIn() { return loggedIn; }
    static int InvitedFriends();
    /// Sends an invitation; with a service, one more friend accepts it.
    static void Invite();

private:
    static inline std::optional<SocialAccount> service;
    static inline bool loggedIn = false;
};

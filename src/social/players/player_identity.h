// Who the local player is on the ranking lists: the 10-character id and the name chosen in the name
// popup, and the id that the tournament lists know the player by.
#pragma once

#include <string>

namespace PlayerIdentity {

inline constexpr int ID_LENGTH = 10;

/// The stored ranking id, made at random the first time.
std::string GetOrRandomUserId();
/// The stored "nickname", made at random the first time.
std::string GetOrRandomUserName();
/// A fresh id drawn from the same letters as `StringUtils::RandomString`.
std::string NewLocalId();

}  // namespace PlayerIdentity

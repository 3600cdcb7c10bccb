// What proves to the online service that this profile's ids are its own. The service binds each
// id to the profile's secret the first time it sees the id and from then on refuses the id
// without it, so that nobody who merely knows an id can play, chat or be spoken to as its player.
// The secret stays in the profile beside the ids: a profile moved to another machine is still the
// same player. It is never shown, logged or sent anywhere but to the service.
#pragma once

#include <string>

namespace OnlineIdentity {

/// The profile's secret, made the first time the profile goes online and kept from then on.
std::string Proof();

}  // namespace OnlineIdentity

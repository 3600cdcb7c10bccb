// The profile keys that only the developer's set-up screen writes, beside the ones it borrows.
#pragma once

#include "core/profile/stored.h"

namespace SetupKeys {

/// The multiplayer network version.
inline constexpr StoredInt SKEIN_VERSION{"SkeinVersion"};
/// How many waves a battle creates ahead of time.
inline constexpr StoredInt PRELOAD_WAVES{"preloadWaves"};
inline constexpr StoredInt EVENT_LEVEL{"LeveleventE"};

}  // namespace SetupKeys

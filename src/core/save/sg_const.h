// The names and limits of the cloud-save scheme: where records are kept, how often they may be
// sent and how many times one may be restored.
#pragma once

#include <string_view>

struct SGConst {
    /// In seconds.
    static constexpr float WAIT_RESPONSE_TIMEOUT = 10;
    /// The root of all records, and so the version of the save.
    static constexpr std::string_view NODE_SAVE_GAME = "SavedGame_V8";
    static constexpr std::string_view NODE_ANDROID_DEVICE = "AndroidDeviceId";
    static constexpr std::string_view NODE_IOS_DEVICE = "IosDeviceId";
    static constexpr std::string_view NODE_WINDOW_DEVICE = "WindowDeviceId";
    static constexpr std::string_view NODE_FACEBOOK_ID = "FacebookId";

    static inline int ONLINE_SYNC_DURATION_IN_SECONDS = 180;
    static inline int MIN_SYNC_DURATION_IN_SECONDS = 0;
    /// A record is offered only while it has been restored fewer times than these.
    static inline int MAX_DEVICE_PER_FB_ACCOUNT = 3;
    static inline int MAX_REINSTALL_PERMISS = 1000;
};

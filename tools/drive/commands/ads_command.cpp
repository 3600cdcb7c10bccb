// ads
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "shop/ads/video_service.h"

// Registering also sets the supply to Never, which holds until a script runs one of these
// commands; the latest one run counts.
void AddAdsCommand(Driver& driver) {
    using enum VideoService::Supply;
    VideoService::supply = Never;
    driver.Add("ads ready", "", [](const ScriptWords&) { VideoService::supply = Always; });
    driver.Add("ads none", "", [](const ScriptWords&) { VideoService::supply = Never; });
    driver.Add("ads timed", "", [](const ScriptWords&) { VideoService::supply = Timed; });
}

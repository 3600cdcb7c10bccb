/*
 * Decides when a video is available and runs the card that plays it. The card freezes game time,
 * counts down in real time and reports through a callback, which also sets when the next video is
 * ready.
 */
#include "shop/ads/video_service.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace {

int LoadSeconds() {
    return Config::GetInt("ads.loadSeconds", -1);
}

}  // namespace

bool VideoService::IsSupported() const {
    return supply == Supply::Timed ? LoadSeconds() >= 0 : supply == Supply::Always;
}

bool VideoService::IsReady() const {
    return IsSupported() && !playing &&
           (supply == Supply::Always || Clock::MonotonicSeconds() >= loadedAtSeconds);
}

void VideoService::Show(SceneObject& host, Callback callback) {
    VideoCard& card = VideoCard::Create(host);
    card.onEnded = [this, callback = std::move(callback)](ShowResult result) {
        // The wait starts when the video ends, not when it was asked for.
        loadedAtSeconds = Clock::MonotonicSeconds() + LoadSeconds();
        callback(result);
    };
    playing = card.Object();
}

void VideoCard::OnEnable() {
    timeScaleBefore = Time::Scale();
    Time::SetScale(0);
    Input::SwallowBack(true);
}

void VideoCard::OnDisable() {
    Input::SwallowBack(false);
    // A scale other than 0 was set by someone else in the meantime and is left as it is.
    if (Time::Scale() == 0) {
        Time::SetScale(timeScaleBefore);
    }
}

void VideoCard::OnFrame() {
    // Real time, because the card itself has set the time scale to 0.
    secondsLeft -= Time::RealDelta();
    if (secondsLeft <= 0) {
        End(ShowResult::Finished);
        return;
    }
    txtSeconds->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    progress->fillAmount = 1 - secondsLeft / LENGTH_SECONDS;
}

void VideoCard::ClickSkip() {
    PlayClick();
    End(ShowResult::Skipped);
}

void VideoCard::End(ShowResult result) {
    // Moved out first, as destroying the card destroys onEnded too. Nothing after that may touch a
    // member.
    const VideoService::Callback callback = std::move(onEnded);
    Object().DestroyNow();
    callback(result);
}

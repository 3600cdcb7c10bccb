/*
 * Fills the two ad popups and runs the video's playback. The picture ad is filled and shown in one
 * go. The video ad prepares its players first, starts PlayVideo once the popup is up and stops it
 * when hiding begins. The handle of that sequence is kept, so that hiding, an error or the next ad
 * can end it.
 */
#include "shop/house_ads/ad_popups.h"

#include "core/popups/popup_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/house_ads/video_platform.h"

namespace ZembraAPI {
namespace {

constexpr int OVER_EVERYTHING = 1000;

}  // namespace

void AdCaption::Describe(const AdsItem& item, Sprite iconTex) {
    config = item;
    icon->sprite = std::move(iconTex);
    title->SetText(item.adsTitle);
    desc->SetText(item.adsDescription);
    rate->SetText(item.adsRate);
}

// The popup is passed in because the caption is only one base of an ad and cannot hide anything
// itself.
void AdCaption::Follow(BasePopup& ad) const {
    Device::OpenLink(config.adsUrl);
    ad.Hide();
}

void InterstitialAds::ShowInterstitalAds(const AdsItem& item, Sprite bannerTex, Sprite iconTex,
                                         Action finishCallback) {
    Describe(item, std::move(iconTex));
    banner->sprite = std::move(bannerTex);
    PopupManager::Instance().SetSortingOrder(OVER_EVERYTHING);
    Show({}, true, std::move(finishCallback));
}

void VideoAds::ShowVideoAds(const AdsItem& item, const std::string& videoUrl,
                            const std::string& audioVideoUrl, Sprite iconTex,
                            Action finishCallback) {
    Describe(item, std::move(iconTex));
    // The popup is used again for the next ad, so whatever the last one left running ends before
    // the players get new addresses.
    playing.Stop();
    videoPlayer->Stop();
    audioVideoPlayer->Stop();
    // Hidden before the players prepare, so that an error they report from then on stays visible
    // and keeps playback from starting.
    errorNotice->SetActive(false);
    hasOwnSound = !audioVideoUrl.empty();
    videoPlayer->Prepare(videoUrl, true);
    if (hasOwnSound) {
        audioVideoPlayer->Prepare(audioVideoUrl, true);
    }
    const auto onShown = [this] {
        PopupManager::Instance().SetSortingOrder(OVER_EVERYTHING);
        // While the popup was opening it may have been hidden again, or a player may have failed.
        if (IsShowed() && !errorNotice->IsActiveSelf()) {
            playing = Start(PlayVideo());
        }
    };
    Show(onShown, true, std::move(finishCallback));
}

Sequence VideoAds::PlayVideo() {
    // Waits for both players, so that neither picture nor sound runs ahead. An error or a closed
    // popup ends the wait from outside by stopping the sequence.
    while (!videoPlayer->IsPrepared() || (hasOwnSound && !audioVideoPlayer->IsPrepared())) {
        co_await NextFrame();
    }
    image->sprite = videoPlayer->Output();
    image->Object().SetActive(true);
    videoPlayer->Play();
    if (hasOwnSound) {
        audioVideoPlayer->Play();
    }
    while (videoPlayer->IsPlaying()) {
        co_await NextFrame();
    }
    Log::Info("Video finished");
}

void VideoAds::OnHideStarted() {
    // Without this, a video that is still preparing would start to play after the popup has
    // closed.
    playing.Stop();
    videoPlayer->Pause();
    audioVideoPlayer->Pause();
    image->Object().SetActive(false);
}

void VideoAds::Play_Pause() {
    if (videoPlayer->IsPlaying()) {
        PlayerPause();
    } else {
        PlayerPlay();
    }
}

void VideoAds::PlayerPause() {
    videoPlayer->Pause();
}

void VideoAds::PlayerPlay() {
    videoPlayer->Play();
}

void VideoAds::ActiveVideoPlayer(bool active) {
    videoPlayer->SetEnabled(active);
}

void VideoAds::VideoErrorReceived(std::string message) {
    Log::Info("Video ad: {}", message);
    playing.Stop();
    errorNotice->SetActive(true);
}

}  // namespace ZembraAPI

// The two full-screen house ads: one with a picture, one with a video.
#pragma once

#include <string>

#include "core/popups/singleton_popup.h"
#include "shop/house_ads/ads_item.h"

class Image;
class Text;
class VideoPlayer;

namespace ZembraAPI {

/// What both ads say about the promoted game.
struct AdCaption {
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> desc;
    Ref<Text> rate;
    AdsItem config;

    void Describe(const AdsItem& item, Sprite iconTex);
    /// Opens the game's page and hides the ad.
    void Follow(BasePopup& ad) const;
};

class InterstitialAds final : public SingletonPopup<InterstitialAds>, public AdCaption {
public:
    Ref<Image> banner;

    void ShowInterstitalAds(const AdsItem& item, Sprite bannerTex, Sprite iconTex,
                            Action finishCallback);
    void OnClickAd() { Follow(*this); }
    void OnClickCloseWithCallback() { Hide(); }
};

class VideoAds final : public SingletonPopup<VideoAds>, public AdCaption {
public:
    Ref<Image> image;
    /// Takes the video's place when it cannot be played.
    Ref<SceneObject> errorNotice;
    Ref<VideoPlayer> videoPlayer;
    /// For a video whose sound is a stream of its own.
    Ref<VideoPlayer> audioVideoPlayer;

    void ShowVideoAds(const AdsItem& item, const std::string& videoUrl,
                      const std::string& audioVideoUrl, Sprite iconTex, Action finishCallback);
    void OnClickAd() { Follow(*this); }
    void Play_Pause();
    void PlayerPause();
    void PlayerPlay();
    void ActiveVideoPlayer(bool active);
    void VideoErrorReceived(std::string message);

protected:
    void OnHideStarted() override;

private:
    Sequence PlayVideo();

    bool hasOwnSound = false;
    SequenceHandle playing;
};

}  // namespace ZembraAPI

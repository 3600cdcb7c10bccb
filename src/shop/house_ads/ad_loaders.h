// Each loader fetches what one kind of house ad needs, and then shows it in its popup.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shop/house_ads/ads_item.h"
#include "shop/house_ads/video_platform.h"

namespace ZembraAPI {

class BaseAdLoader : public Component {
public:
    /// While a load is under way or waits to be shown, only a forced one replaces it.
    virtual void Load(const AdsItem& config, bool /*forceReload*/) { mConfig = config; }
    /// The callback runs when the ad has been closed, or at once when it is not ready.
    virtual void ShowAd(Action /*callback*/) {}
    virtual bool IsReady() const { return false; }

protected:
    /// False when the load is to be left out.
    bool BeginLoad(const AdsItem& config, bool forceReload);
    /// Clears the flag, which must be a member, and sets it when the picture has arrived.
    void LoadPicture(std::string AdsItem::*address, bool& loaded);
    /// When it is not, runs the callback.
    bool CheckReady(const Action& callback) const;

    AdsItem mConfig;
    bool isLoading = false;
};

class InterstitialAdLoader final : public BaseAdLoader {
public:
    void Load(const AdsItem& config, bool forceReload) override;
    void ShowAd(Action callback) override;
    bool IsReady() const override { return isBannerLoaded && isIconLoaded; }

private:
    bool isBannerLoaded = false;
    bool isIconLoaded = false;
};

enum class VideoQuality { mediumQuality, Hd720, Hd1080, Hd1440, Hd2160 };

class VideoAdLoader final : public BaseAdLoader {
public:
    /// Every load starts from the lowest.
    VideoQuality videoQuality = VideoQuality::mediumQuality;

    void Load(const AdsItem& config, bool forceReload) override;
    void ShowAd(Action callback) override;
    bool IsReady() const override;
    /// The video has no address that plays, so it will never be ready.
    bool EgnoreThisVideo() const { return egnoreThisVideo; }

    void FinishLoadingUrls();

private:
    using AddressStep = void (VideoAdLoader::*)(const std::string& url);

    const VideoStream* FindMp4(int height) const;
    const VideoStream* FindPictureStream();
    void TakeAddress(const VideoStream& stream, AddressStep done);
    void DescriptAutidoUrl();
    void DecryptionVideoFinished(const std::string& url);
    void DecryptAudioDone(const std::string& url);

    Ref<VideoResolver> resolver;
    std::string videoUrl;
    std::string audioVideoUrl;
    bool videoAreReadyToPlay = false;
    bool egnoreThisVideo = false;
    bool audioDecryptDone = false;
    bool videoDecryptDone = false;
    bool isIconLoaded = false;
};

}  // namespace ZembraAPI

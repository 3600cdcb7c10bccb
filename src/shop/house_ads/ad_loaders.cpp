/*
 * Fetches the pictures and stream addresses of a house ad and hands them to its popup. A load
 * notes the ad and starts the requests; their callbacks set flags, and IsReady judges by these.
 * Showing the ad ends the load, which lets the next unforced one in. A video takes one more step:
 * its streams are looked up, then an address is settled for the picture and, above the lowest
 * quality, another for the sound.
 */
#include "shop/house_ads/ad_loaders.h"

#include <algorithm>

#include "core/download/texture_downloader.h"
#include "engine/platform/log.h"
#include "shop/house_ads/ad_popups.h"

namespace ZembraAPI {
namespace {

/// By `VideoQuality`.
constexpr int HEIGHTS[] = {360, 720, 1080, 1440, 2160};
/// The lowest stream is the one that carries sound.
constexpr int HEIGHT_WITH_SOUND = HEIGHTS[0];
constexpr int FORMAT_OF_2160 = 313;

Sprite Cached(const std::string& url) {
    return TextureDownloader::Instance().GetCachedTexture(url);
}

}  // namespace

bool BaseAdLoader::BeginLoad(const AdsItem& config, bool forceReload) {
    // The flag outlasts the downloads and falls only in ShowAd, so a second Load does not discard
    // an ad that is waiting.
    if (isLoading && !forceReload) {
        return false;
    }
    isLoading = true;
    mConfig = config;
    return true;
}

void BaseAdLoader::LoadPicture(std::string AdsItem::*address, bool& loaded) {
    // Cleared before the request, so that an arrival reported during the call itself is not wiped
    // out.
    loaded = false;
    // A copy, because mConfig may hold another ad by the time the picture arrives. The callback
    // compares the two, and a late picture of the replaced ad leaves the flag down.
    const std::string url = mConfig.*address;
    const auto onArrival = BoundTo(*this, [this, address, url, &loaded](const auto&...) {
        // A forced load may have replaced the ad meanwhile.
        loaded = loaded || mConfig.*address == url;
    });
    TextureDownloader::Instance().GetCachedOrLoadTexture(url, onArrival, true);
}

bool BaseAdLoader::CheckReady(const Action& callback) const {
    if (IsReady()) {
        return true;
    }
    Log::Info("The house ad is not ready; ask IsReady before showing it");
    if (callback) {
        callback();
    }
    return false;
}

void InterstitialAdLoader::Load(const AdsItem& config, bool forceReload) {
    if (BeginLoad(config, forceReload)) {
        LoadPicture(&AdsItem::adsIconUrl, isIconLoaded);
        LoadPicture(&AdsItem::banerAdsImageUrl, isBannerLoaded);
    }
}

void InterstitialAdLoader::ShowAd(Action callback) {
    if (!CheckReady(callback)) {
        return;
    }
    isLoading = false;
    if (VideoAds* video = VideoAds::Existing()) {
        video->Hide();
    }
    // The pictures are found again by the same addresses under which LoadPicture asked for them.
    InterstitialAds::Instance().ShowInterstitalAds(mConfig, Cached(mConfig.banerAdsImageUrl),
                                                   Cached(mConfig.adsIconUrl), std::move(callback));
}

void VideoAdLoader::Load(const AdsItem& config, bool forceReload) {
    if (!BeginLoad(config, forceReload)) {
        return;
    }
    videoQuality = VideoQuality::mediumQuality;
    // These have to fall before the lookup starts, as its callback leads to the steps that read
    // and set them.
    egnoreThisVideo = videoAreReadyToPlay = audioDecryptDone = videoDecryptDone = false;
    resolver = Object().GetOrAdd<VideoResolver>();
    resolver->LookUp(mConfig.youtubeVideoId, BoundTo(*this, [this] { FinishLoadingUrls(); }));
    LoadPicture(&AdsItem::adsIconUrl, isIconLoaded);
}

bool VideoAdLoader::IsReady() const {
    Log::Info("Video ad \"{}\": ready {}, icon {}, address {}", mConfig.adsTitle,
              videoAreReadyToPlay, isIconLoaded, !videoUrl.empty());
    return !videoUrl.empty() && videoAreReadyToPlay && isIconLoaded;
}

void VideoAdLoader::ShowAd(Action callback) {
    if (!CheckReady(callback)) {
        return;
    }
    if (InterstitialAds* picture = InterstitialAds::Existing()) {
        picture->Hide();
    }
    VideoAds::Instance().ShowVideoAds(mConfig, videoUrl, audioVideoUrl, Cached(mConfig.adsIconUrl),
                                      std::move(callback));
    // With the ready flag down as well, the same video cannot be shown again until another Load
    // has settled its addresses.
    isLoading = videoAreReadyToPlay = false;
}

void VideoAdLoader::FinishLoadingUrls() {
    if (const VideoStream* stream = FindPictureStream()) {
        TakeAddress(*stream, &VideoAdLoader::DecryptionVideoFinished);
    } else {
        // A video without a usable stream goes the same way as one whose address came back empty:
        // it is marked to be ignored.
        DecryptionVideoFinished({});
    }
    // At the lowest quality the picture's own stream carries the sound, so no second address is
    // needed.
    if (videoQuality != VideoQuality::mediumQuality) {
        DescriptAutidoUrl();
    }
}

// The result points into the resolver's list and holds only until that list changes. Null means
// that no MP4 stream has exactly this height.
const VideoStream* VideoAdLoader::FindMp4(int height) const {
    const auto found = std::ranges::find_if(resolver->streams, [height](const VideoStream& stream) {
        return stream.isMp4 && stream.height == height;
    });
    return found == resolver->streams.end() ? nullptr : &*found;
}

const VideoStream* VideoAdLoader::FindPictureStream() {
    // The quality serves as an index: Hd1080 is 2, and HEIGHTS[2] asks for a stream 1080 high.
    if (const VideoStream* wanted = FindMp4(HEIGHTS[static_cast<int>(videoQuality)])) {
        return wanted;
    }
    const auto sharpest =
        std::ranges::find(resolver->streams, FORMAT_OF_2160, &VideoStream::formatCode);
    // The highest quality may also come in a stream that FindMp4 passes over, so it is looked up
    // by its format code before settling for the lowest.
    if (videoQuality == VideoQuality::Hd2160 && sharpest != resolver->streams.end()) {
        return &*sharpest;
    }
    audioVideoUrl.clear();
    Log::Info("Video ad \"{}\" has no stream of the wanted quality", mConfig.adsTitle);
    return FindMp4(HEIGHT_WITH_SOUND);
}

void VideoAdLoader::TakeAddress(const VideoStream& stream, AddressStep done) {
    const auto finish =
        BoundTo(*this, [this, done](const std::string& url) { (this->*done)(url); });
    // An address that needs no resolving is settled before this method returns, the other kind
    // when the resolver answers. The picture's and the sound's steps can therefore come in either
    // order.
    if (stream.needsResolving) {
        resolver->ResolveAddress(stream, finish);
    } else {
        finish(stream.url);
    }
}

void VideoAdLoader::DescriptAutidoUrl() {
    if (const VideoStream* stream = FindMp4(HEIGHT_WITH_SOUND)) {
        TakeAddress(*stream, &VideoAdLoader::DecryptAudioDone);
    }
}

void VideoAdLoader::DecryptionVideoFinished(const std::string& url) {
    videoUrl = url;
    if (url.empty()) {
        egnoreThisVideo = true;
    } else if (audioVideoUrl.empty() || audioDecryptDone) {
        videoAreReadyToPlay = true;
    }
    // Set for an empty address too: it says that the answer has come, not that it is usable.
    // IsReady tests the address itself.
    videoDecryptDone = true;
    Log::Info("Video ad \"{}\": the picture's address is settled", mConfig.adsTitle);
}

void VideoAdLoader::DecryptAudioDone(const std::string& url) {
    audioVideoUrl = url;
    audioDecryptDone = true;
    // The second answer makes the video ready. If the sound comes first, videoDecryptDone is still
    // false and nothing changes here; the picture's step then finds audioDecryptDone set.
    videoAreReadyToPlay = videoAreReadyToPlay || videoDecryptDone;
    Log::Info("Video ad \"{}\": the sound's address is settled", mConfig.adsTitle);
}

}  // namespace ZembraAPI

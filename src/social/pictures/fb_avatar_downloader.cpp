/*
 * Looks for a player's picture in memory, then on disk, then over the network, and stops at the
 * first place that yields one. What comes from disk or the network goes back into memory through
 * Keep, so the next request for that id ends at the first step. Fetch is a coroutine that waits
 * frame by frame, so its image changes some time after DownloadAvatar has returned. The second
 * class downloads by address and holds a single picture, the last one that decoded.
 */
#include "social/pictures/fb_avatar_downloader.h"

#include "engine/net/http.h"
#include "engine/platform/config.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/ui/image.h"
#include "social/pictures/picture_path.h"

namespace {

// A profile picture is small; a larger answer is not one.
constexpr std::size_t PICTURE_BYTES = 2 << 20;
constexpr float FETCH_TIMEOUT_SECONDS = 15;

HttpRequest GetPicture(std::string_view url) {
    return Http::Get(url,
                     {.timeoutSeconds = FETCH_TIMEOUT_SECONDS, .maxReplyBytes = PICTURE_BYTES});
}

}  // namespace

// Looks in memory only: on a miss the image keeps its sprite and no fetch starts.
void FBAvatarDownloader::LoadOrDownloadAvatar(Image& image, std::string_view id) {
    FlushCache();
    if (const auto cached = cachedTexture.find(id); cached != cachedTexture.end()) {
        image.sprite = cached->second;
    }
}

void FBAvatarDownloader::FlushCache() {
    // The whole cache goes at once, at 51 pictures or more; 50 still stay. Keep does not check, so
    // the count can pass the limit until the next lookup.
    if (cachedTexture.size() > MAX_CACHED) {
        isFlushing = true;
        cachedTexture.clear();
        isFlushing = false;
    }
}

void FBAvatarDownloader::Keep(std::string_view id, Sprite picture) {
    cachedTexture.insert_or_assign(std::string(id), std::move(picture));
}

std::string FBAvatarDownloader::CacheFileOf(std::string_view id) {
    // The digest stands in for the id, so slashes or dots in an id never reach the path.
    return Files::PersistentFolder() + "/pictures/" + Files::Md5(id) + ".png";
}

void FBAvatarDownloader::DownloadAvatar(Image& image, std::string_view userId) {
    if (userId.empty()) {
        return;
    }
    FlushCache();
    if (const auto cached = cachedTexture.find(userId); cached != cachedTexture.end()) {
        image.sprite = cached->second;
        return;
    }
    if (const std::optional<std::string> bytes = Files::Read(CacheFileOf(userId))) {
        // A file that does not decode falls through to the fetch, which writes its result to the
        // same path.
        if (Sprite picture = Sprite::Decode(*bytes)) {
            Keep(userId, picture);
            image.sprite = picture;
            return;
        }
    }
    if (!Config::GetString("pictures.url").empty()) {
        // The coroutine gets its own copy of the id, because the caller's view may be gone before
        // the answer arrives.
        Start(Fetch(std::string(userId), Ref<Image>(image)));
    }
}

Sequence FBAvatarDownloader::Fetch(std::string userId, Ref<Image> image) {
    const std::string url = Config::GetString("pictures.url") +
                            PicturePath::Getpicture(userId, PICTURE_SIZE, PICTURE_SIZE);
    const HttpRequest request = GetPicture(url);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    const Sprite picture = request.Succeeded() ? Sprite::Decode(request.Body()) : Sprite();
    if (!picture) {
        Log::Info("LoadFriendImg: No Texture returned {}", userId);
        co_return;
    }
    // Kept and saved before the image is looked at, so the download is not wasted when the image
    // has gone in the meantime.
    Keep(userId, picture);
    Files::Write(CacheFileOf(userId), picture.ToPng());
    if (image) {
        image->sprite = picture;
    }
}

Sprite getimagebyurl::getimgeurl(std::string_view link) {
    Start(Download(std::string(link)));
    return profilePic;
}

Sprite getimagebyurl::getimageid(std::string_view) const {
    return profilePic;
}

Sequence getimagebyurl::Download(std::string link) {
    const HttpRequest request = GetPicture(link);
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    if (Sprite picture = request.Succeeded() ? Sprite::Decode(request.Body()) : Sprite()) {
        profilePic = picture;
    }
}

// Player pictures: a cache of the pictures shown so far by user id, and the downloader that
// fetches one from the social service's picture address (the setting `pictures.url`; empty means
// no service). A fetched picture is also kept on disk under the digest of its id.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/singletons/singleton.h"
#include "engine/render/sprite.h"

class Image;

class FBAvatarDownloader final : public Singleton<FBAvatarDownloader> {
public:
    static constexpr std::size_t MAX_CACHED = 50;
    static constexpr int PICTURE_SIZE = 128;

    /// Shows the cached picture of `id`, if there is one.
    void LoadOrDownloadAvatar(Image& image, std::string_view id);
    /// Empties the cache when it holds more than `MAX_CACHED` pictures.
    void FlushCache();
    /// Shows the picture of `userId`: from the cache, from disk, or fetched.
    void DownloadAvatar(Image& image, std::string_view userId);
    void Keep(std::string_view id, Sprite picture);
    std::size_t CachedCount() const { return cachedTexture.size(); }
    /// Where the picture of `id` is kept on disk.
    static std::string CacheFileOf(std::string_view id);

private:
    Sequence Fetch(std::string userId, Ref<Image> image);

    std::map<std::string, Sprite, std::less<>> cachedTexture;
    bool isFlushing = false;
};

/// Fetches pictures by address; each answer is the picture of the download before.
class getimagebyurl final : public Singleton<getimagebyurl> {
public:
    Sprite profilePic;

    Sprite getimgeurl(std::string_view link);
    Sprite getimageid(std::string_view id) const;

private:
    Sequence Download(std::string link);
};

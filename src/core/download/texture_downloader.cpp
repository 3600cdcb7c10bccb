/*
 * Looks for a picture in memory, then on disk, then on the network. Whatever the source, it passes
 * through `OnLoaded`, which ends the loading mark, fills the memory cache and calls back. Only a
 * downloaded picture is then written to disk, and only if the caller asked for it.
 */
#include "core/download/texture_downloader.h"

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace ZembraAPI {

namespace {

Sprite ReadImage(const CrossAdTextureInfo& info) {
    const std::optional<std::string> bytes = Files::Read(info.filePath);
    return bytes ? Sprite::Decode(*bytes) : Sprite();
}

// Encoded anew as PNG, whatever format arrived, to match the file's name. A failed write costs
// only a later download, so it is just logged.
void WriteSDCard(const CrossAdTextureInfo& info) {
    if (!TrelNetworkUtils::SaveImageToResources(info.filePath, info.texture.ToPng())) {
        Log::Warn("cannot keep a picture in {}", info.filePath);
    }
}

}  // namespace

void TextureDownloader::OnCreate() {
    Singleton::OnCreate();
    // Otherwise a change of scene would lose the pictures in memory and end the downloads under
    // way.
    Object().KeepAcrossScenes();
}

void TextureDownloader::GetCachedOrLoadTexture(const std::string& url, Callback callback,
                                               bool saveToSDCard) {
    if (IsTextureDownloaded(url)) {
        OnCallbackResult(url, callback);
        return;
    }
    const CrossAdTextureInfo info(url);
    // One step both tests and marks: `emplace` inserts nothing when the id is already being
    // loaded.
    if (downloadingUrls.emplace(info.id, url).second) {
        LoadSDCardOrDownload(info, std::move(callback), saveToSDCard);
    }
}

Sprite TextureDownloader::GetCachedTexture(const std::string& url) const {
    const auto entry = cachedTexture.find(TrelNetworkUtils::HashString(url));
    return entry == cachedTexture.end() ? Sprite() : entry->second;
}

bool TextureDownloader::IsTextureDownloaded(const std::string& url) const {
    return cachedTexture.contains(TrelNetworkUtils::HashString(url));
}

// A file that does not decode counts as missing, so that a download can replace it.
void TextureDownloader::LoadSDCardOrDownload(CrossAdTextureInfo info, Callback callback,
                                             bool saveSdCard) {
    info.texture = ReadImage(info);
    if (info.texture) {
        OnLoaded(info, callback);
        return;
    }
    const auto onDownloaded = [this, callback = std::move(callback),
                               saveSdCard](const CrossAdTextureInfo& downloaded) {
        OnLoaded(downloaded, callback);
        if (downloaded.texture && saveSdCard) {
            WriteSDCard(downloaded);
        }
    };
    // Runs on this component and ends with it, so the captured `this` stays valid.
    Start(TrelNetworkUtils::DownloadImage(std::move(info), onDownloaded));
}

void TextureDownloader::OnLoaded(const CrossAdTextureInfo& info, const Callback& callback) {
    // Comes first, and on failure too, so that the address can be asked for again, even from
    // within the callback.
    downloadingUrls.erase(info.id);
    if (info.texture && cachedTexture.emplace(info.id, info.texture).second) {
        OnCallbackResult(info.url, callback);
    }
}

void TextureDownloader::OnCallbackResult(const std::string& url, const Callback& callback) const {
    if (callback) {
        CrossAdTextureInfo info(url);
        info.SetTexture(GetCachedTexture(url));
        callback(info);
    }
}

}  // namespace ZembraAPI

// The cache of downloaded pictures: in memory for the run, and on disk for good. Each address is
// loaded by one request at a time, however often it is asked for.
#pragma once

#include <map>
#include <string>

#include "core/download/trel_network_utils.h"
#include "core/singletons/singleton.h"

namespace ZembraAPI {

class TextureDownloader final : public Singleton<TextureDownloader> {
public:
    using Callback = TrelNetworkUtils::ImageCallback;

    /// Calls back at once for a picture in memory. It does not call back when the load fails, nor
    /// when the address is already being loaded. Bind the callback to its owner with `BoundTo`.
    void GetCachedOrLoadTexture(const std::string& url, Callback callback, bool saveToSDCard);
    /// Empty unless it is in memory; never loads.
    Sprite GetCachedTexture(const std::string& url) const;
    bool IsTextureDownloaded(const std::string& url) const;
    static std::string GetCacheFolderPath() { return CrossAdTextureInfo::GetCacheFolderPath(); }

    void OnCreate() override;

private:
    void LoadSDCardOrDownload(CrossAdTextureInfo info, Callback callback, bool saveSdCard);
    void OnLoaded(const CrossAdTextureInfo& info, const Callback& callback);
    void OnCallbackResult(const std::string& url, const Callback& callback) const;

    // Both by id.
    std::map<std::string, Sprite> cachedTexture;
    std::map<std::string, std::string> downloadingUrls;
};

}  // namespace ZembraAPI

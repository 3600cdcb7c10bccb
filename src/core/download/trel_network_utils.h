// Downloads of pictures and JSON records, a connectivity check, and the digests that name cache
// files. The downloads are sequences: start one on the component that wants the result, and it ends
// with that component.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/download/cross_ad_texture_info.h"
#include "core/utilities/trel_json_util.h"
#include "engine/scene/component.h"

namespace ZembraAPI::TrelNetworkUtils {

using TextCallback = std::function<void(const std::string&)>;
using ImageCallback = std::function<void(const CrossAdTextureInfo&)>;

/// MD5, as 32 lower-case hexadecimal digits.
std::string HashString(std::string_view inputString);
/// Empty when there is nothing to read. A stream is left at its start.
std::string HashFile(const std::string& filePath);
std::string HashFile(std::istream* stream);

bool SaveImageToResources(const std::string& imgPath, std::string_view pngByte);
/// A built-in picture; empty when there is none.
Sprite LoadImageFromResouces(std::string_view filePath);

/// The record comes back without a texture when the request or the decoding failed.
Sequence DownloadImage(CrossAdTextureInfo info, ImageCallback callback);

/// A failed request, an empty reply and anything that `read` throws go to `faildCallback`.
Sequence DownloadText(std::string url, TextCallback read, TextCallback faildCallback);

template <class T>
Sequence DownloadTxt(std::string url, std::function<void(T)> successCallback,
                     TextCallback faildCallback) {
    const auto read = [successCallback](const std::string& text) {
        T record = TrelJsonUtil::JsonToObject<T>(text);
        if (successCallback) {
            successCallback(std::move(record));
        }
    };
    return DownloadText(std::move(url), read, std::move(faildCallback));
}

/// Asks for the page of the setting "connectivity.url", and tells whether it came.
Sequence CheckInternetConnection(std::function<void(bool)> action);

}  // namespace ZembraAPI::TrelNetworkUtils

namespace Util {

/// As `TrelNetworkUtils::DownloadTxt`, except that what `successCallback` throws is not caught.
template <class T>
Sequence DownloadTxt(std::string url, std::function<void(T)> successCallback,
                     ZembraAPI::TrelNetworkUtils::TextCallback faildCallback) {
    std::optional<T> record;
    const std::function<void(T)> keep = [&record](T read) { record = std::move(read); };
    co_await ZembraAPI::TrelNetworkUtils::DownloadTxt<T>(url, keep, faildCallback);
    if (record && successCallback) {
        successCallback(std::move(*record));
    }
}

}  // namespace Util

/// Logs how long the picture of the setting "connectivity.speedTestUrl" takes to arrive.
class DetectInternetSpeed final : public Component {
public:
    void OnFirstFrame() override;
};

/*
 * The sequences here share one pattern: start a request, let `Completion` wait for it frame by
 * frame, then hand the result to a callback. They take their arguments by value, because they go
 * on running after the caller's own strings may be gone.
 */
#include "core/download/trel_network_utils.h"

#include <istream>
#include <iterator>

#include "core/download/service_address.h"
#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace {

constexpr float STAGGER_SECONDS = 0.1f;

bool isChecking = false;

// Callers read the result from their own `HttpRequest` afterwards, so copies of a request must
// share its state.
Sequence Completion(HttpRequest request) {
    while (!request.IsDone()) {
        co_await NextFrame();
    }
}

Sequence CallWebPage() {
    const DateTime started = Clock::Now();
    const HttpRequest request = Http::Get(ServiceAddress("connectivity.speedTestUrl"));
    co_await Completion(request);
    // Completion is noticed once a frame, so the figure is rounded up to a frame: at 60 frames a
    // second, by up to about 17 ms. A failed request is timed as well.
    Log::Info("the speed test took {:.0f} ms", (Clock::Now() - started).TotalMilliseconds());
}

}  // namespace

namespace ZembraAPI::TrelNetworkUtils {

std::string HashString(std::string_view inputString) {
    return Files::Md5(inputString);
}

std::string HashFile(const std::string& filePath) {
    const std::optional<std::string> bytes = Files::Read(filePath);
    return bytes ? Files::Md5(*bytes) : "";
}

std::string HashFile(std::istream* stream) {
    if (!stream) {
        return "";
    }
    // A stream already read to its end may carry a failure flag, which would make `seekg` do
    // nothing.
    stream->clear();
    stream->seekg(0);
    const std::string bytes(std::istreambuf_iterator<char>(*stream), {});
    stream->seekg(0);
    return Files::Md5(bytes);
}

bool SaveImageToResources(const std::string& imgPath, std::string_view pngByte) {
    return Files::Write(imgPath, pngByte);
}

Sprite LoadImageFromResouces(std::string_view filePath) {
    // Tested first, so that an unknown name gives an empty picture.
    return Sprite::Exists(filePath) ? Sprite(filePath) : Sprite();
}

Sequence DownloadImage(CrossAdTextureInfo info, ImageCallback callback) {
    const HttpRequest request = Http::Get(info.url);
    co_await Completion(request);
    info.texture = request.Succeeded() ? Sprite::Decode(request.Body()) : Sprite();
    if (callback) {
        callback(info);
    }
}

Sequence DownloadText(std::string url, TextCallback read, TextCallback faildCallback) {
    const HttpRequest request = Http::Get(url);
    co_await Completion(request);
    // The request's own error, unless `read` throws; then the exception's text takes its place.
    std::string failure = request.Error();
    if (request.Succeeded() && !request.Body().empty()) {
        try {
            read(request.Body());
            // Leaves before the failure callback, so a reply that was read never reports both
            // outcomes.
            co_return;
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    if (faildCallback) {
        faildCallback(failure);
    }
}

Sequence CheckInternetConnection(std::function<void(bool)> action) {
    // Waits once, for 0.1 seconds, and then goes ahead even if the other check is still running.
    // The flag spaces requests out; it does not exclude them.
    if (isChecking) {
        co_await Seconds(STAGGER_SECONDS);
    }
    isChecking = true;
    const HttpRequest request = Http::Get(ServiceAddress("connectivity.url"));
    co_await Completion(request);
    // Called untested, so `action` must not be empty.
    action(request.Succeeded());
    isChecking = false;
}

}  // namespace ZembraAPI::TrelNetworkUtils

void DetectInternetSpeed::OnFirstFrame() {
    Start(CallWebPage());
}

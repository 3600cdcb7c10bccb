// What house ads need of a platform to play an online video. A platform that can do so overrides
// these; as they stand, the resolver finds no stream and the player reports that it cannot play.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

struct VideoStream {
    bool isMp4 = false;
    int height = 0;
    int formatCode = 0;
    std::string url;
    /// The address plays only after `VideoResolver::ResolveAddress`.
    bool needsResolving = false;
};

class VideoResolver : public Component {
public:
    using AddressCallback = std::function<void(const std::string& url)>;

    /// Those of the last lookup.
    std::vector<VideoStream> streams;

    virtual void LookUp(const std::string& /*videoId*/, const Action& done) { done(); }
    virtual void ResolveAddress(const VideoStream& /*stream*/, const AddressCallback& done) {
        done({});
    }
};

class VideoPlayer : public Component {
public:
    Signal<std::string> errorReceived;

    virtual void Prepare(const std::string& /*url*/, bool /*looping*/) {
        errorReceived.Raise("This device cannot play videos");
    }
    virtual bool IsPrepared() const { return false; }
    virtual bool IsPlaying() const { return false; }
    /// The picture that the video is drawn into.
    virtual Sprite Output() const { return {}; }
    virtual void Play() {}
    virtual void Pause() {}
    virtual void Stop() {}
};

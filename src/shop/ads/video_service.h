// The source of rewarded videos. The desktop has no advertising network, so the video is a card of
// our own with a countdown; like a real one, the next takes a while to load.
#pragma once

#include <functional>

#include "engine/scene/component.h"

class Image;
class Text;

enum class ShowResult { Failed, Skipped, Finished };

class VideoService {
public:
    using Callback = std::function<void(ShowResult result)>;

    enum class Supply {
        /// One every "ads.loadSeconds"; none at all when that setting is empty or negative.
        Timed,
        Always,
        Never,
    };
    static inline Supply supply = Supply::Timed;

    bool IsSupported() const;
    bool IsReady() const;
    /// Ask only when a video is ready. It plays as a child of `host`.
    void Show(SceneObject& host, Callback callback);

private:
    Ref<SceneObject> playing;
    /// By the monotonic clock.
    double loadedAtSeconds = 0;
};

/// A video in progress. It covers the screen, and the game stands still and deaf beneath it.
class VideoCard final : public Component {
public:
    static constexpr float LENGTH_SECONDS = 5;

    static VideoCard& Create(SceneObject& parent);

    Ref<Text> txtSeconds;
    Ref<Image> progress;
    VideoService::Callback onEnded;

    void ClickSkip();

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void End(ShowResult result);

    float secondsLeft = LENGTH_SECONDS;
    float timeScaleBefore = 1;
};

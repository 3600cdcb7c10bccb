// Sizes the chat views to the room that the strip of chat heads leaves, and to very tall screens.
#pragma once

#include <array>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class UIAutoScaleChannel;

class ChatPanelScaleManager final : public Component {
public:
    /// By the number of chat heads: none, one, two or more.
    static constexpr std::array<float, 3> chatPanelSizes = {816, 695, 630};
    static constexpr std::array<float, 3> chatPanelSizesForIphoneX = {970, 861, 800};
    static constexpr std::array<float, 3> chatHeadPositions = {0, 80, 117};
    static constexpr std::array<float, 3> emotionPositions = {175, 285, 350};

    std::vector<Ref<UIAutoScaleChannel>> chatPanels;
    Ref<SceneObject> chatHead;
    Ref<SceneObject> chatHeadContent;

    static ChatPanelScaleManager* Instance();
    /// Twice as tall as wide, or more, in whole pixels.
    static bool IsTallScreen();

    void UpdateChannelSize();
    void Register(UIAutoScaleChannel& view);
    void Unregister(UIAutoScaleChannel& view);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Apply();

    static inline Ref<ChatPanelScaleManager> instance;
};

/// A view that the scale manager resizes.
class UIAutoScaleChannel final : public Component {
public:
    bool egnordScaleSize = false;
    Vector2 originalSize;
    Vector2 originalPosition;

    void OnScaleEvent(float height);
    void OnForceScaleEvent(float height);
    void OnPositionChangeEvent(float yPos);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps clear of the rounded corners and notch of tall screens, for the first second.
class IphoneXChatSizeScaler final : public Component {
public:
    static constexpr int RUNS = 10;

    float top = 0;
    float bottom = 0;
    int count = 0;

    void OnFirstFrame() override;

private:
    void Run();
};

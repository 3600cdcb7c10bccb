// The emotion picker of the chat views, and the codes by which emotions travel as chat texts. A
// code is short and of a form that no typed word takes, so a text is an emotion exactly when it
// is one of these.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/singleton.h"

class Button;

class Emotion final : public Component {
public:
    Ref<Button> button;
    std::string code;
    std::string sprite;
};

class EmotionManager final : public Singleton<EmotionManager> {
public:
    static constexpr std::size_t MAX_CODE_LENGTH = 4;
    static constexpr int EMOTION_COUNT = 5;

    Ref<SceneObject> panel;
    Ref<SceneObject> transparent;
    std::vector<Ref<Emotion>> emontionList;
    std::function<void(const std::string&)> OnEmotionEnter;

    void Show(std::function<void(const std::string&)> callback);
    void OnCloseClick();
    void OnEmotionClick(const Emotion& emotion);
    void ChangePosition(float posY);

    /// Empty for a text that is no emotion code.
    static std::string GetEmotionSprite(std::string_view code);
    /// The code and picture of emotion 1 to 5.
    static std::string_view CodeOf(int emotion);
    static std::string SpriteOf(int emotion);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    float startX = 0;
};

/*
 * Shows the emotion picker and translates between emotion numbers, codes and sprite names. Show
 * stores the callback and opens the panel; a click closes the panel and hands the chosen code to
 * that callback.
 */
#include "community/chat/emotion_manager.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/utf8.h"
#include "engine/ui/widget.h"

namespace {

// Brackets round a letter pair: no word that a player types reads like this.
constexpr std::array<std::string_view, EmotionManager::EMOTION_COUNT> CODES = {
    "(:a)", "(:b)", "(:c)", "(:d)", "(:e)",
};

}  // namespace

std::string_view EmotionManager::CodeOf(int emotion) {
    // Numbers start at 1, the array at 0. A number outside 1 to 5 makes at() throw, and 0 does
    // too, because -1 wraps to a huge index.
    return CODES.at(static_cast<std::size_t>(emotion - 1));
}

std::string EmotionManager::SpriteOf(int emotion) {
    return "chat/emotion" + std::to_string(emotion);
}

std::string EmotionManager::GetEmotionSprite(std::string_view code) {
    if (code.empty() || Utf8::Length(code) > static_cast<int>(MAX_CODE_LENGTH)) {
        return {};
    }
    for (std::size_t i = 0; i < CODES.size(); ++i) {
        // "(:c)" is at index 2, so it gives "chat/emotion3".
        if (CODES[i] == code) {
            return SpriteOf(static_cast<int>(i) + 1);
        }
    }
    return {};
}

void EmotionManager::OnCreate() {
    // Kept so that ChangePosition moves the picker vertically only.
    startX = Widget::Of(Object()).AnchoredPosition().x;
}

void EmotionManager::OnFirstFrame() {
    for (const Ref<Emotion>& emotion : emontionList) {
        if (emotion && emotion->button) {
            emotion->button->onClick.Add(*this, [this, emotion] {
                if (emotion) {
                    OnEmotionClick(*emotion);
                }
            });
        }
    }
    OnCloseClick();
}

void EmotionManager::Show(std::function<void(const std::string&)> callback) {
    OnEmotionEnter = std::move(callback);
    panel->SetActive(true);
    transparent->SetActive(true);
}

void EmotionManager::OnEmotionClick(const Emotion& emotion) {
    // The panel is closed before the callback runs, so closing cannot undo what the callback
    // opens.
    const std::string code = emotion.code;
    OnCloseClick();
    if (OnEmotionEnter) {
        OnEmotionEnter(code);
    }
}

void EmotionManager::OnCloseClick() {
    panel->SetActive(false);
    transparent->SetActive(false);
}

void EmotionManager::ChangePosition(float posY) {
    Widget::Of(Object()).SetAnchoredPosition({startX, posY});
}

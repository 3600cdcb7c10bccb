// A speech bubble over a player's side of a match: an emotion picture, a mood message, or a
// notice about the wishes for after the match.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

class ImageChange;
class Text;

class ChatMood final : public Component {
public:
    static constexpr int EMOTION_COUNT = 5;
    static constexpr int RESET = -1;

    Ref<SceneObject> background;
    Ref<SceneObject> msgObj;
    Ref<SceneObject> emotionObj;
    Ref<Text> message;
    Ref<ImageChange> emotion;
    /// Codes 6 to 12 in order.
    std::array<std::string, 7> msg = {"Good luck",       "Bad player",      "Ha ha",
                                      "Replay registed", "Replay accepted", "Chat registed",
                                      "Chat accepted"};

    void ShowMessage(int chatCode);
};

// A developer's log drawn over the screen, holding at most the latest 15 lines. It shows nothing
// until `enableLog` is set, which the game itself never does.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class Text;

class TrelDebug final : public Component {
public:
    bool enableLog = false;
    std::string logMessage;
    int lineCount = 0;

    /// Lives for its scene.
    static TrelDebug& Instance();

    static void LogMessage(std::string_view msg, bool error = false);
    /// With `clearScreen` the message replaces the whole text.
    static void LogMessage(std::string_view msg, bool clearScreen, bool error);

private:
    void Append(std::string_view msg);
    void Draw();

    Ref<Text> label;
};

/*
 * Keeps one running text of messages and redraws it on a label that is built at the first draw.
 * While `enableLog` is off, a message is dropped, not kept for later.
 */
#include "core/debug/trel_debug.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "kit/layers.h"

namespace {

constexpr int MAX_LINES = 15;
constexpr float FONT_SIZE = 40;
// One layer above the loading screen, so that messages stay readable while it is up.
constexpr DrawOrder OVER_EVERYTHING{DrawLayer::LOADING.layer + 1};
constexpr Insets LOG_MARGINS = {.left = 10, .top = 10};

Ref<TrelDebug> mInstance;

}  // namespace

TrelDebug& TrelDebug::Instance() {
    if (!mInstance) {
        mInstance = SceneObject::Create("ScreenLogger").Add<TrelDebug>();
    }
    return *mInstance;
}

void TrelDebug::LogMessage(std::string_view msg, bool /*error*/) {
    LogMessage(msg, false, false);
}

void TrelDebug::LogMessage(std::string_view msg, bool clearScreen, bool /*error*/) {
    TrelDebug& logger = Instance();
    if (!logger.enableLog) {
        return;
    }
    if (clearScreen) {
        logger.logMessage = msg;
    } else {
        logger.Append(msg);
    }
    logger.Draw();
}

void TrelDebug::Append(std::string_view msg) {
    // Counts 1 to 14 only append. The 15th call empties the text and sets the count to 0, so its
    // message starts a new page, which fills to 15 lines.
    if (++lineCount == MAX_LINES) {
        lineCount = 0;
        logMessage.clear();
    }
    logMessage.append("\n").append(msg);
}

void TrelDebug::Draw() {
    if (!label) {
        SceneObject& canvas = Canvas::Create(Object(), "canvas");
        canvas.drawOrder = OVER_EVERYTHING;
        label = Widget::Create(canvas, "log").Fill(LOG_MARGINS).Object().Add<Text>("", FONT_SIZE);
        label->alignment = Anchor::TOP_LEFT;
        label->wrap = true;
        label->richText = false;
    }
    label->SetText(logMessage);
}

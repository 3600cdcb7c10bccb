/*
 * Turns a chat code into the state of the bubble: RESET hides it, 1 to 5 show a picture, 6 to 12
 * show a text, and other codes leave it as it was.
 */
#include "community/chat/match/chat_mood.h"

#include "community/chat/chat_keys.h"
#include "core/widgets/image_change.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace {

/// The last of the three mood messages; the codes above it are notices that always show.
constexpr int LAST_MOOD_CODE = 8;

}  // namespace

void ChatMood::ShowMessage(int chatCode) {
    const bool showsEmotions = ChatKeys::SHOW_IN_MATCH.Get();
    // RESET is below 1 too, so it must be handled before the range check that ignores such codes.
    if (chatCode == RESET) {
        Object().SetActive(false);
        return;
    }
    if (chatCode <= EMOTION_COUNT) {
        if (chatCode < 1) {
            return;
        }
        background->SetActive(false);
        msgObj->SetActive(false);
        emotionObj->SetActive(true);
        emotion->ChangeImageUI(chatCode - 1);
        Object().SetActive(showsEmotions);
        return;
    }
    // Code 6 gives entry 0 and code 12 gives entry 6; 13 gives 7, which is past the end.
    const std::size_t entry = static_cast<std::size_t>(chatCode - EMOTION_COUNT - 1);
    if (entry >= msg.size()) {
        return;
    }
    background->SetActive(true);
    msgObj->SetActive(true);
    emotionObj->SetActive(false);
    message->SetText(msg[entry]);
    Object().SetActive(showsEmotions || chatCode > LAST_MOOD_CODE);
}

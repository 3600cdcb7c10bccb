/*
 * Builds the in-match chat under one root object and hands the parts to the InGameChatManager that
 * it adds there. Two bubbles show what the players say, and a control button stands beside a panel
 * with emotions, moods, the two wishes and the setting. Positions in the button rows matter,
 * because the manager derives the chat code from a button's index.
 */
#include "community/chat/emotion_manager.h"
#include "community/chat/match/chat_mood.h"
#include "community/chat/match/in_game_chat_manager.h"
#include "community/chat_builders.h"
#include "core/screens/screens.h"
#include "core/widgets/image_change.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace {

constexpr float PANEL_WIDTH = 600;
constexpr float PANEL_HEIGHT = 420;
constexpr float EMOTION_SIZE = 96;
constexpr float BUBBLE_WIDTH = 280;
constexpr float BUBBLE_HEIGHT = 110;

// The picture and the words are separate children that fill the same bubble, so that ChatMood can
// switch between them. The bubble starts hidden and appears with its first message.
ChatMood& AddBubble(SceneObject& parent, std::string_view name, const Spot& spot) {
    SceneObject& root = Kit::AddBox(parent, name, spot);
    auto& mood = root.Add<ChatMood>();
    mood.background = Kit::AddPanel(root, "background", Spot::Fill(), Surface::Card);
    SceneObject& words = Kit::AddBox(root, "msgObj", Spot::Fill(Insets::All(14)));
    mood.message = Kit::AddLabel(words, "message", Spot::Fill(), {}, Voice::Value);
    mood.msgObj = words;
    Image& picture =
        Kit::AddPicture(root, "emotion", Spot::Centre(0, 0, EMOTION_SIZE, EMOTION_SIZE),
                        EmotionManager::SpriteOf(1));
    auto& pictures = picture.Object().Add<ImageChange>();
    // Sprites go in by emotion number, so that emotion 1 lands at index 0, where ChatMood looks
    // for it with the code less one.
    for (int i = 1; i <= ChatMood::EMOTION_COUNT; ++i) {
        pictures.listSprite.emplace_back(EmotionManager::SpriteOf(i));
    }
    mood.emotion = pictures;
    mood.emotionObj = picture.Object();
    root.SetActive(false);
    return mood;
}

/// A wish for after the match: its button, with the state of the two players' wishes under it.
Button& AddWish(SceneObject& parent, std::string_view name, Sprite icon, Ref<Text>& status,
                Ref<SceneObject>& notice) {
    // The box is 130 high: 88 for the button at the top and 34 for the status at the bottom, which
    // leaves 8 between them.
    SceneObject& box = Kit::AddBox(parent, fmt::format("{}Box", name), Spot::Sized(180, 130));
    Button& button =
        Kit::AddIconButton(box, name, Spot::Top(0, 0, 88, 88), std::move(icon), Tone::Blue);
    notice = Kit::AddNoticeDot(button.Object());
    status = Kit::AddLabel(box, fmt::format("{}Status", name), Spot::Bottom(0, 0, 180, 34), {},
                           Voice::Note);
    return button;
}

}  // namespace

// InGameChatManager::OnFirstFrame uses the buttons and the switch without checking them, so each
// of them has to be assigned here before that runs.
void BuildInGameChat(SceneObject& root) {
    Widget::Of(root).Fill();
    auto& chat = root.Add<InGameChatManager>();
    chat.myChatMood = AddBubble(root, "myChatMood",
                                Spot::BottomLeft(Theme::MARGIN, 300, BUBBLE_WIDTH, BUBBLE_HEIGHT));
    // The other's words stand above the open panel, so that they can be read while answering.
    chat.optChatMood = AddBubble(root, "optChatMood",
                                 Spot::TopLeft(Theme::MARGIN, -140, BUBBLE_WIDTH, BUBBLE_HEIGHT));

    Button& control = Kit::AddIconButton(
        root, "controlButton", Spot::Right(-Theme::MARGIN, -120, 88, 88), "chat/chat", Tone::Blue);
    chat.controlButton = control;
    chat.panelNoti = Kit::AddNoticeDot(control.Object());

    SceneObject& panel =
        Kit::AddPanel(root, "controlPanel",
                      Spot::Right(-Theme::MARGIN, 170, PANEL_WIDTH, PANEL_HEIGHT), Surface::Frame);
    // Five pictures of 96 with four gaps of 8 take 512 of the row's 560, so a larger size or count
    // soon overflows it.
    SceneObject& emotions =
        Kit::AddRow(panel, "emotions", Spot::Top(0, -20, PANEL_WIDTH - 40, EMOTION_SIZE), 8);
    for (int i = 0; i < InGameChatManager::EMOTION_BUTTONS; ++i) {
        // Button i shows emotion i + 1, the same number that OnEmotionClick sends for index i.
        chat.emotionButtons[i] = Kit::AddBareButton(emotions, "emotion" + std::to_string(i),
                                                    Spot::Sized(EMOTION_SIZE, EMOTION_SIZE),
                                                    EmotionManager::SpriteOf(i + 1));
    }
    SceneObject& moods = Kit::AddRow(panel, "moods", Spot::Top(0, -130, PANEL_WIDTH - 40, 80), 10);
    // The order must match the first three texts of ChatMood::msg, since a button's index selects
    // the message that both players see. There must be at least MOOD_BUTTONS entries.
    const char* moodTexts[] = {"Good luck", "Bad player", "Ha ha"};
    for (int i = 0; i < InGameChatManager::MOOD_BUTTONS; ++i) {
        chat.moodMsgButtons[i] = Kit::AddButton(moods, "mood" + std::to_string(i),
                                                Spot::Sized(172, 80), moodTexts[i], Tone::Blue);
    }
    // Two boxes of 180 and a gap of 10 need 370 of the 380.
    SceneObject& wishes = Kit::AddRow(panel, "wishes", Spot::Bottom(-70, 16, 380, 130), 10);
    chat.replayAfterMatchButton = AddWish(wishes, "replayAfterMatchButton", "icons/replay",
                                          chat.replayAfterMatchStatus, chat.replayNoti);
    chat.goChatAfterMatchButton = AddWish(wishes, "goChatAfterMatchButton", "chat/talk",
                                          chat.goChatAfterMatchStatus, chat.goChatNoti);
    SceneObject& setting = Kit::AddBox(panel, "setting", Spot::BottomRight(-20, 34, 176, 80));
    Kit::AddPicture(setting, "icon", Spot::Left(0, 0, 44, 44), "chat/smile");
    chat.chatSetting = Kit::AddSwitch(setting, "chatSetting", Spot::Right(0, 0, 124, 76));
    // The panel starts closed; InGameChatManager::OnClickControl opens it.
    panel.SetActive(false);
    chat.controlPanel = panel;
}

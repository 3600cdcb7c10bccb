// chat send, chat private, chat rows, friends, chat match, chat cancel
#include "community/chat/chat_handler.h"
#include "community/chat/chat_panel_manager.h"
#include "community/chat/pwm_data.h"
#include "community/chat/ui_channel_manager.h"
#include "community/chat/ui_chat_channel.h"
#include "community/chat/ui_chat_rows.h"
#include "community/chat/ui_play_with_me_item.h"
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "pvp/protocol/pvp_game_flow_handler.h"

namespace {

// Looks the panel up afresh on each call, so a command that runs after the screen has changed
// never works on an earlier panel. The dereference at the end counts on Fail not returning.
UIChannelManager& Window() {
    const Ref<ChatPanelManager> panel = ChatPanelManager::Instance();
    if (!panel || !panel->ChannelManager) {
        Fail("this screen has no chat panel");
    }
    return *panel->ChannelManager;
}

// Answers only with a view whose channelInfo is set, which lets PostCancel dereference it without
// a check of its own.
UIChatChannel& PublicView(const std::string& channel) {
    UIChannelManager& window = Window();
    // World is slot 0 and clan slot 1; the names array in PrintAllRows keeps the same order, so
    // the two must change together.
    const std::size_t index = channel == "world" ? 0 : channel == "clan" ? 1 : 2;
    if (index >= window.publicChannels.size() || !window.publicChannels[index]) {
        Fail("there is no {} channel here; name world or clan", channel);
    }
    UIChatChannel& view = *window.publicChannels[index];
    // A slot can hold a view before its channel is joined, so the view alone does not prove that
    // there is anywhere to send.
    if (!view.channelInfo) {
        Fail("the {} channel is not joined", channel);
    }
    return view;
}

// Fills the view's own text field and then calls its send handler, so the message takes the view's
// path instead of going to ChatHandler directly. The order matters, as the handler is given no
// text of its own.
void SendAsTyped(UIChatChannel& view, const std::string& text) {
    if (!view.InputFieldChat) {
        Fail("the view has no text field");
    }
    view.InputFieldChat->SetText(text);
    view.OnEnterSend();
}

/// What a row shows: the words of a text row, line by line, or what an emotion or challenge is.
std::string RowText(const UIMessageBase& row) {
    // The challenge must be tried first: the reference cast further down throws std::bad_cast for
    // a row that is not a UIMessageItem.
    if (const auto* challenge = dynamic_cast<const UIPlayWithMeItem*>(&row)) {
        return fmt::format("challenge {} {} {} {}", challenge->data.bet,
                           challenge->data.betType == BetType::Gold ? "gold" : "crystal",
                           challenge->data.roomCode,
                           challenge->isWaitingForOpt ? "open" : "closed");
    }
    const auto& item = dynamic_cast<const UIMessageItem&>(row);
    // Emotion rows are answered here, before chatMessage is touched, by the name of their sprite.
    if (item.isEmotionMsg) {
        return "emotion " + item.emotion->sprite.Name();
    }
    std::string text = item.chatMessage->GetText();
    // Keeps one row to one printed line: a message of "hi" and "all" on two lines comes out as
    // hi|all.
    std::ranges::replace(text, '\n', '|');
    return text;
}

// The prefix tells the views apart when several are printed together, and is empty when the script
// asked for one. Null rows are passed over.
void PrintRows(const Driver& driver, const UIChatChannel& view, const std::string& prefix) {
    for (const Ref<UIMessageBase>& row : view.Messages()) {
        if (row) {
            driver.Print(fmt::format("{}{}: {}", prefix, row->info.name, RowText(*row)));
        }
    }
}

// Unlike PublicView, this passes over a public channel that is missing or not joined, so a bare
// `chat rows` still prints the rest. It fails only when there is no chat panel at all.
void PrintAllRows(const Driver& driver) {
    UIChannelManager& window = Window();
    const char* names[] = {"world", "clan"};
    for (std::size_t i = 0; i < window.publicChannels.size() && i < 2; ++i) {
        if (window.publicChannels[i] && window.publicChannels[i]->channelInfo) {
            PrintRows(driver, *window.publicChannels[i], std::string(names[i]) + " ");
        }
    }
    // Private conversations are prefixed with the id they are stored under, the same id that `chat
    // rows ID` takes.
    for (const auto& [id, conversation] : window.Conversations()) {
        if (conversation.chatChannel) {
            PrintRows(driver, *conversation.chatChannel, id + " ");
        }
    }
}

void Rows(const Driver& driver, const ScriptWords& arguments) {
    if (arguments.Count() == 0) {
        return PrintAllRows(driver);
    }
    const std::string& which = arguments.Text(0);
    // The two channel names are tested before ids, so any other word is looked up as a private
    // conversation.
    if (which == "world" || which == "clan") {
        return PrintRows(driver, PublicView(which), "");
    }
    UIChatChannel* view = Window().Conversation(which);
    if (!view) {
        Fail("there is no conversation with {}", which);
    }
    PrintRows(driver, *view, "");
}

void SendPrivately(const ScriptWords& arguments) {
    const std::string& id = arguments.Text(0);
    // Checked before the window is touched, so a mistyped id fails without opening a conversation
    // for it.
    if (!IsChatId(id)) {
        Fail("{} is not a chat id of 10 letters and digits", id);
    }
    UIChannelManager& window = Window();
    // An existing conversation is reused. A new one starts from the id alone, and the lookup is
    // repeated below because the first one found nothing.
    if (!window.Conversation(id)) {
        window.ShowOrCreatePrivateChannel(ChannelData{id, "", ""});
    }
    SendAsTyped(*window.Conversation(id), arguments.Text(1));
}

void PrintFriends(const Driver& driver) {
    for (const ChatUserData& user : ChatHandler::Instance().FriendList()) {
        // Built for each friend only to get the status in words, from the user and the status that
        // the friend list holds.
        const StatusData status{user, user.status, false, {}};
        driver.Print(fmt::format("{} {} {}", user.id, user.name, status.GetReadableStatus()));
    }
}

/// A call-off of someone's challenge, as only its challenger should send: the others must ignore
/// it.
void PostCancel(const ScriptWords& arguments) {
    // Only the room code comes from the script; the other values are fixed and merely fill the
    // message.
    PWMData challenge(1000, BetType::Gold, 1, 0);
    challenge.roomCode = arguments.Text(1);
    // Goes straight to ChatHandler, past the text field and the view's send handler, since what is
    // sent is a command message and not typed text.
    ChatHandler::Instance().SendPublishMessage(
        *PublicView(arguments.Text(0)).channelInfo,
        MessageData(MessageCmd::CancelPWM, challenge.ToJson()));
}

/// What the chat last handed to the match flow.
void PrintMatch(const Driver& driver) {
    const PvPGameConfig& config = PvPGameFlowHandler::Instance().Config();
    // What is printed as code= is the config's password field. Any bet type other than Gold prints
    // as crystal.
    driver.Print(fmt::format("code={} bet={} type={} players={}", config.password, config.bet,
                             config.betType == BetType::Gold ? "gold" : "crystal",
                             config.maxPlayer));
}

}  // namespace

void AddChatCommands(Driver& driver) {
    driver.Add("chat send", "CHANNEL TEXT", [](const ScriptWords& arguments) {
        SendAsTyped(PublicView(arguments.Text(0)), arguments.Text(1));
    });
    driver.Add("chat private", "ID TEXT", SendPrivately);
    // The lambda outlives this function, but its capture refers to the caller's Driver and not to
    // a local, so that Driver must live as long as its commands.
    driver.Add("chat rows", "[CHANNEL|ID]",
               [&](const ScriptWords& arguments) { Rows(driver, arguments); });
    driver.Add("friends", "", [&](const ScriptWords&) { PrintFriends(driver); });
    driver.Add("chat match", "", [&](const ScriptWords&) { PrintMatch(driver); });
    driver.Add("chat cancel", "CHANNEL CODE", PostCancel);
}

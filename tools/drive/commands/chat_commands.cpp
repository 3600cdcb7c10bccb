// chat send, chat private, chat rows, friends, chat match, chat cancel; until/expect row,
// until/expect friend
#include "community/chat/chat_handler.h"
#include "community/chat/chat_panel_manager.h"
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

UIChannelManager& Window() {
    const Ref<ChatPanelManager> panel = ChatPanelManager::Instance();
    if (!panel || !panel->ChannelManager) {
        Fail("this screen has no chat panel");
    }
    return *panel->ChannelManager;
}

UIChatChannel& PublicView(const std::string& channel) {
    UIChannelManager& window = Window();
    const std::size_t index = channel == "world" ? 0 : channel == "clan" ? 1 : 2;
    if (index >= window.publicChannels.size() || !window.publicChannels[index]) {
        Fail("there is no {} channel here; name world or clan", channel);
    }
    UIChatChannel& view = *window.publicChannels[index];
    if (!view.channelInfo) {
        Fail("the {} channel is not joined", channel);
    }
    return view;
}

void SendAsTyped(UIChatChannel& view, const std::string& text) {
    if (!view.InputFieldChat) {
        Fail("the view has no text field");
    }
    view.InputFieldChat->SetText(text);
    view.OnEnterSend();
}

/// What a row shows: the words of a text row, line by line, or what an emotion or challenge is.
std::string RowText(const UIMessageBase& row) {
    if (const auto* challenge = dynamic_cast<const UIPlayWithMeItem*>(&row)) {
        return fmt::format("challenge {} {} {} {}", challenge->data.bet,
                           challenge->data.betType == BetType::Gold ? "gold" : "crystal",
                           challenge->data.roomCode,
                           challenge->isWaitingForOpt ? "open" : "closed");
    }
    const auto& item = dynamic_cast<const UIMessageItem&>(row);
    if (item.isEmotionMsg) {
        return "emotion " + item.emotion->sprite.Name();
    }
    std::string text = item.chatMessage->GetText();
    std::ranges::replace(text, '\n', '|');
    return text;
}

void AddRows(std::vector<std::string>& lines, const UIChatChannel& view,
             const std::string& prefix) {
    for (const Ref<UIMessageBase>& row : view.Messages()) {
        if (row) {
            lines.push_back(fmt::format("{}{}: {}", prefix, row->info.name, RowText(*row)));
        }
    }
}

void PrintRows(const Driver& driver, const UIChatChannel& view, const std::string& prefix) {
    std::vector<std::string> lines;
    AddRows(lines, view, prefix);
    for (const std::string& line : lines) {
        driver.Print(line);
    }
}

/// Every row of every channel and conversation, as `CHANNEL SENDER: TEXT`.
std::vector<std::string> AllRows(const UIChannelManager& window) {
    std::vector<std::string> lines;
    const char* names[] = {"world", "clan"};
    for (std::size_t i = 0; i < window.publicChannels.size() && i < 2; ++i) {
        if (window.publicChannels[i] && window.publicChannels[i]->channelInfo) {
            AddRows(lines, *window.publicChannels[i], std::string(names[i]) + " ");
        }
    }
    for (const auto& [id, conversation] : window.Conversations()) {
        if (conversation.chatChannel) {
            AddRows(lines, *conversation.chatChannel, id + " ");
        }
    }
    return lines;
}

void PrintAllRows(const Driver& driver) {
    for (const std::string& line : AllRows(Window())) {
        driver.Print(line);
    }
}

/// The rows of the screen's chat, or none when the screen has no chat panel.
std::vector<std::string> RowsHere() {
    const Ref<ChatPanelManager> panel = ChatPanelManager::Instance();
    if (!panel || !panel->ChannelManager) {
        return {};
    }
    return AllRows(*panel->ChannelManager);
}

std::vector<std::string> FriendLines() {
    std::vector<std::string> lines;
    if (ChatHandler* chat = ChatHandler::Existing()) {
        for (const ChatUserData& user : chat->FriendList()) {
            const StatusData status{user, user.status, false, {}};
            lines.push_back(
                fmt::format("{} {} {}", user.id, user.name, status.GetReadableStatus()));
        }
    }
    return lines;
}

/// `connected`: the client is connected and the panel has joined its channels; `shown`: the
/// panel is open.
std::string DescribeChat() {
    const Ref<ChatPanelManager> panel = ChatPanelManager::Instance();
    ChatHandler* chat = ChatHandler::Existing();
    const bool joined = chat && chat->IsConnected() && panel && panel->ChannelManager &&
                        !panel->ChannelManager->publicChannels.empty() &&
                        panel->ChannelManager->publicChannels.front()->channelInfo;
    return fmt::format("{} {}", joined ? "connected" : "disconnected",
                       panel && panel->isShowed ? "shown" : "hidden");
}

bool AnyHolds(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::ranges::any_of(
        lines, [&](const std::string& line) { return line.find(wanted) != std::string::npos; });
}

std::string Described(const std::vector<std::string>& lines) {
    return lines.empty() ? std::string("none") : fmt::format("{}", fmt::join(lines, " / "));
}

void Rows(const Driver& driver, const ScriptWords& arguments) {
    if (arguments.Count() == 0) {
        return PrintAllRows(driver);
    }
    const std::string& which = arguments.Text(0);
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
    if (!IsChatId(id)) {
        Fail("{} is not a chat id of 10 letters and digits", id);
    }
    UIChannelManager& window = Window();
    if (!window.Conversation(id)) {
        window.ShowOrCreatePrivateChannel(ChannelData{id, "", ""});
    }
    SendAsTyped(*window.Conversation(id), arguments.Text(1));
}

void PrintFriends(const Driver& driver) {
    for (const std::string& line : FriendLines()) {
        driver.Print(line);
    }
}

/// Calls off the newest challenge of a channel as its challenger's leave button would, whoever
/// the player is: a cancel that the others must ignore unless it is the challenger's own.
void CancelNewestChallenge(const ScriptWords& arguments) {
    UIChatChannel& view = PublicView(arguments.Text(0));
    const auto& rows = view.Messages();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (const auto* challenge = dynamic_cast<const UIPlayWithMeItem*>(row->Get())) {
            ChatHandler::Instance().SendCancelPWM(*view.channelInfo, true, challenge->data);
            return;
        }
    }
    Fail("there is no challenge in the {} channel", arguments.Text(0));
}

/// What the chat last handed to the match flow.
void PrintMatch(const Driver& driver) {
    const PvPGameConfig& config = PvPGameFlowHandler::Instance().Config();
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
    driver.Add("chat rows", "[CHANNEL|ID]",
               [&](const ScriptWords& arguments) { Rows(driver, arguments); });
    driver.Add("friends", "", [&](const ScriptWords&) { PrintFriends(driver); });
    driver.Add("chat match", "", [&](const ScriptWords&) { PrintMatch(driver); });
    driver.Add("chat cancel", "CHANNEL", CancelNewestChallenge);
    // A row holds when a line of `chat rows` (with no argument) contains the text; a friend when a
    // line of `friends` does.
    driver.Add({.name = "chat",
                .holds =
                    [](const std::string& wanted) {
                        const ScriptWords state(DescribeChat());
                        return wanted == state.Text(0) || wanted == state.Text(1);
                    },
                .actual = DescribeChat});
    driver.Add({.name = "row",
                .holds = [](const std::string& wanted) { return AnyHolds(RowsHere(), wanted); },
                .actual = [] { return Described(RowsHere()); }});
    driver.Add({.name = "friend",
                .holds = [](const std::string& wanted) { return AnyHolds(FriendLines(), wanted); },
                .actual = [] { return Described(FriendLines()); }});
}

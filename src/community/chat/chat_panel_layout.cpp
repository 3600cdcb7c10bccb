/*
 * Builds the widgets of the chat panel and of its rows, and hands them to the managers through
 * their fields. AddChatPanel is the root: it makes the panel manager, the show button, the dimmer
 * and a sheet that starts out of sight, then fills the sheet part by part. The header has to come
 * before the chat window, which passes the header's chat tab on to the channel manager. The Build
 * functions at the end each fill one bare object with a row, a chat head or a conversation,
 * sharing the helpers above them.
 */
#include <memory>

#include "community/chat/chat_handler.h"
#include "community/chat/chat_panel_manager.h"
#include "community/chat/chat_panel_scale_manager.h"
#include "community/chat/emotion_manager.h"
#include "community/chat/ui_channel_manager.h"
#include "community/chat/ui_chat_channel.h"
#include "community/chat/ui_chat_rows.h"
#include "community/chat_builders.h"
#include "community/friends/friend_notification.h"
#include "community/friends/ui_friend_manager.h"
#include "core/screens/screens.h"
#include "core/utilities/text_extensions.h"
#include "engine/motion/animator.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace {

/// Other players' names, in a colour of their own.
constexpr Color NAME_COLOUR = Color::Hex(0xfb078b);

// The sheet is laid out on a width of 720, which leaves 30 free at its right. Insets of 20 on both
// sides of the sheet give the inner width of 650, so change the two widths together.
constexpr float SHEET_WIDTH = 690;
constexpr float INNER_WIDTH = 650;
constexpr float HEADER_HEIGHT = 96;
constexpr float TAB_HEIGHT = 72;
// The bar itself is 8 shorter than this, 88 high, and the 8 becomes the gap between a view and its
// bar.
constexpr float INPUT_BAR = 96;
constexpr float BOTTOM_MARGIN = 24;
constexpr float SLIDE_SECONDS = 0.28f;
constexpr float SHOW_BUTTON = 96;
constexpr float EMOTION_BUTTON = 96;
/// Room for a name of ten letters beside its two buttons.
constexpr float HEAD_WIDTH = 410;
constexpr float TALL_SCREEN_FOOT = 40;

// One move with two keys, at 0 and at SLIDE_SECONDS. The track finds its target by the name
// "sheet", which must match the child that AddChatPanel makes under the animator's object.
AnimationTrack Glide(Animated property, float from, float to, Ease ease) {
    return {"sheet", property, {{0, from, ease, {}}, {SLIDE_SECONDS, to, ease, {}}}};
}

// Show slides the sheet from -690 to 0 while it fades in, and hide runs the same way back. Both
// clips take their names from ChatPanelManager's constants, so that the manager and the graph
// agree on them.
std::shared_ptr<const AnimationGraph> PanelClips() {
    AnimationClip show{std::string(ChatPanelManager::SHOW_ANIMATION),
                       SLIDE_SECONDS,
                       false,
                       {Glide(Animated::X, -SHEET_WIDTH, 0, Ease::OutQuad),
                        Glide(Animated::Alpha, 0, 1, Ease::OutQuad)},
                       {}};
    AnimationClip hide{std::string(ChatPanelManager::HIDE_ANIMATION),
                       SLIDE_SECONDS,
                       false,
                       {Glide(Animated::X, 0, -SHEET_WIDTH, Ease::InQuad),
                        Glide(Animated::Alpha, 1, 0, Ease::InQuad)},
                       {}};
    // The first clip plays whenever the panel is switched on: the panel starts out of sight.
    AnimationClip away{"ChatAway",
                       0,
                       false,
                       {{"sheet", Animated::X, {{0, -SHEET_WIDTH, Ease::Linear, {}}}},
                        {"sheet", Animated::Alpha, {{0, 0, Ease::Linear, {}}}}},
                       {}};
    AnimationGraph graph;
    graph.clips = {away, show, hide};
    return std::make_shared<const AnimationGraph>(graph);
}

// Shared by the badges and the chat heads. One clip grows from 0.7 and the other shrinks from 1.5,
// but both end at 1, so the object rests at its natural size after either. The empty target stands
// for the object that carries the animator.
std::shared_ptr<const AnimationGraph> PopClips() {
    AnimationClip pop{
        "PopAnimation",
        0.3f,
        false,
        {{"", Animated::Scale, {{0, 0.7f, Ease::OutBack, {}}, {0.3f, 1, Ease::OutBack, {}}}}},
        {}};
    AnimationClip noti{
        "NotificationAnimation",
        0.35f,
        false,
        {{"", Animated::Scale, {{0, 1.5f, Ease::OutBack, {}}, {0.35f, 1, Ease::OutBack, {}}}}},
        {}};
    AnimationGraph graph;
    graph.clips = {pop, noti};
    return std::make_shared<const AnimationGraph>(graph);
}

/// A tab that stays down while it is chosen.
Toggle& AddTabToggle(SceneObject& parent, std::string_view name, const Spot& spot,
                     const Caption& caption, Sprite icon) {
    SceneObject& box = Kit::AddBox(parent, name, spot);
    Image& off = Kit::AddPlate(box, "off", Spot::Fill(), "ui/tab_off");
    Image& on = Kit::AddPlate(box, "on", Spot::Fill(), "ui/tab_on");
    // A sprite without a name makes a tab of text alone. With an icon the label starts at 62,
    // clear of the picture, which ends at 14 + 44 = 58; without one it starts at 10.
    if (!icon.Name().empty()) {
        Kit::AddPicture(box, "icon", Spot::Left(14, 0, 44, 44), std::move(icon));
        Kit::AddLabel(box, "label", Spot::Fill({62, 6, 10, 6}), caption, Voice::Value);
    } else {
        Kit::AddLabel(box, "label", Spot::Fill({10, 6, 10, 6}), caption, Voice::Value);
    }
    Toggle& toggle = box.Add<Toggle>();
    // Both plates fill the same box, so the toggle has to know which of them stands for on and
    // which for off.
    toggle.SetMarks(&on.Object(), &off.Object());
    return toggle;
}

constexpr float BADGE_SIDE = 40;

FriendNotification& AddBadge(SceneObject& parent, bool countsRequests,
                             const Spot& spot = Spot::TopRight(10, 10, BADGE_SIDE, BADGE_SIDE)) {
    SceneObject& badge = Kit::AddBox(parent, "notification", spot);
    // The badge keeps the corner given by its spot even where the parent lays out its children.
    badge.Require<Widget>().ignoresLayout = true;
    auto& notice = badge.Add<FriendNotification>();
    // Tells the two kinds of badge apart: true for the one on the friends tab, false for those on
    // the clan tab and the chat heads.
    notice.isFriendNotification = countsRequests;
    notice.backgroundImg = Kit::AddPicture(badge, "dot", Spot::Fill(), "ui/notice_dot");
    notice.number = Kit::AddLabel(badge, "number", Spot::Fill({4, 4, 4, 4}), {}, Voice::Tag);
    notice.animator = badge.Add<Animator>(PopClips());
    return notice;
}

Button& AddRoundPicture(SceneObject& parent, const Spot& spot) {
    Button& picture = Kit::AddBareButton(parent, "avartar", spot, "ui/card");
    // The inset leaves the card showing as a rim: in a button 76 wide the face is 56.
    Kit::AddPicture(picture.Object(), "face", Spot::Fill(Insets::All(10)), "icons/user");
    return picture;
}

/// The name and time over a row, with the name in its own widget so that no name is read as a
/// colour tag.
void AddNameLine(UIMessageBase& row, SceneObject& parent, const Spot& spot, bool mine) {
    SceneObject& line = Kit::AddRow(parent, "nameLine", spot, 10);
    line.Require<RowLayout>().alignment = mine ? Anchor::RIGHT : Anchor::LEFT;
    // The row keeps the width of its spot instead of closing round its labels. Of 460 the labels
    // use 220 + 10 + 150 = 380, and the 80 left over is what lets the alignment push them to one
    // side.
    line.Require<RowLayout>().fitContent = false;
    Text& name =
        Kit::AddLabel(line, "userName", Spot::Sized(220, 30), {}, Voice::Value, Anchor::LEFT);
    name.color = NAME_COLOUR;
    name.size = Theme::SMALL_TYPE;
    row.userName = name;
    Text& time = Kit::AddLabel(line, "userInfo", Spot::Sized(150, 30), {}, Voice::Note,
                               mine ? Anchor::RIGHT : Anchor::LEFT);
    row.userInfo = time;
}

void BuildMessageRow(SceneObject& root, bool mine) {
    Widget::Of(root).SetSize({INNER_WIDTH - 40, 120});
    auto& row = root.Add<UIMessageItem>();
    // Both kinds of bubble come out 500 wide in a row of 610: 610 - 110 for the player's own, 610
    // - 90 - 20 for the others.
    const float textLeft = mine ? 110 : 90;
    // The player's own rows have no picture, so their avartar field stays unset and code that uses
    // it must allow for that.
    if (!mine) {
        row.avartar = AddRoundPicture(root, Spot::TopLeft(0, -4, 76, 76));
        row.avartar->onClick.Add(row, &UIMessageBase::OnAvatarClick);
    }
    AddNameLine(row, root, Spot::Top(mine ? -10 : 50, 0, 460, 30), mine);
    const Spot bubbleSpot = Spot::Fill({textLeft, 34, mine ? 0.0f : 20.0f, 0});
    row.background =
        Kit::AddPlate(root, "background", bubbleSpot, mine ? "ui/card_selected" : "ui/panel");
    Text& words =
        Kit::AddLabel(row.background->Object(), "chatMessage", Spot::Fill({18, 12, 18, 12}), {},
                      Voice::Body, mine ? Anchor::TOP_RIGHT : Anchor::TOP_LEFT);
    // A long message breaks into more lines and keeps its type size, so it is the height of the
    // row that has to give.
    words.wrap = true;
    words.shrinkToFit = false;
    row.chatMessage = words;
    // Starts without a sprite. Its top lies level with the bubble's: offsets count upwards, so -34
    // here matches the bubble's top inset of 34.
    row.emotion = Kit::AddPicture(
        root, "emotion",
        mine ? Spot::TopRight(0, -34, 96, 96) : Spot::TopLeft(textLeft, -34, 96, 96), {});
}

void AddTextBar(UIChatChannel& view, SceneObject& parent) {
    // Under the view: the view's height is that of its rows alone.
    SceneObject& bar =
        Kit::AddBox(parent, "inputBar", Spot::Bottom(0, -INPUT_BAR, INNER_WIDTH, INPUT_BAR - 8));
    // The right inset of 250 makes room for the three buttons. The leftmost, send, reaches 164 +
    // 76 = 240 from the right edge, which leaves 10 between it and the field.
    SceneObject& field =
        Kit::AddPanel(bar, "InputFieldChat", Spot::Fill({0, 6, 250, 6}), Surface::Inset);
    auto& input = field.Add<TextInput>();
    Text& typed =
        Kit::AddLabel(field, "text", Spot::Fill({16, 8, 16, 8}), {}, Voice::Body, Anchor::LEFT);
    // What the player types is shown letter for letter, with no tag in it read as formatting.
    typed.richText = false;
    Text& hint = Kit::AddLabel(field, "placeholder", Spot::Fill({16, 8, 16, 8}),
                               Words("chat_type_here"), Voice::Note, Anchor::LEFT);
    input.SetParts(typed, &hint.Object());
    view.InputFieldChat = input;
    Button& send =
        Kit::AddIconButton(bar, "btnSend", Spot::Right(-164, 0, 76, 76), "chat/send", Tone::Blue);
    // The button does not send anything itself. It ends the edit, and whatever listens for the end
    // of the edit takes the text from there.
    send.onClick.Add(input, [&input] { input.EndEditing(); });
    view.emotionButton =
        Kit::AddIconButton(bar, "emotionButton", Spot::Right(-82, 0, 76, 76), "chat/smile");
    view.pwmButton =
        Kit::AddIconButton(bar, "pwmButton", Spot::Right(0, 0, 76, 76), "chat/duel", Tone::Amber);
}

/// A view of one channel: its rows above, its text bar below.
UIChatChannel& BuildChannelView(SceneObject& root, ChannelType type) {
    Widget::Of(root).Fill();
    auto& view = root.Add<UIChatChannel>();
    // The same view serves the world, the clan and single chats; this type is what tells them
    // apart. Tab, badge and clan notice are added by the caller where they apply.
    view.channelType = type;
    Kit::AddPanel(root, "backdrop", Spot::Fill(), Surface::Inset);
    view.channelNameText =
        Kit::AddLabel(root, "channelNameText", Spot::Top(0, -6, 400, 30), {}, Voice::Heading);
    // The top inset of 40 keeps the rows clear of the channel's name, which ends at 6 + 30 = 36.
    ScrollView& list = Kit::AddList(root, "messages", Spot::Fill({14, 40, 14, 10}), 12);
    // The clip sits on the list and not on the view, because the text bar hangs outside the view's
    // bounds and would be cut away with the rows.
    list.Object().Add<ClipRect>();
    view.content = Kit::ContentOf(list);
    AddTextBar(view, root);
    return view;
}

void AddClanNotice(UIChatChannel& view, SceneObject& root) {
    SceneObject& notice = Kit::AddBox(root, "clanMsg", Spot::Centre(0, 40, 520, 300));
    Kit::AddPanel(notice, "plate", Spot::Fill(), Surface::Card);
    Kit::AddLabel(notice, "words", Spot::Top(0, -30, 460, 120), Words("chat_no_clan"), Voice::Body);
    view.goClanButton = Kit::AddButton(notice, "goClanButton", Spot::Bottom(0, 30, 300, 96),
                                       Words("chat_go_clan"), Tone::Amber);
    // Plate, words and button share this one object, so the view can show or hide the whole notice
    // at once.
    view.clanMsg = notice;
}

void AddEmotionPicker(SceneObject& sheet) {
    SceneObject& holder = Kit::AddBox(sheet, "emotions", Spot::Fill());
    holder.Require<Widget>().ignoresLayout = true;
    // Made before the picker and so beneath it: a tap on the picker reaches an emotion, and a tap
    // beside it falls on this button, which closes the picker.
    Button& backdrop = Kit::AddBareButton(holder, "transparent", Spot::Fill());
    // Wide enough for five buttons: 5 * 96, four gaps of 8 and two insets of 16 make 544 of the
    // 560. A sixth emotion would need a wider picker.
    SceneObject& picker = Kit::AddBox(holder, "EmotionManager",
                                      Spot::Bottom(0, ChatPanelScaleManager::emotionPositions[0],
                                                   5 * EMOTION_BUTTON + 80, EMOTION_BUTTON + 40));
    auto& manager = picker.Add<EmotionManager>();
    SceneObject& panel = Kit::AddPanel(picker, "panel", Spot::Fill(), Surface::Frame);
    SceneObject& row = Kit::AddRow(panel, "row", Spot::Fill(Insets::All(16)), 8);
    // Emotions are numbered from 1, with the last one included. Picture, code and sprite all come
    // from the same number, so what is tapped is what is sent on.
    for (int i = 1; i <= EmotionManager::EMOTION_COUNT; ++i) {
        Button& button = Kit::AddBareButton(row, "emotion" + std::to_string(i),
                                            Spot::Sized(EMOTION_BUTTON, EMOTION_BUTTON),
                                            EmotionManager::SpriteOf(i));
        auto& emotion = button.Object().Add<Emotion>();
        emotion.button = button;
        emotion.code = EmotionManager::CodeOf(i);
        emotion.sprite = EmotionManager::SpriteOf(i);
        manager.emontionList.emplace_back(emotion);
    }
    manager.panel = panel;
    manager.transparent = backdrop.Object();
    backdrop.onClick.Add(manager, &EmotionManager::OnCloseClick);
}

void AddChatWindow(ChatPanelManager& panel, SceneObject& sheet, ScreenLocate screenLocate) {
    // The header starts 10 below the top bar and is 96 high, so it ends at 106 and the window
    // starts at 116, which leaves a gap of 10. The friend window uses the same sum.
    constexpr float WINDOW_TOP = Theme::TOP_BAR_HEIGHT + HEADER_HEIGHT + 20;
    SceneObject& window = Kit::AddBox(sheet, "chatWindow", Spot::Fill({20, WINDOW_TOP, 20, 0}));
    // Clear of the rounded corners at the foot of very tall screens.
    auto& corners = window.Add<IphoneXChatSizeScaler>();
    // The same top as in the window's spot; keep the two equal.
    corners.top = WINDOW_TOP;
    corners.bottom = TALL_SCREEN_FOOT;
    window.Add<Group>();
    auto& column = window.Add<ColumnLayout>(8);
    column.alignment = Anchor::TOP;
    auto& channels = window.Add<UIChannelManager>();
    panel.chatWindow = window;
    panel.ChannelManager = channels;

    SceneObject& tabs = Kit::AddRow(window, "tabs", Spot::Sized(INNER_WIDTH, TAB_HEIGHT), 10);
    tabs.Require<RowLayout>().alignment = Anchor::LEFT;
    auto& tabGroup = tabs.Add<ToggleGroup>();
    panel.chatToggleGroup = tabGroup;
    Toggle& worldTab =
        AddTabToggle(tabs, "btnWorld", Spot::Sized(200, TAB_HEIGHT), Words("chat_world"), {});
    Toggle& clanTab =
        AddTabToggle(tabs, "btnClan", Spot::Sized(200, TAB_HEIGHT), Words("chat_clan"), {});

    // Heads beyond the strip's width scroll sideways.
    SceneObject& strip = Kit::AddBox(window, "chatHead", Spot::Sized(INNER_WIDTH, 0));
    // The strip starts with no height, so until it is given some it takes only the column's
    // spacing between the tabs and the views.
    ScrollView& headList = ScrollView::Create(Widget::Of(strip), ScrollView::Axis::Horizontal);
    SceneObject& heads = headList.content->Object();
    heads.name = "chatHeadContent";
    auto& headRow = heads.Add<RowLayout>(8);
    headRow.alignment = Anchor::LEFT;
    // The content grows with its heads, and that is what makes it scroll: two heads take 410 + 8 +
    // 410 = 828, more than the strip's 650.
    headRow.fitContent = true;
    channels.chatHeadContent = heads;
    // The heads have a group apart from the World and Clan tabs, so choosing a head does not by
    // itself release either of those.
    channels.chatHeadToggleGroup = heads.Add<ToggleGroup>();

    // Starts from the first entry of the scale manager's sizes, as the emotion picker starts from
    // the first of its positions. The two tables have to keep the same order.
    SceneObject& views = Kit::AddBox(
        window, "views", Spot::Sized(INNER_WIDTH, ChatPanelScaleManager::chatPanelSizes[0]));
    views.Add<UIAutoScaleChannel>();
    SceneObject& world = Kit::AddBox(views, "worldView");
    UIChatChannel& worldView = BuildChannelView(world, ChannelType::World);
    worldView.tabToggle = worldTab;
    SceneObject& clan = Kit::AddBox(views, "clanView");
    UIChatChannel& clanView = BuildChannelView(clan, ChannelType::Clan);
    clanView.tabToggle = clanTab;
    clanView.notification = AddBadge(clanTab.Object(), false);
    AddClanNotice(clanView, clan);
    // World comes first and clan second, in the order of their tabs.
    channels.publicChannels = {worldView, clanView};
    // The tab was made by AddHeader, which is why the header must be built before this window.
    channels.chatTabToggle = panel.chatTab;
    channels.privateChannelParent = Kit::AddBox(views, "privateChannels");
    worldTab.SetGroup(&tabGroup);
    clanTab.SetGroup(&tabGroup);
    // World is the tab chosen at the start. It is set once both tabs are in the group, and without
    // announcing a change.
    worldTab.SetOnSilently(true);

    auto& scale = window.Add<ChatPanelScaleManager>();
    // The scale manager gets the strip and also the content inside it: the first is what takes up
    // room in the column, the second is what holds the heads.
    scale.chatHead = strip;
    scale.chatHeadContent = heads;
    (void)screenLocate;
}

void AddFriendWindow(ChatPanelManager& panel, SceneObject& sheet) {
    // The manager stays on while its rows are hidden, so that requests still reach it.
    SceneObject& holder = Kit::AddBox(
        sheet, "friendWindow",
        Spot::Fill({20, Theme::TOP_BAR_HEIGHT + HEADER_HEIGHT + 20, 20, BOTTOM_MARGIN}));
    auto& friends = holder.Add<UIFriendManager>();
    panel.FriendManager = friends;
    SceneObject& window = Kit::AddBox(holder, "friendPart");
    Kit::AddPanel(window, "backdrop", Spot::Fill(), Surface::Inset);
    ScrollView& list = Kit::AddList(window, "friendList", Spot::Fill(Insets::All(14)), 12);
    list.Object().Add<ClipRect>();
    friends.friendListContent = Kit::ContentOf(list);
    SceneObject& notice = Kit::AddBox(window, "friendText", Spot::Centre(0, 80, 520, 200));
    Kit::AddPicture(notice, "icon", Spot::Top(0, 0, 96, 96), "chat/friends");
    Kit::AddLabel(notice, "words", Spot::Bottom(0, 0, 520, 90), Words("chat_no_friends"),
                  Voice::Body);
    // The notice starts hidden, and the friend manager holds it to show when the list has nobody
    // in it.
    notice.SetActive(false);
    friends.friendText = notice;
    window.SetActive(false);
    // The panel gets this inner part and not the holder, so switching it off leaves the object
    // with the manager running.
    panel.friendWindow = window;
}

void AddHeader(ChatPanelManager& panel, SceneObject& sheet) {
    SceneObject& header =
        Kit::AddBox(sheet, "header",
                    Spot::Top(0, -Theme::TOP_BAR_HEIGHT - 10, SHEET_WIDTH - 40, HEADER_HEIGHT));
    auto& partGroup = header.Add<ToggleGroup>();
    Toggle& chatTab = AddTabToggle(header, "btnChatTab", Spot::BottomLeft(0, 0, 260, TAB_HEIGHT),
                                   Words("chat_tab_chat"), "chat/chat");
    Toggle& friendTab =
        AddTabToggle(header, "btnFriendTab", Spot::BottomLeft(270, 0, 260, TAB_HEIGHT),
                     Words("chat_tab_friends"), "chat/friends");
    // Counts friend requests. Unlike the clan tab's badge it is not handed to any manager here.
    AddBadge(friendTab.Object(), true);
    chatTab.SetGroup(&partGroup);
    friendTab.SetGroup(&partGroup);
    // Matches the start of the two windows: the chat window is left on and the friend part is
    // switched off.
    chatTab.SetOnSilently(true);
    panel.chatTab = chatTab;
    panel.friendTab = friendTab;
    panel.hideButton =
        Kit::AddIconButton(header, "hideButton", Spot::BottomRight(0, 0, 76, 76), "icons/close");
}

}  // namespace

void AddChatPanel(SceneObject& canvas, ScreenLocate screenLocate) {
    // Built while inactive and switched on as the last step, so that the components wake with
    // their fields already filled.
    SceneObject& root = canvas.AddInactiveChild("ChatPanel");
    Widget::Of(root).Fill();
    auto& panel = root.Add<ChatPanelManager>();
    panel.screenLocate = screenLocate;

    Button& show = Kit::AddIconButton(
        root, "showButton", Spot::BottomLeft(Theme::MARGIN, 242, SHOW_BUTTON, SHOW_BUTTON),
        "chat/chat", Tone::Blue);
    panel.showButton = show;
    panel.transparent = Kit::AddDimmer(root, "transparent").Object();
    panel.transparent->SetActive(false);

    SceneObject& sheet = Kit::AddBox(root, "sheet", Spot::Fill({0, 0, 720 - SHEET_WIDTH, 0}));
    auto& group = sheet.Add<Group>();
    // Alpha 0, no taps and a place 690 to the left repeat by hand what the first clip sets, so the
    // sheet is out of sight and out of the way before the animator has run.
    group.SetAlpha(0);
    group.blocksTaps = false;
    panel.sheet = group;
    Widget::Of(sheet).SetAnchoredPosition({-SHEET_WIDTH, 0});
    Kit::AddPanel(sheet, "frame", Spot::Fill(), Surface::Frame);
    AddHeader(panel, sheet);
    AddChatWindow(panel, sheet, screenLocate);
    AddFriendWindow(panel, sheet);
    // Comes last so that the picker and its backdrop lie over the header and both windows.
    AddEmotionPicker(sheet);
    // Sits on the root, one level above the sheet, because the tracks look for "sheet" below the
    // animator's object.
    panel.animator = root.Add<Animator>(PanelClips());
    root.SetActive(true);
}

void BuildChatRowMine(SceneObject& root) {
    BuildMessageRow(root, true);
}

void BuildChatRowOther(SceneObject& root) {
    BuildMessageRow(root, false);
}

void BuildChatConversation(SceneObject& root) {
    BuildChannelView(root, ChannelType::Individual);
}

void BuildChatHead(SceneObject& root) {
    Widget::Of(root).SetSize({HEAD_WIDTH, 76});
    auto& head = root.Add<UIChatHeadItem>();
    // On the root, so a pop scales the whole head with its buttons. The badge has an animator of
    // its own.
    head.mAnimator = root.Add<Animator>(PopClips());
    // The tab is a sibling of the small buttons, so that each takes its own taps.
    SceneObject& tab = Kit::AddBox(root, "tab");
    Image& off = Kit::AddPlate(tab, "off", Spot::Fill(), "ui/card");
    Image& on = Kit::AddPlate(tab, "on", Spot::Fill(), "ui/card_selected");
    auto& toggle = tab.Add<Toggle>();
    toggle.SetMarks(&on.Object(), &off.Object());
    head.toggle = toggle;
    head.avarta = Kit::AddPicture(tab, "avarta", Spot::Left(8, 0, 56, 56), "icons/user");
    // The name ends at 70 + 170 = 240. The add button starts at 410 - 80 - 72 = 258, so a wider
    // label would soon run under it.
    head.nickNameText = Kit::AddLabel(tab, "nickNameText", Spot::TopLeft(70, -6, 170, 34), {},
                                      Voice::Value, Anchor::LEFT);
    head.onlineStateText = Kit::AddLabel(tab, "onlineStateText", Spot::BottomLeft(70, 6, 170, 28),
                                         {}, Voice::Note, Anchor::LEFT);
    head.addFriendButton = Kit::AddIconButton(root, "addFriendButton", Spot::Right(-80, 0, 72, 72),
                                              "chat/add_friend", Tone::Blue);
    head.deleteButton =
        Kit::AddIconButton(root, "deleteButton", Spot::Right(-2, 0, 72, 72), "icons/close");
    // On the tab's own corner, clear of the close button.
    head.notification = AddBadge(tab, false, Spot::TopLeft(2, -2, BADGE_SIDE, BADGE_SIDE));
}

void BuildFriendRow(SceneObject& root) {
    Widget::Of(root).SetSize({INNER_WIDTH - 40, 110});
    auto& row = root.Add<UIFriendItem>();
    Kit::AddPanel(root, "card", Spot::Fill(), Surface::Card);
    row.avarta = Kit::AddPicture(root, "avarta", Spot::Left(16, 0, 76, 76), "icons/user");
    // The name ends at 108 + 260 = 368, well short of the chat button, which starts at 610 - 100 -
    // 76 = 434.
    row.nickNameText = Kit::AddLabel(root, "nickNameText", Spot::TopLeft(108, -14, 260, 40), {},
                                     Voice::Value, Anchor::LEFT);
    row.onlineStateText = Kit::AddLabel(root, "onlineStateText", Spot::BottomLeft(108, 14, 260, 34),
                                        {}, Voice::Note, Anchor::LEFT);
    Button& chat = Kit::AddIconButton(root, "chatButton", Spot::Right(-100, 0, 76, 76), "chat/talk",
                                      Tone::Blue);
    chat.onClick.Add(row, &UIFriendItem::OnChatClick);
    Button& unfriend =
        Kit::AddIconButton(root, "unfriendButton", Spot::Right(-14, 0, 76, 76), "chat/unfriend");
    unfriend.onClick.Add(row, &UIFriendItem::OnUnfriendClick);
}

void BuildFriendRequestRow(SceneObject& root) {
    Widget::Of(root).SetSize({INNER_WIDTH - 40, 110});
    // Size and spots are those of a friend row, so both kinds line up in one list; the selected
    // card and the line of words set a request apart.
    auto& row = root.Add<UIFriendRequestItem>();
    Kit::AddPanel(root, "card", Spot::Fill(), Surface::SelectedCard);
    row.avarta = Kit::AddPicture(root, "avarta", Spot::Left(16, 0, 76, 76), "icons/user");
    row.nickNameText = Kit::AddLabel(root, "nickNameText", Spot::TopLeft(108, -14, 260, 40), {},
                                     Voice::Value, Anchor::LEFT);
    Kit::AddLabel(root, "ask", Spot::BottomLeft(108, 14, 260, 34), Words("chat_friend_request"),
                  Voice::Note, Anchor::LEFT);
    Button& accept = Kit::AddIconButton(root, "acceptButton", Spot::Right(-100, 0, 76, 76),
                                        "icons/check", Tone::Amber);
    accept.onClick.Add(row, &UIFriendRequestItem::OAddFriendClick);
    Button& deny =
        Kit::AddIconButton(root, "denyButton", Spot::Right(-14, 0, 76, 76), "icons/close");
    deny.onClick.Add(row, &UIFriendRequestItem::OnRemoveFriendClick);
}

/*
 * Builds the lobby's widgets and stores those that change later in the lobby component's `Ref`
 * fields, which its methods then fill, show and hide. The screen is stacked from fixed heights
 * above its foot, with the boss in the space left under the header. Parts that exclude each other,
 * such as the two bosses or the play buttons, are all created here, and the lobby picks between
 * them at run time. Clicks are bound to the lobby's methods, and those of the lucky banner to
 * `notification`.
 */
#include "battle/battle_builders.h"
#include "battle/world_boss/game_manager_boss_word.h"
#include "battle/world_boss/notification.h"
#include "core/screens/screens.h"
#include "core/utilities/text_extensions.h"
#include "home/screen/menu_scene.h"

namespace {

using Lobby = GameManagerBossWord;

constexpr float WIDTH = 720 - 2 * Theme::MARGIN;
// From the foot of the screen up: the play buttons, the turns, the tier and the figures.
constexpr float PLAY_Y = 32;
// The play row ends at 32 + 108 = 140, which leaves 16 below this one. The 108 and the 68 of the
// turns row are written in `AddTurns`, so a change there has to be carried over here by hand.
constexpr float TURNS_Y = 156;
// The turns row ends at 156 + 68 = 224, 14 below the panel.
constexpr float TIER_Y = 238;
constexpr float TIER_HEIGHT = 206;
// Derived from the panel, so a taller panel pushes the figures up and, through `AddBossStage`,
// shrinks the boss's space.
constexpr float FIGURES_Y = TIER_Y + TIER_HEIGHT + Theme::GAP;
constexpr float FIGURES_HEIGHT = 96;

Sprite PictureOf(Lobby::Prize prize) {
    // Indexed by the enum's value, so the order must match `Prize`: Gold is 0 and EpicChest is 3.
    // A new prize needs its picture at the same position.
    constexpr std::string_view PICTURES[] = {"icons/gold", "icons/crystal", "chests/normal",
                                             "chests/epic"};
    return PICTURES[static_cast<int>(prize)];
}

// Both bosses get the same spot, as `ShowBoss` shows just one of them.
SceneObject& AddBossPicture(SceneObject& stage, std::string_view name, Sprite picture) {
    SceneObject& boss =
        Kit::AddPicture(stage, name, Spot::Sized(400, 340), std::move(picture)).Object();
    boss.Add<Bobbing>(8);
    return boss;
}

SceneObject& AddBossStage(SceneObject& screen, Lobby& lobby) {
    // Keeps the boss clear of the menu header above and of everything up to the top of the figures
    // below.
    const Insets between{0, MENU_HEADER_HEIGHT, 0, FIGURES_Y + FIGURES_HEIGHT + Theme::GAP};
    SceneObject& room = Kit::AddBox(screen, "boss", Spot::Fill(between));
    SceneObject& stage = Kit::AddBox(room, "stage", Spot::Sized(WIDTH, 500));
    // Added before the pictures so that it lies behind them.
    lobby.effectBoss = Kit::AddHalo(stage, Spot::Sized(600, 600), Theme::DANGER);
    lobby.boss1 = AddBossPicture(stage, "boss1", "previews/world1");
    lobby.boss2 = AddBossPicture(stage, "boss2", "previews/world2");
    lobby.txtNameBoss = Kit::AddLabel(stage, "name", Spot::Top(0, 0, WIDTH, 64), {}, Voice::Alarm);
    lobby.txtNameBoss->size = 46;

    Text& defeated =
        Kit::AddRibbon(stage, "txtDefeat", Spot::Sized(380, 84), Words("txt_defeated"));
    // The ribbon is the label's parent. Keeping that one in the `Ref` makes the band and its words
    // tilt, show and hide together.
    lobby.txtDefeat = defeated.Object().Parent();
    lobby.txtDefeat->SetLocalAngle(8);
    // Hidden from the start, because only the path for a beaten boss touches it later, to show it.
    lobby.txtDefeat->SetActive(false);

    lobby.frameHpBoss = Kit::AddBar(stage, "health", Spot::Bottom(0, 12, 600, 44), Theme::DANGER);
    // Put on the bar's parent and not on the fill, so the numbers span the whole bar. `OnCreate`
    // hides that same parent when there is no boss, and the numbers go with it.
    lobby.txtHpBoss = Kit::AddLabel(*lobby.frameHpBoss->Object().Parent(), "txtHpBoss",
                                    Spot::Fill(), {}, Voice::Tag);
    return stage;
}

// Returns only the figure, as the caption stays fixed. The two fit the 96 high tile closely: 10 +
// 30 from the top and 44 + 10 from the bottom make 94.
Text& AddStatistic(SceneObject& row, std::string_view name, const Caption& caption) {
    constexpr float TILE_WIDTH = 274;
    SceneObject& tile = Kit::AddPanel(row, name, Spot::Sized(TILE_WIDTH, FIGURES_HEIGHT));
    Kit::AddLabel(tile, "caption", Spot::Top(0, -10, TILE_WIDTH - 30, 30), caption, Voice::Note);
    return Kit::AddLabel(tile, "figure", Spot::Bottom(0, 10, TILE_WIDTH - 30, 44), {},
                         Voice::Value);
}

void AddFigures(SceneObject& screen, Lobby& lobby) {
    // Two tiles of 274 and the square button of 96 take 644 of the row's width before gaps.
    SceneObject& row =
        Kit::AddRow(screen, "figures", Spot::Bottom(0, FIGURES_Y, WIDTH, FIGURES_HEIGHT));
    lobby.txtTotalScore = AddStatistic(row, "damage", Words("worldboss_your_damage"));
    lobby.txtTotalScore->color = Theme::GOLD;
    lobby.txtUserActive = AddStatistic(row, "pilots", Words("worldboss_pilots"));
    lobby.leaderBoard = Kit::AddIconButton(
        row, "leaderBoard", Spot::Sized(FIGURES_HEIGHT, FIGURES_HEIGHT), "icons/trophy");
    lobby.leaderBoard->onClick.Add(lobby, &Lobby::ShowLeadBoard);
}

void AddNextTier(SceneObject& screen, Lobby& lobby) {
    constexpr float BAR_WIDTH = 486;
    constexpr float INSET = 26;
    SceneObject& panel = Kit::AddPanel(screen, "tier", Spot::Bottom(0, TIER_Y, WIDTH, TIER_HEIGHT));
    Kit::AddLabel(panel, "heading", Spot::TopLeft(INSET, -20, 270, Theme::TOUCH_SIZE),
                  Words("worldboss_next_reward"), Voice::Heading, Anchor::LEFT)
        .size = 26;
    lobby.frameReward =
        Kit::AddBar(panel, "progress", Spot::BottomLeft(INSET, 56, BAR_WIDTH, 28), Theme::GOLD);
    lobby.txtCurentTarget = Kit::AddLabel(panel, "from", Spot::BottomLeft(INSET, 18, 200, 32), {},
                                          Voice::Note, Anchor::LEFT);
    // Starts at 26 + 486 - 200 = 312, so its right edge, at 512, meets the end of the bar.
    lobby.txtNextTarget =
        Kit::AddLabel(panel, "to", Spot::BottomLeft(INSET + BAR_WIDTH - 200, 18, 200, 32), {},
                      Voice::Note, Anchor::RIGHT);

    lobby.reward = Kit::AddPicture(panel, "reward", Spot::Right(-30, 20, 100, 100), "icons/gold");
    // A child of the picture, so it disappears with it when `CheckReward` finds no tier left.
    lobby.txtValueAward = Kit::AddLabel(lobby.reward->Object(), "value",
                                        Spot::Bottom(0, -48, 130, 42), {}, Voice::Value);

    // Shares the left edge of 312 with the target label. The heading ends at 26 + 270 = 296, so
    // the two do not overlap.
    const Spot action = Spot::TopLeft(INSET + BAR_WIDTH - 200, -22, 200, Theme::TOUCH_SIZE);
    lobby.claim = Kit::AddButton(panel, "claim", action, Words("btn_claim"));
    lobby.claim->onClick.Add(lobby, &Lobby::ClaimReward);
    // Can stay on for good: the button around it is shown only while there is a reward to claim.
    Kit::AddNoticeDot(lobby.claim->Object()).SetActive(true);
}

void AddTurns(SceneObject& screen, Lobby& lobby) {
    SceneObject& row = Kit::AddRow(screen, "turns", Spot::Bottom(0, TURNS_Y, WIDTH, 68));
    lobby.totalTurn = Kit::AddFigureRow(row, "held", Spot::Sized(260, 68), Words("worldboss_turns"),
                                        "icons/boss");
    lobby.Time = Kit::AddFigureRow(row, "countTime", Spot::Sized(398, 68),
                                   Words("worldboss_next_turn"), "icons/clock");
    // The row that holds the icon, caption and time, so hiding it at the turn limit leaves no
    // caption behind.
    lobby.countTime = lobby.Time->Object().Parent();

    // The widths match the row above: 230 + 428 here and 260 + 398 there both make 658 before
    // gaps.
    SceneObject& buttons = Kit::AddRow(screen, "buttons", Spot::Bottom(0, PLAY_Y, WIDTH, 108));
    Button& free =
        Kit::AddButton(buttons, "btnFreeTurn", Spot::Sized(230, 108), Words("worldboss_free_turn"));
    Kit::LabelOf(free).size = Theme::HEADING_TYPE;
    free.onClick.Add(lobby, &Lobby::FreeTurnByVideo);
    lobby.btnFreeTurn = free.Object();
    // Stays hidden until `CheckCountTime` finds no turns held and the free one unused.
    lobby.btnFreeTurn->SetActive(false);

    // One size for both attack buttons, since they take each other's place.
    const Spot main = Spot::Sized(428, 108);
    Button& play = Kit::AddButton(buttons, "play", main, Words("worldboss_attack"), Tone::Amber);
    play.onClick.Add(lobby, &Lobby::PlayBossWorld);
    lobby.play = play.Object();

    lobby.playNow =
        Kit::AddButton(buttons, "playNow", main, Words("worldboss_attack_now"), Tone::Amber);
    lobby.playNow->onClick.Add(lobby, &Lobby::PlayNow);
    Text& words = Kit::LabelOf(*lobby.playNow);
    words.size = Theme::SMALL_TYPE;
    // The bottom margin of 64 keeps the words above the price, which reaches up to 16 + 46 = 62.
    Widget::Of(words.Object()).SetMargins({14, 10, 14, 64});
    // The "0" stands only until the turn clock writes the first price.
    lobby.txtPricePlayNow = Kit::AddAmount(lobby.playNow->Object(), "price",
                                           Spot::Bottom(0, 16, 300, 46), "icons/gold", "0");
    lobby.txtPricePlayNow->color = Theme::INK;

    // As wide as the whole row, because the lobby shows it only when the buttons are hidden.
    lobby.comingSoon = Kit::AddLabel(buttons, "comingSoon", Spot::Sized(WIDTH, 108),
                                     Words("msg_coming_soon"), Voice::Title)
                           .Object();
}

// Returns the line's background image, whose sprite `OpenListReward` swaps to mark the next tier.
Image& AddTierLine(SceneObject& column, const Lobby::Tier& tier) {
    SceneObject& line = Kit::AddPanel(column, "tier", Spot::Sized(556, 64), Surface::Inset);
    Kit::AddPicture(line, "target", Spot::Left(18, 0, 38, 38), "icons/boss");
    Kit::AddLabel(line, "damage", Spot::Left(70, 0, 220, 52), Grouped(tier.targetReward),
                  Voice::Value, Anchor::LEFT);
    // Lies between the damage and the prize: it spans 304 to 474 of the 556, the damage ends at
    // 290 and the prize starts at 484.
    Kit::AddLabel(line, "value", Spot::Right(-82, 0, 170, 52), "+" + Grouped(tier.valueReward),
                  Voice::Value, Anchor::RIGHT)
        .color = Theme::GOLD;
    Kit::AddPicture(line, "prize", Spot::Right(-18, 0, 54, 50), PictureOf(tier.prize));
    return line.Require<Image>();
}

void AddTierList(const MenuScene& menu, Lobby& lobby) {
    const Spot corner = Spot::TopRight(-Theme::MARGIN, -22, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
    Kit::AddIconButton(menu.screen, "btnListReward", corner, "icons/gift")
        .onClick.Add(lobby, &Lobby::OpenListReward);

    // Goes on the canvas and not the screen, while the button that opens it sits on the screen.
    const DialogFrame frame = Kit::AddDialog(menu.canvas, "listReward", Words("title_rewards"),
                                             {Theme::POPUP_WIDTH, 860});
    lobby.listReward = frame.root;
    // The boss's bright name lies right behind the banner.
    Kit::AddDimmer(frame.root, "shade").Object().SetSiblingIndex(0);
    Kit::AddCloseButton(frame.panel).onClick.Add(lobby, &Lobby::CloseListReward);
    lobby.txtTotalScore1 = Kit::AddFigureRow(frame.panel, "total", Spot::TopLeft(32, -24, 480, 64),
                                             Words("worldboss_your_damage"));
    // Ten lines of 64 and nine gaps of 8 make exactly 712, so another tier needs a taller column
    // and dialog.
    SceneObject& column = Kit::AddColumn(frame.panel, "tiers", Spot::Top(0, -114, 556, 712), 8);
    lobby.openImage = Kit::SpriteOf(Surface::SelectedCard);
    lobby.closeImage = Kit::SpriteOf(Surface::Inset);
    for (int index = 0; index < Lobby::TIER_COUNT; ++index) {
        // Lines and pictures are stored at their tier's index, which `OpenListReward` and
        // `CheckReward` rely on.
        lobby.listTargetAward[index] = AddTierLine(column, Lobby::TIERS[index]);
        lobby.listAvatarReward[index] = PictureOf(Lobby::TIERS[index].prize);
    }
}

void AddLuckyBanner(SceneObject& canvas, SceneObject& stage, notification& lucky) {
    // Sits over the stage just above the health bar: that ends at 12 + 44 = 56, so 12 are left
    // between them.
    const Spot spot = Spot::Bottom(0, 68, 600, Theme::TOUCH_SIZE);
    Button& banner = Kit::AddBareButton(stage, "Notification", spot, "ui/card_selected");
    banner.onClick.Add(lucky, &notification::CloseNoti);
    lucky.Notification = banner.Object();
    lucky.Notification->SetActive(false);
    Kit::AddPicture(banner.Object(), "piece", Spot::Left(18, 0, 52, 52), "icons/piece");
    // The left inset of 84 clears the picture, which ends at 18 + 52 = 70.
    lucky.txtNotification = Kit::AddLabel(banner.Object(), "text", Spot::Fill({84, 6, 20, 6}), {});
    // It holds a name that another player chose.
    lucky.txtNotification->richText = false;

    const DialogFrame frame = Kit::AddDialog(canvas, "MyReward", Words("worldboss_lucky_title"),
                                             {Theme::POPUP_WIDTH, 480});
    lucky.MyReward = frame.root;
    // Shares its centre with the picture: 20 - 140 and -62 - 58 both come to -120. Move or resize
    // them together.
    Kit::AddHalo(frame.panel, Spot::Top(0, 20, 280, 280));
    Kit::AddPicture(frame.panel, "piece", Spot::Top(0, -62, 116, 116), "icons/piece");
    Kit::AddLabel(frame.panel, "message", Spot::Top(0, -230, 540, 90),
                  Words("worldboss_lucky_you"));
    Kit::AddButton(frame.panel, "btnOk", Spot::Bottom(0, 36, 260, Theme::BUTTON_HEIGHT),
                   Words("btn_ok"), Tone::Amber)
        .onClick.Add(lucky, &notification::Ok);
}

}  // namespace

// The `Ref` fields have to be set before the lobby's `OnCreate` runs, as it uses them without
// checking. The boss's stage is built first and kept, because the lucky banner is placed on it at
// the end. The lobby and `notification` share one object, apart from the widgets they control.
void BuildWorldBossLobby(SceneObject& scene) {
    const MenuScene menu = AddMenuScene(scene, BackType::WORLD_BOSS, "mission3");
    SceneObject& rules = scene.AddChild("GameManagerBossWord");
    auto& lobby = rules.Add<Lobby>();
    SceneObject& stage = AddBossStage(menu.screen, lobby);
    AddMenuTitle(menu.screen, Words("btn_bossworld"));
    AddFigures(menu.screen, lobby);
    AddNextTier(menu.screen, lobby);
    AddTurns(menu.screen, lobby);
    AddTierList(menu, lobby);
    AddLuckyBanner(menu.canvas, stage, rules.Add<notification>());
}

/*
 * Builds the result dialogs that the battle's mode can end in and stores them in the fields of
 * UIGameplay, switched off until they are needed. AddResults chooses by mode; the functions it
 * calls lay out a ResultSheet, put the dialog's rules on its root, and hand those rules the labels
 * and buttons they write to. Calls on a sheet follow the order on screen, with the buttons last.
 * The mode and the level must be set beforehand, because the choice and some headings are made at
 * build time.
 */
#include "battle/results/results_layout.h"

#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/results/dialog_boss_campaign.h"
#include "battle/results/dialog_event_game.h"
#include "battle/results/endless_results.h"
#include "battle/results/flourishes.h"
#include "battle/results/gold_double_view.h"
#include "battle/results/result_sheet.h"
#include "battle/results/ui_endgame_controller.h"
#include "battle/world_boss/world_boss_results.h"
#include "core/profile/progress.h"
#include "core/scenes/game_context.h"
#include "core/widgets/image_change.h"
#include "engine/ui/image.h"
#include "home/missions/ui_end_special_mode.h"
#include "kit/effects.h"
#include "kit/kit.h"
#include "pvp/ranking/multi_dialog_win_lose.h"

namespace {

constexpr const char* GOLD = "icons/gold";
constexpr const char* EVENT_COIN = "icons/event_coin";

// Whatever the mode, the pair ends up in the same two fields, so a battle may build just one win
// and one defeat this way; another call would replace the first.
ResultSheet AddOutcome(SceneObject& canvas, UIGameplay& screen, bool won) {
    ResultSheet sheet(canvas, won ? "dialogWin" : "dialogLose",
                      Words(won ? "popup_victory" : "popup_defeat"),
                      won ? Voice::Banner : Voice::Alarm);
    (won ? screen.dialogWin : screen.dialogLose) = sheet.root;
    return sheet;
}

// The rules go on the root, so that switching it on runs their OnEnable, while `ui` is the body
// that they hide on closing. Call this before the labels are added, as the caller fills them in on
// the returned dialog.
template <class Dialog>
Dialog& AddRules(const ResultSheet& sheet) {
    auto& dialog = sheet.root.Add<Dialog>();
    dialog.ui = sheet.body;
    return dialog;
}

// A plain line, not a count: the count-up reads digits alone and would take "2:05" for 205.
Text& AddTime(ResultSheet& sheet) {
    return sheet.AddLine("time", Words("msg_time"), "icons/clock");
}

Text& AddGoldTotal(ResultSheet& sheet, bool isEndless) {
    Text& total = sheet.AddTotal("total", Words("msg_total_gold"), GOLD);
    // The figure's parent is its row, so the "x2" badge hangs on the row and moves with it.
    SceneObject& line = *total.Object().Parent();
    const Text& factor = Kit::AddRibbon(line, "effX2Gold", Spot::Centre(10, 0, 110, 48), "x2");
    SceneObject& badge = *factor.Object().Parent();
    // Off until GoldDoubleView switches it on as the doubling starts.
    badge.SetActive(false);
    badge.Add<PopIn>(2.0f);
    Effects::Add(badge, "star_landing");

    // Sits on the root next to the rules, so it wakes with its own dialog. For the endless dialogs
    // it also writes the starting figure on waking, by the same halving as ShowGoldTotal, so the
    // two agree in either order.
    auto& doubling = sheet.root.Add<GoldDoubleView>();
    doubling.txtGold = total;
    doubling.effX2Gold = badge;
    doubling.isEndless = isEndless;
    return total;
}

void AddLevelButtons(ResultSheet& sheet, UIGameplay& screen, bool won) {
    if (!won) {
        screen.btnHomeLose = sheet.AddButton("btnHomeLose", Words("result_home"));
        screen.btnUpgrade = sheet.AddButton("btnUpgrade", Words("title_upgrade"));
        screen.btnReplayLose =
            sheet.AddButton("btnReplayLose", Words("result_replay"), Tone::Amber);
        return;
    }
    // In the tutorial the way home gets the main tone as well, and with it the wide button.
    const Tone home = GameContext::Instance().isTutorial ? Tone::Amber : Tone::Blue;
    screen.btnHomeWin = sheet.AddButton("btnHomeWin", Words("result_home"), home);
    screen.btnReplayWin = sheet.AddButton("btnReplayWin", Words("result_replay"));
    screen.btnNext = sheet.AddButton("btnNext", Words("result_next"), Tone::Amber);
}

void AddCampaignResult(SceneObject& canvas, UIGameplay& screen, bool won) {
    ResultSheet sheet = AddOutcome(canvas, screen, won);
    // Opening the root alone therefore shows no panel; the body has to be switched on separately.
    sheet.body.SetActive(false);
    auto& dialog = AddRules<UIEndgameController>(sheet);
    dialog.isWin = won;
    dialog.txtLevel = sheet.AddHeading("txtLevel");
    dialog.txtMode = sheet.AddSubheading("txtMode");
    if (won) {
        // Read when the stars appear, not now, as the battle has not been fought yet. Without a
        // stored value, one star is shown.
        sheet.AddStars([] { return Progress::STARS[GameManager::levelScene].GetOr(1); });
    }
    dialog.txtTime = AddTime(sheet);
    dialog.txtGold = sheet.AddCount("gold", Words("msg_gold"), GOLD);
    dialog.txtGoldBoss = sheet.AddCount("bossGold", Words("msg_boss_kill"), GOLD);
    dialog.txtTotalGold = AddGoldTotal(sheet, false);
    AddLevelButtons(sheet, screen, won);
}

void AddBossResult(SceneObject& canvas, UIGameplay& screen, bool won) {
    ResultSheet sheet = AddOutcome(canvas, screen, won);
    auto& dialog = AddRules<DialogBossCampaign>(sheet);
    dialog.isWin = won;
    // The same four levels to a boss as in DialogBossCampaign::FullGold. The number is fixed as
    // the dialog is built.
    sheet.AddHeading("boss", Words("result_boss_number", GameManager::levelScene / 4));
    if (won) {
        // The dialog stores a new star in OnEnable, before the first wait of the reveal is over,
        // so the star just won is among those lit.
        sheet.AddStars([] { return Progress::BOSS_STARS[GameManager::levelScene].Get(); });
    }
    dialog.time = AddTime(sheet);
    // The dialog writes this figure with a plus sign, which the count-up keeps while it runs.
    dialog.gold = sheet.AddTotal("gold", Words("msg_gold"), GOLD);
    AddLevelButtons(sheet, screen, won);
}

void AddEventResult(SceneObject& canvas, UIGameplay& screen, bool won) {
    ResultSheet sheet = AddOutcome(canvas, screen, won);
    auto& dialog = AddRules<DialogEventGAme>(sheet);
    dialog.isWin = won;
    sheet.AddHeading("level", Words("title_level_with_value", GameManager::levelScene));
    dialog.time = AddTime(sheet);
    // These three count up one after another: coins, bonus, and then their sum.
    dialog.eventCoin = sheet.AddCount("coins", Words("msg_event_coin"), EVENT_COIN);
    dialog.bonus = sheet.AddCount("bonus", Words("msg_bonus"), EVENT_COIN);
    dialog.total = sheet.AddTotal("total", Words("result_total"), EVENT_COIN);
    (won ? screen.btnHomeWin : screen.btnHomeLose) =
        sheet.AddButton(won ? "btnHomeWin" : "btnHomeLose", Words("result_continue"), Tone::Amber);
}

// Endless and tournament share the field `dialogEndless`. A battle has one mode, so just one of
// them is built.
ResultSheet AddRunOver(SceneObject& canvas, UIGameplay& screen, const Caption& mode) {
    ResultSheet sheet(canvas, "dialogEndless", Words("result_game_over"), Voice::Alarm);
    screen.dialogEndless = sheet.root;
    sheet.AddHeading("mode", mode);
    return sheet;
}

void AddEndlessResult(SceneObject& canvas, UIGameplay& screen) {
    ResultSheet sheet = AddRunOver(canvas, screen, Words("title_endless"));
    auto& dialog = AddRules<DialogEndless>(sheet);
    // The wave is a plain line here, so the first count to start is that of the gold.
    dialog.txtWave = sheet.AddLine("wave", Words("msg_wave"), "icons/endless");
    dialog.txtGold = sheet.AddCount("gold", Words("msg_gold"), GOLD);
    dialog.txtBossGold = sheet.AddCount("bossGold", Words("msg_boss_kill"), GOLD);
    dialog.txtTotalGold = AddGoldTotal(sheet, true);
    screen.btnHomeLose = sheet.AddButton("btnHomeLose", Words("result_home"));
    screen.btnUpgrade = sheet.AddButton("btnUpgrade", Words("title_upgrade"));
    screen.btnReplayLose = sheet.AddButton("btnReplayLose", Words("result_replay"), Tone::Amber);
}

void AddMilestoneResult(SceneObject& canvas, UIGameplay& screen) {
    // Must keep the order of EndlessRewardType and have REWARD_KINDS entries, because UIEndlessWin
    // picks the group by the type's value.
    constexpr std::array PRIZES{"packs/gold3", "packs/crystal3", "chests/normal", "chests/epic"};
    ResultSheet sheet = AddOutcome(canvas, screen, true);
    auto& dialog = AddRules<UIEndlessWin>(sheet);
    sheet.AddHeading("heading", Words("result_stage_cleared"));
    SceneObject& stage = Kit::AddBox(sheet.panel, "reward", sheet.NextBand(224));
    Kit::AddHalo(stage, Spot::Centre(0, 22, 280, 280));
    for (int kind = 0; kind < UIEndlessWin::REWARD_KINDS; ++kind) {
        // The groups lie on top of one another in the same box; the dialog leaves on the one that
        // was won.
        SceneObject& group = Kit::AddBox(stage, "prize");
        Kit::AddPicture(group, "picture", Spot::Top(0, 0, 200, 170), PRIZES[kind])
            .Object()
            .Add<Bobbing>(5);
        Text& amount = Kit::AddLabel(group, "amount", Spot::Bottom(0, 0, 320, 50), {}, Voice::Tag);
        amount.size = Theme::TITLE_TYPE;
        dialog.groupReward[kind] = group;
        dialog.rewardQualityTexts[kind] = amount;
    }
    dialog.goldWave = sheet.AddCount("gold", Words("msg_gold"), GOLD);
    dialog.goldBoss = sheet.AddCount("bossGold", Words("msg_boss_kill"), GOLD);
    dialog.txtTotalGold = AddGoldTotal(sheet, true);
    dialog.claimBtn = sheet.AddButton("claimBtn", Words("btn_claim"), Tone::Amber);
}

void AddTournamentResult(SceneObject& canvas, UIGameplay& screen) {
    ResultSheet sheet = AddRunOver(canvas, screen, Words("title_tournament"));
    auto& dialog = AddRules<DialogEndTour>(sheet);
    dialog.txtTime = AddTime(sheet);
    dialog.txtWave = sheet.AddCount("wave", Words("msg_wave"), "icons/endless");
    dialog.txtHighWave = sheet.AddTotal("highWave", Words("msg_high_wave"), "icons/trophy");
    screen.btnHomeTournament =
        sheet.AddButton("btnHomeTournament", Words("result_continue"), Tone::Amber);
}

void AddMatchResult(SceneObject& canvas, UIGameplay& screen, bool won) {
    ResultSheet sheet = AddOutcome(canvas, screen, won);
    // This dialog brings its own dimmer, and index 0 puts it before its siblings, behind the
    // panel.
    Kit::AddDimmer(sheet.root).Object().SetSiblingIndex(0);
    sheet.AddHeading("mode", Words("btn_multiplayer"));
    auto& result = sheet.root.Add<MultiDialogWinLose>();
    result.isWin = won;
    result.cause = sheet.AddSentence("cause");
    result.wave = sheet.AddLine("wave", Words("msg_wave"), "icons/waves");
    // The field is called `gold` but takes the time label.
    result.gold = AddTime(sheet);
    result.award = sheet.AddLine("award", Words("pvp_pot"), GOLD);
    // Reaches the row through the figure's parent and finds the picture by name, so it depends on
    // the row calling it "icon".
    Image& icon = result.award->Object().Parent()->Find("icon")->Require<Image>();
    auto& change = icon.Object().Add<ImageChange>();
    // The order matters to whoever picks by index: 0 is the crystal and 1 the gold.
    change.listSprite = {Sprite("icons/crystal"), Sprite(GOLD)};
    change.tmp = icon;
    result.awardIcon = change;
    result.bonusPoint = sheet.AddLine("bonusPoint", Words("pvp_points"), "ui/star_on");
    result.totalPoint = sheet.AddTotal("totalPoint", Words("pvp_total_points"), "pvp/badge1");
    (won ? screen.btnHomeWin : screen.btnHomeLose) =
        sheet.AddButton(won ? "btnHomeWin" : "btnHomeLose", Words("pvp_lobby"));
    (won ? screen.btnRefindWin : screen.btnRefindLose) =
        sheet.AddButton(won ? "btnRefindWin" : "btnRefindLose", Words("result_new_rival"));
    (won ? screen.btnReplayPVPWin : screen.btnReplayPVPLose) = sheet.AddButton(
        won ? "btnReplayPVPWin" : "btnReplayPVPLose", Words("result_rematch"), Tone::Amber);
    // Has to follow the buttons, since it reads the field that was just filled. Its parent is the
    // row that holds the three of them.
    result.rematch = (won ? screen.btnReplayPVPWin : screen.btnReplayPVPLose)->Object();
    result.normalGroup = result.rematch->Parent();
    // The share button exists on a win alone, so `btnShareWin` stays unset for a defeat.
    if (won) {
        result.btnShareWin = Kit::AddIconButton(sheet.panel, "btnShareWin",
                                                Spot::TopRight(-14, -14, 72, 72), "icons/share");
    }
}

// Takes the sheet by value: the copy points at the same scene objects and carries the cursor on
// from where it stood, which also lets a const sheet be passed. The dialog returned lives in the
// scene, not in the sheet, so the reference outlasts the call.
template <class Dialog>
Dialog& FillTurnResult(ResultSheet sheet) {
    auto& dialog = AddRules<Dialog>(sheet);
    sheet.AddHeading("mode", Words("btn_bossworld"));
    dialog.txtTime = AddTime(sheet);
    dialog.txtTotalDame = sheet.AddTotal("damage", Words("worldboss_damage"), "icons/boss");
    dialog.Home = sheet.AddButton("Home", Words("result_continue"), Tone::Amber);
    return dialog;
}

void AddWorldBossResults(SceneObject& canvas, UIGameplay& screen) {
    // The defeat's body starts hidden, while the other two show theirs as soon as the root is
    // switched on.
    FillTurnResult<UiLoseBossWorld>(AddOutcome(canvas, screen, false)).ui->SetActive(false);
    FillTurnResult<UiWinBossWorld>(AddOutcome(canvas, screen, true));
    // Running out of time uses the rules of a win under a title of its own. It is built by hand
    // because AddOutcome would overwrite the win dialog.
    const ResultSheet timeUp(canvas, "dialogOutOfTime", Words("result_time_up"), Voice::Banner);
    screen.dialogOutOfTime = FillTurnResult<UiWinBossWorld>(timeUp).Object();
}

SceneObject& AddHiddenEffect(SceneObject& canvas, std::string_view name, std::string_view effect) {
    SceneObject& holder = canvas.AddInactiveChild(name);
    Effects::Add(holder, effect);
    return holder;
}

// The outcome is not known while the screen is being built, so both dialogs are made ahead.
void AddBothOutcomes(void (*add)(SceneObject&, UIGameplay&, bool), SceneObject& canvas,
                     UIGameplay& screen) {
    add(canvas, screen, true);
    add(canvas, screen, false);
}

}  // namespace

void AddResults(SceneObject& canvas, UIGameplay& screen, const GameManager& manager) {
    screen.bgDark = Kit::AddDimmer(canvas, "bgDark").Object();
    screen.bgDark->SetActive(false);
    // Added once the background is off, so that the fade plays when a result opens and not during
    // the building.
    screen.bgDark->Add<FadeInOnEnable>();
    screen.fxWin = AddHiddenEffect(canvas, "fxWin", "victory_sky");
    screen.fxLose = AddHiddenEffect(canvas, "fxLose", "defeat_embers");
    // Its Show does nothing, but the endless results call it without a check, so the field has to
    // be filled.
    screen.uiDoubleGold = canvas.Add<UIDoubleGold>();

    switch (manager.GetGameMode()) {
        case GamePlayMode::PVP:
            AddBothOutcomes(AddMatchResult, canvas, screen);
            break;
        case GamePlayMode::BossCampaign:
            AddBothOutcomes(AddBossResult, canvas, screen);
            break;
        case GamePlayMode::Event:
            AddBothOutcomes(AddEventResult, canvas, screen);
            break;
        case GamePlayMode::Tournament:
            AddTournamentResult(canvas, screen);
            break;
        case GamePlayMode::BossWorld:
            AddWorldBossResults(canvas, screen);
            break;
        // Reaching the milestone fills `dialogWin` and death fills `dialogEndless`, so the two do
        // not collide.
        case GamePlayMode::Endless:
            AddMilestoneResult(canvas, screen);
            AddEndlessResult(canvas, screen);
            break;
        // Modes not named above get the campaign pair, and the special-mode result is built beside
        // it in a field of its own.
        default:
            AddBothOutcomes(AddCampaignResult, canvas, screen);
            screen.dialogSpecialResult = UIEndSpecialMode::Build(canvas).Object();
    }
}

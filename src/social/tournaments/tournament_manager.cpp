/*
 * Drives the tournament screen. `TournamentManager` listens to the handler's state signal while it
 * is enabled, starts the handler shortly after the first frame, and on each report hides
 * everything and shows the one view that fits. The views take their figures from the reported info
 * and from the handler, and their clocks from its tick signals. Joining takes the fee from the
 * wallet before the battle is loaded; claiming is recorded with the handler before the prize is
 * paid.
 */
#include "social/tournaments/tournament_manager.h"

#include <fmt/format.h>

#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/standing.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/time/asyn_date_time.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/panel/ui_reward_all.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/wallet/gold_inapp.h"
#include "social/players/player_identity.h"
#include "social/tournaments/tour_leaderboard.h"
#include "social/tournaments/tournament_handler.h"

namespace VynTournament {

namespace {

// Indexed by the number of the `EventState`, so the order must follow the enum, and a new state
// needs a name here.
constexpr std::string_view STATE_NAMES[] = {"Ended", "OnGoing", "OnRewarding", "Coming"};

// The screen can show a league other than the player's. The play button and the player's own line
// appear only when the two match.
bool IsOwnLeague() {
    return ItemManager::tournamentLeague == static_cast<int>(ItemManager::activeTourCP);
}

// Accepts an unset reference, so a view may lack the piece.
void SetShown(const Ref<SceneObject>& piece, bool shown) {
    if (piece) {
        piece->SetActive(shown);
    }
}

void SetShown(const Ref<Text>& text, bool shown) {
    if (text) {
        text->Object().SetActive(shown);
    }
}

}  // namespace

// Keeps the button away until `UpdateTourInfo` knows whether this league is the player's. The
// reward view has no such button, hence the test.
void OnGoingTournament::OnCreate() {
    if (playButton) {
        playButton->Object().SetActive(false);
    }
}

void OnGoingTournament::OnEnable() {
    // Goes through `TickSource`, so the reward view inherits this and still listens to its own
    // clock.
    TickSource().Add(*this, &OnGoingTournament::onTick);
}

void OnGoingTournament::OnDisable() {
    // `TickSource` reaches the handler through `Instance`, so this first makes sure that one still
    // exists; without it there is no subscription to end.
    if (TournamentHandler::Existing()) {
        TickSource().Remove(*this);
    }
}

Signal<std::string>& OnGoingTournament::TickSource() const {
    // Play ends when the reward period begins, so the time left is the time until the rewards.
    return TournamentHandler::Instance().onRewardTimeTickEvent;
}

// Fills the whole view from one report. It can be called again for a newer report, because every
// part is overwritten or hidden.
void OnGoingTournament::Show(const UITourInfo& tourInfo) {
    Object().SetActive(true);
    UpdateTourInfo(tourInfo);
    // Stands in when the report has no reward rows; every player is then listed with an empty
    // reward. It is static so that a reference to it can be passed on.
    static const std::vector<RewardInfo> NO_ROWS;
    OnReceivedData(tourInfo.players,
                   tourInfo.playerRewardInfos ? *tourInfo.playerRewardInfos : NO_ROWS);
    const std::optional<PlayerInfo>& own = TournamentHandler::Instance().AsynUserInfo();
    // Without a record of the player this passes null, which hides the own line.
    UpdateMyInfo(own ? &*own : nullptr);
    // Leagues count from 1 and pictures from 0: league 3 uses index 2. A value of 0 would give -1
    // and is raised to 0.
    const int league = std::max(static_cast<int>(ItemManager::activeTourCP) - 1, 0);
    for (const Ref<ImageChange>& icon : leagueIcon) {
        icon->ChangeImageUI(league, false);
    }
    if (leagueName) {
        // A league beyond the list of names gets the last name.
        leagueName->SetText(LEAGUE_NAMES[std::min<std::size_t>(league, LEAGUE_NAMES.size() - 1)]);
    }
}

void OnGoingTournament::UpdateTourInfo(const UITourInfo& tourInfo) {
    players->SetText(Grouped(tourInfo.totalUsers));
    rewards->SetText(Grouped(tourInfo.totalRewards));
    // The text and the icon are set together by the layout, so one test covers both.
    if (playButtonText) {
        playButtonText->SetText(fmt::to_string(tourInfo.requiredQuality));
        playButtonRewardUnitIcon->sprite = GetRewardIconSprite(tourInfo.bonusType);
    }
    if (playButton) {
        playButton->Object().SetActive(IsOwnLeague());
    }
    rewardUnitIcon->sprite = GetRewardIconSprite(tourInfo.bonusType);
}

Sprite OnGoingTournament::GetRewardIconSprite(BonusType bonusType) const {
    // Place 0 is gold and place 1 crystal, as the layout fills them. Any currency that is not
    // crystal counts as gold.
    return rewardIconSprites[bonusType == BonusType::Crystal ? 1 : 0];
}

// Shows the local player's run. With a null user the old texts stay as they are, but the line is
// hidden, so they are not seen.
void OnGoingTournament::UpdateMyInfo(const PlayerInfo* user) {
    if (user) {
        myName->SetText(user->nickname);
        myWave->SetText(fmt::to_string(user->wave));
        myTime->SetText(user->maTime);
    }
    const bool own = IsOwnLeague() && user;
    SetShown(Me, own);
    SetShown(myName, own);
    if (myWave->Object().Parent()) {
        // The parent holds the icon next to the number, so hiding just the text would leave the
        // icon behind.
        myWave->Object().Parent()->SetActive(own);
    }
    if (myTime->Object().Parent()) {
        myTime->Object().Parent()->SetActive(own);
    }
}

// The step that the reward view replaces, to read the claim figures along with the rows.
void OnGoingTournament::OnReceivedData(const std::vector<PlayerInfo>& players,
                                       const std::vector<RewardInfo>& rewardInfos) {
    FillRows(players, rewardInfos);
}

void OnGoingTournament::FillRows(const std::vector<PlayerInfo>& players,
                                 const std::vector<RewardInfo>& rewardInfos) {
    // All rows go first, otherwise a shorter ranking would leave players of the previous one at
    // the end.
    for (const Ref<TourUserRankItem>& row : listRankItem) {
        row->Object().SetActive(false);
    }
    // More players than rows fill the rows there are; a rank past the reward rows wins nothing.
    const std::size_t shown = std::min(players.size(), listRankItem.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const RewardInfo reward = i < rewardInfos.size() ? rewardInfos[i] : RewardInfo{};
        listRankItem[i]->Object().SetActive(true);
        // The place in the list is the rank, so the players must arrive sorted. With 12 players,
        // 10 rows and 3 rewards, ranks 1 to 3 get their reward, 4 to 10 an empty one, and the last
        // two are not shown.
        listRankItem[i]->SetData(players[i], reward, static_cast<int>(i) + 1);
    }
}

void OnGoingTournament::onTick(std::string text) {
    clock->SetText(text);
}

// Pays the entry fee and goes to the battle, or offers the shop when the wallet is short. Currency
// and fee are read from the handler at the press, not from the button's text.
void OnGoingTournament::OnPlayNowButtonClick() {
    const TournamentHandler& handler = TournamentHandler::Instance();
    const BonusType currency = handler.RewardBonusType();
    const int fee = handler.RequireGoldOrCrystal();
    GoldInapp& wallet = GoldInapp::Instance();
    const bool crystals = currency == BonusType::Crystal;
    if (crystals ? wallet.CheckCrystal(fee) : wallet.CheckGold(fee)) {
        if (crystals) {
            wallet.UpdateCrystal(-fee, SpendCrystal::Tournament);
        } else {
            wallet.UpdateGold(-fee, SpendGold::Tournament);
        }
        // Takes away the chance of a second press, which would charge the fee again.
        playButton->Object().SetActive(false);
        TournamentHandler::Instance().JoinTournament();
        WaitScene::Instance().LoadScene("LoadingGameTournament");
        return;
    }
    // Both shortages open the shop on its first page.
    DialogConfirm::Instance().Show(
        Tr(crystals ? "msg_not_enough_crystal" : "msg_not_enough_gold"),
        [] { DialogInapp::Instance().Show(DialogInapp::TAB_GOLD, true); });
}

Signal<std::string>& OnRewardingTournament::TickSource() const {
    // In the reward period the clock runs to the end of the tournament.
    return TournamentHandler::Instance().onEndTimeTickEvent;
}

void OnRewardingTournament::OnReceivedData(const std::vector<PlayerInfo>& players,
                                           const std::vector<RewardInfo>& rewardInfos) {
    FillRows(players, rewardInfos);
    const TournamentHandler& handler = TournamentHandler::Instance();
    // The claim figures are kept in fields, and `OnClaimClick` pays from them. The player so gets
    // what the card showed, whatever the handler answers after the claim is recorded.
    claimRewardQuality = static_cast<float>(handler.MyClaimReward());
    claimRewardChess = handler.MyClaimRewardChess();
    claimRewardChessType = handler.MyClaimRewardChessType();
    topIndex = handler.MyTopPosition();
    currency = handler.RewardBonusType();
    UpdateClaimInfo();
}

void OnRewardingTournament::UpdateClaimInfo() {
    claimButton->Object().SetActive(TournamentHandler::Instance().IsShowClaimButton());
    // Both groups receive the amount, since which of them is visible is decided further down.
    const std::string amount = Grouped(static_cast<std::int64_t>(claimRewardQuality));
    claimRewardText->SetText(amount);
    claimRewardText2->SetText(amount);
    claimRewardUnitIcon->sprite = GetRewardIconSprite(currency);
    claimRewardUnitIcon2->sprite = GetRewardIconSprite(currency);
    // The extra prize decides the group: 0 shows the plain amount, 2 shows the amount with a
    // picture and "2 X".
    const bool chest = claimRewardChess > 0;
    groupNoChest->SetActive(!chest);
    groupChest->SetActive(chest);
    contentChest->Object().SetActive(chest);
    if (chest) {
        contentChest->SetText(fmt::format("{} X", claimRewardChess));
    }
    typeChest->sprite = allChest[static_cast<int>(claimRewardChessType)];
}

// The order matters. The button goes first, so that it cannot be pressed twice, and the claim is
// recorded before anything is paid; the other way round, a stop in between would leave a paid
// prize still open to claim.
void OnRewardingTournament::OnClaimClick() {
    AnalysticManager::TournamentClaim(topIndex);
    claimButton->Object().SetActive(false);
    TournamentHandler::Instance().Claim();
    PayPrize();
    PayExtraPrize();
}

void OnRewardingTournament::PayPrize() const {
    const int amount = static_cast<int>(claimRewardQuality);
    GoldInapp& wallet = GoldInapp::Instance();
    if (currency == BonusType::Crystal) {
        wallet.UpdateCrystal(amount, CollectCrystal::Tourament);
    } else {
        wallet.UpdateGold(amount, CollectGold::Tournament);
    }
    // The wallet has its amount by now. The reward panel only displays it, so an empty prize or an
    // absent panel ends here without losing anything.
    if (amount <= 0 || !UIRewardAll::instance) {
        return;
    }
    if (currency == BonusType::Crystal) {
        UIRewardAll::instance->ShowCrystal(amount);
    } else {
        UIRewardAll::instance->ShowGold(amount);
    }
}

// Pays what comes on top of the main prize. `claimRewardChess` is a number of chests or, for the
// crystal type, a number of crystals: type `Crystal` with 20 adds 20 crystals.
void OnRewardingTournament::PayExtraPrize() const {
    // Already right for `NormalChess`, which is why that case does not set it.
    TypeRewardAll kind = TypeRewardAll::NORMAL_CHEST;
    switch (claimRewardChessType) {
        case RewardType::EpicChess:
            ItemManager::AddEpicChest(claimRewardChess, CollectChest::Tournament);
            kind = TypeRewardAll::EPIC_CHEST;
            break;
        case RewardType::Crystal:
            GoldInapp::Instance().UpdateCrystal(claimRewardChess, CollectCrystal::Tourament);
            kind = TypeRewardAll::CRYSTAL;
            break;
        case RewardType::NormalChess:
            ItemManager::AddNormalChest(claimRewardChess, CollectChest::Tournament);
            break;
    }
    if (claimRewardChess > 0 && UIRewardAll::instance) {
        UIRewardAll::instance->ShowItem({kind}, {claimRewardChess});
    }
}

void OnWaitNextTournament::Show() {
    Object().SetActive(true);
}

void OnWaitNextTournament::OnEnable() {
    TournamentHandler::Instance().onStartTimeTickEvent.Add(*this, &OnWaitNextTournament::onTick);
}

void OnWaitNextTournament::OnDisable() {
    // Asks for an existing handler, since leaving a signal is no reason to create one.
    if (TournamentHandler* handler = TournamentHandler::Existing()) {
        handler->onStartTimeTickEvent.Remove(*this);
    }
}

void OnWaitNextTournament::onTick(std::string text) {
    if (clock) {
        clock->SetText(text);
    }
}

void TournamentManager::OnEnable() {
    TournamentHandler::Instance().OnTournamentStateChange.Add(
        *this, &TournamentManager::OnTournamentStateChange);
}

void TournamentManager::OnDisable() {
    if (TournamentHandler* handler = TournamentHandler::Existing()) {
        handler->OnTournamentStateChange.Remove(*this);
    }
}

// Starts the request for internet time, collects the player's identity and leaves the loading text
// up. `id` and `nickname` must be set before the delayed call, which passes them to the handler.
void TournamentManager::OnFirstFrame() {
    AsynDateTime::Instance().AsynInternetTime();
    id = PlayerIdentity::GetOrRandomUserId();
    nickname = Identity::NAME.Get();
    ShowLoading(Tr("title_loading_tournament"));
    Schedule("InitTournament", INIT_DELAY_SECONDS, [this] { InitTournament(); });
}

// Nothing is returned here. The answer comes as a state report, and `OnTournamentStateChange` then
// removes the loading panel.
void TournamentManager::InitTournament() {
    TournamentHandler::Instance().Init(id, GAMESTATE::user_id, nickname,
                                       ItemManager::tournamentLeague, createDatabase);
}

// Every report starts from a blank screen, so exactly one state is visible afterwards, whichever
// was shown before.
void TournamentManager::OnTournamentStateChange(EventState state, const UITourInfo* info) {
    Log::Info("OnTournamentStateChange to : {}", STATE_NAMES[static_cast<int>(state)]);
    HideLoading();
    HideAllUI();
    // The info is null when the tournament has ended. The level data is set before a view appears,
    // so it is in place when the player can press play.
    if (info) {
        ItemManager::Instance().levelsData = info->levelDatas;
    }
    switch (state) {
        case EventState::Coming:
            tournamentWaitNextUI->Show();
            break;
        case EventState::OnRewarding:
            // Reads the info without a test, as does the running state. This relies on the handler
            // sending null only with `Ended`.
            tournamentOnRewardUI->Show(*info);
            break;
        case EventState::OnGoing:
            tournamentOnGoingUI->Show(*info);
            break;
        default:
            tournamentEndUI->SetActive(true);
            break;
    }
}

void TournamentManager::ShowLoading(const std::string& msg) {
    loading->SetText(msg);
    // The text sits inside the panel with the spinner, so its parent is what has to be switched.
    loading->Object().Parent()->SetActive(true);
}

void TournamentManager::HideLoading() {
    loading->Object().Parent()->SetActive(false);
}

void TournamentManager::HideAllUI() {
    tournamentOnGoingUI->Object().SetActive(false);
    tournamentOnRewardUI->Object().SetActive(false);
    tournamentWaitNextUI->Object().SetActive(false);
    tournamentEndUI->SetActive(false);
}

// A name drawn for a player without one is kept in `nickname`, so later calls return the same
// name.
std::string TournamentManager::GetOrRandomUserName() {
    if (nickname.empty()) {
        nickname = PlayerIdentity::GetOrRandomUserName();
    }
    return nickname;
}

void TournamentManager::OnLeaderBoardClick() {
    PlayClick();
    WaitScene::Instance().LoadScene("TourLeaderBoard");
}

void TournamentManager::OnOtherLeagueClick() {
    PlayClick();
    WaitScene::Instance().LoadScene("TournamentLeague");
}

void HomeManager::OnTournamentClick() {
    // Loads directly rather than through `WaitScene`; the tournament scene opens with a loading
    // panel of its own.
    Scenes::Load("Tournament");
}

}  // namespace VynTournament

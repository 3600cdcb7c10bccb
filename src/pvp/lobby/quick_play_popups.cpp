// The bet popups and the join-by-code popup of the match lobby.
#include <charconv>

#include "battle/flow/game_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "kit/theme.h"
#include "pvp/lobby/ui_multiplayer.h"
#include "pvp/protocol/pvp_const.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/pvp_keys.h"
#include "pvp/room/room_code_factory.h"
#include "pvp/room/room_manager.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr int ONE_AGAINST_ONE_LEVEL = UIMultiplayer::ONE_AGAINST_ONE_LEVEL;
constexpr int FOUR_PLAYER_LEVEL = UIMultiplayer::FOUR_PLAYER_LEVEL;
// Filter used when joining by code, except for the 7-crystal stake, which has the super league's
// own.
constexpr int CODE_ROOM_FILTER = 1;
constexpr int RECOMMENDED_LEAGUE = 3;
constexpr int GOLD_TAB = 0;
constexpr int CRYSTAL_TAB = 3;

// Returns true when it has refused and shown the reason, so a caller must stop at once. The
// progress has to be above the level, not equal to it: with a level of 5, progress of 5 is refused
// and 6 passes.
bool CampaignTooShort(int level) {
    if (Progress::LEVEL.Get() > level) {
        return false;
    }
    DialogConfirm::Instance().Show(Tr("msg_pass_x_lv_campaign_first", level));
    return true;
}

void OfferShop(bool gold) {
    const int tab = gold ? GOLD_TAB : CRYSTAL_TAB;
    // The tab is copied into the callback, because that runs after this function has returned.
    DialogConfirm::Instance().Show(Tr(gold ? "msg_not_enough_gold" : "msg_not_enough_crystal"),
                                   [tab] { DialogInapp::Instance().Show(tab, true); });
}

// True means refused, with the dialog already shown. Power equal to the need passes.
bool PowerBelow(int needed) {
    if (ItemManager::combatPower >= needed) {
        return false;
    }
    DialogConfirm::Instance().Show(Tr("txt_cp_at_least_x", needed));
    return true;
}

// Changes static state of ItemManager that outlasts the popup, so the bet handlers call it only
// after their wallet and power checks have passed.
void EnterSuperLeague() {
    ItemManager::isPvpFullSkill = true;
    ItemManager::DisableSkinSuperLeague();
}

// Clears the old handlers first, because Show binds again on every opening; without that, one
// click would start as many matches as the popup had been opened. A missing button is passed over.
void Bind(const Ref<Button>& button, Referable& owner, std::function<void()> handler) {
    if (button) {
        button->onClick.Clear();
        button->onClick.Add(owner, std::move(handler));
    }
}

/// A random match that no league filter covers: rooms of the same league and stake meet.
std::vector<int> LeagueFilters(int bet, BetType type) {
    return {RoomManager::LeagueRoomFilter(bet, type)};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// One against one.

PvPGameConfig UIQuickPlay1vs1::CreateGameConfig(int maxPlayer, int bet, BetType betType,
                                                std::vector<int> roomFilters, std::string pasword) {
    PvPGameConfig config;
    config.maxPlayer = maxPlayer;
    config.bet = bet;
    config.betType = betType;
    config.roomFilters = std::move(roomFilters);
    config.password = std::move(pasword);
    return config;
}

void UIQuickPlay1vs1::ShowRecommendCP(Action yesCallback, int recommendedCP) {
    // The last argument is an empty callback: declining starts nothing.
    DialogConfirm::Instance().Show(Tr("msg_recommend_cp", recommendedCP), std::move(yesCallback),
                                   {});
}

void UIQuickPlay1vs1::Show(bool isCreate) {
    const bool strong = ItemManager::combatPower >= GROUP_TWO_POWER;
    const std::vector<Ref<SceneObject>>& group = strong ? group2Buttons : group1Buttons;
    // Stops at the shorter list, so a group of five uses the first five places and a button
    // without a place is left alone.
    for (int index = 0; index < std::ssize(group) && index < std::ssize(groupPositions); ++index) {
        if (group[index] && groupPositions[index]) {
            group[index]->SetPosition(groupPositions[index]->Position());
            group[index]->SetActive(true);
        }
    }
    // The stakes that clicks really use. They must agree with the captions set in
    // BuildUIQuickPlay1vs1, and the names are no guide: btnGold5000 stands for 10000.
    const std::pair<Ref<Button>, int> golds[] = {
        {btnGold1000, 1000}, {btnGold3000, 3000}, {btnGold5000, 10000}, {btnGold20k, 20000}};
    for (const auto& [button, gold] : golds) {
        // The mode is copied into each handler, which is why the bets are bound anew in Show: the
        // same popup serves quick play and room creation.
        Bind(button, *this, [this, gold, isCreate] { ClickGoldQuickPlay(gold, isCreate); });
    }
    Bind(btnCrystal4, *this, [this, isCreate] { ClickOnlineCrystal(4, isCreate); });
    Bind(btnCrystal7, *this, [this, isCreate] { ClickOnlineCrystal(PVP_CRAZY_CRYSTAL, isCreate); });
    if (txtTittle) {
        txtTittle->SetText(Tr(isCreate ? "btn_create_room" : "btn_quick_play"));
    }
    BasePopup::Show();
}

// These handlers do not depend on the mode, so binding them once is enough.
void UIQuickPlay1vs1::OnFirstFrame() {
    Bind(btnClose, *this, [this] { ClickClose(); });
    Bind(btnHelp, *this, [this] { ClickHelpPvPCrazy(); });
    Bind(btnHelpOK, *this, [this] { OnClickHelpOK(); });
}

void UIQuickPlay1vs1::ClickGoldQuickPlay(int gold, bool isCreate) {
    PlayClick();
    // The order decides which message the player gets, since the first check that fails ends the
    // click and the rest are not run.
    if (CampaignTooShort(ONE_AGAINST_ONE_LEVEL) || !RoomManager::CheckConnection()) {
        return;
    }
    if (!GoldInapp::Instance().CheckGold(gold)) {
        // The offer is handed to Hide as its callback rather than shown over the open popup.
        Hide([] { OfferShop(true); });
        return;
    }
    // Set as soon as a match is asked for, not when one has been played. The four-player gold bet
    // refuses until this is set.
    PvPKeys::PVP1_PLAYED.Set(true);
    GameManager::difficultLevelCampaign = 0;
    PvPGameFlowHandler& flow = PvPGameFlowHandler::Instance();
    if (isCreate) {
        // The code is made from the stake and travels as the room's password. A joiner types it,
        // works the stake back out with RoomCodeToCoin and sends the same text.
        const int code = RoomCodeFactory::CoinToRoomCode(gold);
        flow.CreateRoomWithCode(CreateGameConfig(
            2, gold, BetType::Gold,
            RoomManager::CalcDevideCPRange(true, static_cast<int>(RoomManager::CalcCPRange())),
            std::to_string(code)));
    } else {
        flow.QuickPlay(
            CreateGameConfig(2, gold, BetType::Gold, LeagueFilters(gold, BetType::Gold), ""));
    }
    Hide();
}

void UIQuickPlay1vs1::ClickOnlineCrystal(int crystal, bool isCreate) {
    PlayClick();
    if (CampaignTooShort(ONE_AGAINST_ONE_LEVEL) || !RoomManager::CheckConnection()) {
        return;
    }
    if (!GoldInapp::Instance().CheckCrystal(crystal)) {
        Hide([] { OfferShop(false); });
        return;
    }
    if (crystal == PVP_CRAZY_CRYSTAL) {
        // The power check must come before EnterSuperLeague, or a refused player would be left
        // with the super league's settings.
        if (PowerBelow(CRAZY_POWER)) {
            return;
        }
        EnterSuperLeague();
    }
    PvPKeys::PVP1_PLAYED.Set(true);
    GameManager::difficultLevelCampaign = 0;
    if (isCreate) {
        std::vector<int> filters =
            RoomManager::CalcDevideCPRange(true, static_cast<int>(RoomManager::CalcCPRange()));
        // With the 7-crystal stake the flag has just been set above, so the room carries the super
        // league filter in place of the ones worked out from power.
        if (ItemManager::isPvpFullSkill) {
            filters = {PvPConst::SUPER_LEAGUE_ROOM_CODE};
        }
        const int code = RoomCodeFactory::CoinToRoomCode(crystal);
        PvPGameFlowHandler::Instance().CreateRoomWithCode(CreateGameConfig(
            2, crystal, BetType::Crystal, std::move(filters), std::to_string(code)));
        Hide();
        return;
    }
    if (crystal == PVP_CRAZY_CRYSTAL) {
        PlayPVP(crystal, PvPConst::SUPER_LEAGUE_ROOM_CODE);
    } else {
        PvPGameFlowHandler::Instance().QuickPlay(CreateGameConfig(
            2, crystal, BetType::Crystal, LeagueFilters(crystal, BetType::Crystal), ""));
    }
    Hide();
}

void UIQuickPlay1vs1::PlayPVP(int crystal, int roomFilter) {
    PvPGameConfig config = CreateGameConfig(2, crystal, BetType::Crystal, {roomFilter}, "");
    // Leagues 4 and up start at once; 1 to 3 are asked first.
    if (static_cast<int>(RoomManager::CalcCPRange()) > RECOMMENDED_LEAGUE) {
        PvPGameFlowHandler::Instance().QuickPlay(std::move(config));
        return;
    }
    // The callback keeps its own copy of the config, since this function returns and the popup
    // hides before the player answers.
    ShowRecommendCP([config] { PvPGameFlowHandler::Instance().QuickPlay(config); }, 1);
}

void UIQuickPlay1vs1::ClickClose() {
    PlayClick();
    Hide();
}

void UIQuickPlay1vs1::ClickHelpPvPCrazy() {
    PlayClick();
    // Both parts are needed for the swap, so the popup cannot end up with neither showing.
    if (groupHelp && groupButton) {
        groupHelp->SetActive(true);
        groupButton->SetActive(false);
    }
}

void UIQuickPlay1vs1::OnClickHelpOK() {
    PlayClick();
    if (groupHelp && groupButton) {
        groupHelp->SetActive(false);
        groupButton->SetActive(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Four players.

void UIQuickPlay1vs3::Show() {
    // The stakes here are fixed and there is no room creation, so each opening binds the same
    // handlers again.
    Bind(btnGold20000, *this, [this] { ClickGoldQuickPlay(20000, 0); });
    Bind(btnCrystal2, *this, [this] { ClickOnlineCrystal(2); });
    Bind(btnCrystal7, *this, [this] { ClickOnlineCrystal(UIQuickPlay1vs1::PVP_CRAZY_CRYSTAL); });
    Bind(btnHelp, *this, [this] { ClickHelpPvPCrazy(); });
    Bind(btnHelpOK, *this, [this] { OnClickHelpOK(); });
    BasePopup::Show();
}

void UIQuickPlay1vs3::OnFirstFrame() {
    Bind(btnClose, *this, [this] { ClickClose(); });
    if (txtTitle) {
        txtTitle->SetText(Tr("btn_quick_play"));
    }
}

// The second argument is not used. The checks run from connection to campaign, then an earlier
// duel, then power, then gold; only the first to fail is reported.
void UIQuickPlay1vs3::ClickGoldQuickPlay(int gold, int) {
    PlayClick();
    if (!RoomManager::CheckConnection() || CampaignTooShort(FOUR_PLAYER_LEVEL)) {
        return;
    }
    if (!PvPKeys::PVP1_PLAYED.Get()) {
        DialogConfirm::Instance().Show(Tr("text_noti_play_pvp1_first"));
        return;
    }
    // Gold bets share the power floor of the ordinary crystal bet.
    if (PowerBelow(CRYSTAL_POWER)) {
        return;
    }
    if (!GoldInapp::Instance().CheckGold(gold)) {
        Hide([] { OfferShop(true); });
        return;
    }
    GameManager::difficultLevelCampaign = 0;
    // Unlike the duel popup, which asks for the match and then hides, this one asks from Hide's
    // callback. The stake is copied in, so the callback does not touch the popup.
    Hide([gold] {
        PvPGameFlowHandler::Instance().QuickPlay(UIQuickPlay1vs1::CreateGameConfig(
            4, gold, BetType::Gold, LeagueFilters(gold, BetType::Gold), ""));
    });
}

void UIQuickPlay1vs3::ClickOnlineCrystal(int crystal) {
    PlayClick();
    if (!RoomManager::CheckConnection() || CampaignTooShort(FOUR_PLAYER_LEVEL)) {
        return;
    }
    if (!GoldInapp::Instance().CheckCrystal(crystal)) {
        Hide([] { OfferShop(false); });
        return;
    }
    // The 7-crystal stake has its own power floor and filter, and returns before the ordinary
    // floor below is looked at.
    if (crystal == UIQuickPlay1vs1::PVP_CRAZY_CRYSTAL) {
        if (PowerBelow(UIQuickPlay1vs1::CRAZY_POWER)) {
            return;
        }
        EnterSuperLeague();
        GameManager::difficultLevelCampaign = 0;
        Hide([crystal] {
            PvPGameFlowHandler::Instance().QuickPlay(UIQuickPlay1vs1::CreateGameConfig(
                4, crystal, BetType::Crystal, {PvPConst::SUPER_LEAGUE_ROOM_CODE}, ""));
        });
        return;
    }
    if (PowerBelow(CRYSTAL_POWER)) {
        return;
    }
    GameManager::difficultLevelCampaign = 0;
    Hide([crystal] {
        PvPGameFlowHandler::Instance().QuickPlay(UIQuickPlay1vs1::CreateGameConfig(
            4, crystal, BetType::Crystal, LeagueFilters(crystal, BetType::Crystal), ""));
    });
}

void UIQuickPlay1vs3::ClickClose() {
    PlayClick();
    Hide();
}

void UIQuickPlay1vs3::ClickHelpPvPCrazy() {
    PlayClick();
    if (groupHelp && groupButton) {
        groupHelp->SetActive(true);
        groupButton->SetActive(false);
    }
}

void UIQuickPlay1vs3::OnClickHelpOK() {
    PlayClick();
    if (groupHelp && groupButton) {
        groupHelp->SetActive(false);
        groupButton->SetActive(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Joining by code.

void UIDialogJoin::Show() {
    // Zero means that no code is ready to join, so a code accepted in an earlier opening cannot be
    // used by mistake.
    codeRoomJoin = 0;
    BasePopup::Show();
}

void UIDialogJoin::OnFirstFrame() {
    Bind(btnClose, *this, [this] { ClickClose(); });
    Bind(btnJoin, *this, [this] { ClickJoin(); });
    if (inputCode) {
        inputCode->onValueChanged.Add(*this, &UIDialogJoin::OnValueChange);
    }
}

void UIDialogJoin::ClickClose() {
    PlayClick();
    Hide();
}

// Runs on each change of the text and sets codeRoomJoin again only at the end, when the text is a
// valid code whose stake the player can pay. Each refusal on the way leaves it at zero.
void UIDialogJoin::OnValueChange(const std::string& text) {
    codeRoomJoin = 0;
    if (!txtNoteCode) {
        return;
    }
    // The refusals below share this colour; only an accepted code changes it to gold.
    txtNoteCode->color = Theme::DANGER;
    int code = 0;
    // The text must be a number from end to end: "12a" stops the reading at the letter, so the end
    // pointer falls short and the code is refused. On a failed or overflowing read the code stays
    // 0, so looking up its kind before the checks does no harm. A minus sign is read, hence the
    // test for a negative code.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    const int digit = RoomCodeFactory::ConvertRoomCodeToBetType(code);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || code < 0 ||
        digit == 0) {
        txtNoteCode->SetText(Tr("msg_code_room_not_valid"));
        return;
    }
    const int bet = RoomCodeFactory::RoomCodeToCoin(code);
    // Kinds other than these two count as gold. ClickJoin repeats the same test, so a new crystal
    // kind has to be added in both places.
    const bool crystal = digit == static_cast<int>(BetTypeAmount::Crystal5) ||
                         digit == static_cast<int>(BetTypeAmount::Crystal7);
    const GoldInapp& wallet = GoldInapp::Instance();
    if (crystal ? wallet.CheckCrystal(bet) : wallet.CheckGold(bet)) {
        txtNoteCode->color = Theme::GOLD;
        txtNoteCode->SetText(
            Tr(crystal ? "msg_bet_amount_crystal" : "msg_bet_amount_gold", Grouped(bet)));
        codeRoomJoin = code;
        return;
    }
    txtNoteCode->SetText(
        Tr(crystal ? "msg_not_enough_x_crystal" : "msg_not_enough_x_gold", Grouped(bet)));
}

void UIDialogJoin::ClickJoin() {
    PlayClick();
    // A text that turns out valid here only readies the code; it takes another click to join.
    if (codeRoomJoin == 0) {
        // Nothing typed yet, or a code that cannot be joined: the note says why.
        OnValueChange(inputCode ? inputCode->GetText() : std::string());
        return;
    }
    if (CampaignTooShort(ONE_AGAINST_ONE_LEVEL)) {
        return;
    }
    // Copied out of the field, because the callback below must not depend on codeRoomJoin, which
    // the next Show or change of text clears.
    const int code = codeRoomJoin;
    const int digit = RoomCodeFactory::ConvertRoomCodeToBetType(code);
    GameManager::difficultLevelCampaign = 0;
    Hide([code, digit] {
        std::vector<int> filters{CODE_ROOM_FILTER};
        // The settings for the super league are applied before the join request, as they are for
        // the same stake in the bet popups.
        if (digit == static_cast<int>(BetTypeAmount::Crystal7)) {
            EnterSuperLeague();
            filters = {PvPConst::SUPER_LEAGUE_ROOM_CODE};
        }
        const bool crystal = digit == static_cast<int>(BetTypeAmount::Crystal5) ||
                             digit == static_cast<int>(BetTypeAmount::Crystal7);
        PvPGameFlowHandler::Instance().JoinRoomWithCode(UIQuickPlay1vs1::CreateGameConfig(
            2, RoomCodeFactory::RoomCodeToCoin(code), crystal ? BetType::Crystal : BetType::Gold,
            std::move(filters), std::to_string(code)));
    });
}

/*
 * Runs the clan screen: wires its buttons, switches its three tabs, fills the player's clan panel
 * from GAMESTATE and sends the clan requests. Where a rule applies, a press is checked here first,
 * then an operation is sent, and its reply comes back to a Request handler that updates the panel
 * or opens a popup. Requests made through Send show the waiting popup and end in CloseWaiting,
 * while those made through Client run without it. Suggested and top clans are kept in lists and
 * reused. The costs of donations and picture changes wait in pending fields until the server
 * accepts.
 */
#include "community/clans/clan_home_manager.h"

#include <algorithm>

#include "community/chat/chat_panel_manager.h"
#include "community/clans/clan_keys.h"
#include "community/clans/clan_lists.h"
#include "community/clans/clan_popups.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/dialogs/ui_wating.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/profile/standing.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/time/time_from_to_google.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "kit/buttons.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/wallet/gold_inapp.h"
#include "social/login/ui_input_name.h"
#include "social/players/player_identity.h"

namespace {

constexpr int COINS_TAB = 0;

// One row of the contribution table: the screen's text field, held as a pointer to member so that
// the table can be constexpr, and the cap that its text is measured against.
struct ContributionCap {
    Ref<Text> ClanHomeManager::*label;
    int cap;
};

// Row order matters: FillMyClan uses a row's position here as the index into
// GAMESTATE::contributeClanPoint, so pvpCP, the fourth row, reads entry 3. Moving or inserting a
// row would pair the labels with the wrong entries.
constexpr ContributionCap CAPS[] = {
    {&ClanHomeManager::dailyQuestCP, 600},      {&ClanHomeManager::weeklyQuestCP, 4400},
    {&ClanHomeManager::tournamentQuestCP, 600}, {&ClanHomeManager::pvpCP, 1000},
    {&ClanHomeManager::bossWorldCP, 4000},
};

void Confirm(const std::string& text, std::string_view title = {}) {
    DialogConfirm::Instance().Show(text, {}, {}, title);
}

// Tells the player what is short and, if they accept, opens the shop on the coins tab.
void OfferCoins(TextKey shortage, std::string_view title = {}) {
    DialogConfirm::Instance().Show(
        Tr(shortage), [] { DialogInapp::Instance().Show(COINS_TAB, true); }, {}, title);
}

// A null from Existing counts as not shown, so asking never has to create the popup.
bool WaitingShown() {
    const UIWating* waiting = UIWating::Existing();
    return waiting && waiting->IsShowed();
}

}  // namespace

void ClanHomeManager::HideWaiting() {
    if (UIWating* waiting = UIWating::Existing()) {
        waiting->Hide();
    }
}

void ClanHomeManager::HideWaiting(const std::string& text, std::string_view title) {
    if (UIWating* waiting = UIWating::Existing()) {
        // The title comes in as a view, so the popup is handed a string of its own.
        waiting->Hide(text, {}, std::string(title));
    } else {
        Confirm(text, title);
    }
}

void ClanHomeManager::Open() {
    // The clan server knows a player only by the id that the name popup gives.
    const auto load = [] { WaitScene::Instance().LoadScene("LoadingClan"); };
    if (GAMESTATE::user_id.empty() && UIInputName::HasName()) {
        // A name kept from before ids were given: the player keeps it and gets an id now.
        GAMESTATE::user_id = PlayerIdentity::NewLocalId();
        // Written to Identity as well as GAMESTATE, and before load runs, so that the scene starts
        // with its id in place.
        Identity::ID.Set(GAMESTATE::user_id);
        load();
    } else if (GAMESTATE::user_id.empty()) {
        // Here load is handed over as a callback instead of being run, because there is neither a
        // name nor an id to enter with yet.
        UIInputName::EnsureName(load);
    } else {
        load();
    }
}

bool ClanHomeManager::IsLeader() {
    // Without the empty check, two ids that are both still unset would compare equal and the
    // player would pass for a leader.
    return !GAMESTATE::idLeader.empty() && GAMESTATE::idLeader == GAMESTATE::user_id;
}

void ClanHomeManager::OnFirstFrame() {
    btnMainMyclan->onClick.Add(*this, &ClanHomeManager::ButtonMyClan);
    btnMainClans->onClick.Add(*this, &ClanHomeManager::ButtonClans);
    btnMainSearch->onClick.Add(*this, &ClanHomeManager::ButtonSearch);
    btnTop->onClick.Add(*this, [this] {
        PlayClick();
        ReadTopClan();
    });
    btnShopClan->onClick.Add(*this, &ClanHomeManager::ShowShopClan);
    btnDonate->onClick.Add(*this, &ClanHomeManager::ShowDonate);
    btnEditClan->onClick.Add(*this, &ClanHomeManager::ShowEditClan);
    btnExpandClan->onClick.Add(*this, &ClanHomeManager::ClickExPandClan);
    btnLeaderBoard->onClick.Add(*this, [this] {
        PlayClick();
        ReadTopMember();
    });
    btnDetailClanGold->onClick.Add(*this, &ClanHomeManager::ShowWhatIsclanGold);
    btnDetailClanPoint->onClick.Add(*this, &ClanHomeManager::ShowWhatIsclanPoint);
    btnShowListAskJoinClan->onClick.Add(*this, [this] {
        PlayClick();
        GetListAskJoinClan();
    });
    btnShowListSentAskJoinClan->onClick.Add(*this, [this] {
        PlayClick();
        ListSentJoinClan();
    });
    btnLeaveClan->onClick.Add(*this, [this] {
        PlayClick();
        LeaveClan();
    });
    btnRewardClan->onClick.Add(*this, [this] {
        PlayClick();
        GetRewardClan();
    });
    btnFeature->onClick.Add(*this, &ClanHomeManager::OpenFeature);
    btnHideFeature->onClick.Add(*this, &ClanHomeManager::HideFeature);
    btnBossClan->onClick.Add(*this, &ClanHomeManager::ClickBossClan);
    btnPvPClan->onClick.Add(*this, &ClanHomeManager::ClickPvPClan);
    btnSearch->onClick.Add(*this, [this] {
        PlayClick();
        Search();
    });

    // The tab fills once the server has said which clan is the player's.
    PlayClick();
    // Set before ReloadScene, whose completion fills the panel only if the state is MyClan.
    clanState = ClanState::MyClan;
    ControllerActiveObject(clanState);
    // Both panels stay hidden until FillMyClan picks one, so the player doesn't see the "no clan"
    // panel or unfilled labels while the request runs.
    myClan->SetActive(false);
    noClan->SetActive(false);
    SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_CLAN, true);
    if (!ClanKeys::FIRST_PLAY.Get()) {
        ClanKeys::FIRST_PLAY.Set();
    }
    ReloadScene();
}

void ClanHomeManager::OnDestroy() {
    // The popups belong to this scene; the stack must not outlive it.
    popup.clear();
}

// Coming back to this tab redraws it from GAMESTATE without asking the server. Pressing the tab
// that is already open only plays the click.
void ClanHomeManager::ButtonMyClan() {
    PlayClick();
    if (clanState == ClanState::MyClan) {
        return;
    }
    clanState = ClanState::MyClan;
    ControllerActiveObject(clanState);
    FillMyClan();
}

void ClanHomeManager::ButtonClans() {
    PlayClick();
    if (clanState == ClanState::Clans) {
        return;
    }
    clanState = ClanState::Clans;
    ControllerActiveObject(clanState);
    FetchRamdomClan();
}

void ClanHomeManager::ButtonSearch() {
    PlayClick();
    if (clanState == ClanState::Search) {
        return;
    }
    clanState = ClanState::Search;
    ControllerActiveObject(clanState);
    noReq->SetActive(false);
    nameSearch->SetText("");
}

void ClanHomeManager::ControllerActiveObject(ClanState state) {
    for (std::size_t i = 0; i < listObjectMain.size(); ++i) {
        // ClanState begins with None at 0, so the tab at index i belongs to state i + 1: Clans is
        // 2 and selects index 1. None matches no index and would hide all three tabs. The objects
        // and the buttons must therefore be in the enum's order.
        const bool current = static_cast<int>(i) + 1 == static_cast<int>(state);
        listObjectMain[i]->SetActive(current);
        Kit::SetTabSelected(*listBtnMain[i], current);
    }
}

// Draws the panel from what GAMESTATE holds now and sends nothing, so callers must have GAMESTATE
// up to date first. A clanId of 0 means the player has no clan: the other panel is shown and none
// of the clan labels or buttons are touched.
void ClanHomeManager::FillMyClan() {
    const Clan::MemberInfo& member = GAMESTATE::memberInfo;
    const Clan::ClanInfo& clan = GAMESTATE::clanInfo;
    if (member.clanId == 0) {
        myClan->SetActive(false);
        noClan->SetActive(true);
        // The help opens by itself just once; the stored key stops it on later visits.
        if (!ClanKeys::FIRST_TIME_OPEN.Get()) {
            uiNoClan->ClickHelp();
            ClanKeys::FIRST_TIME_OPEN.Set();
        }
        return;
    }
    noClan->SetActive(false);
    myClan->SetActive(true);
    clanName->SetText(clan.name);
    leaderName->SetText(GAMESTATE::nameLeader);
    ShowClanPicture(*avatarDecorClan, clan.avatar, clan.avatarVip);
    ShowClanPicture(*avatarClanInfor, clan.avatar, clan.avatarVip);
    clanRank->SetText(GAMESTATE::rankClan);
    clanPointInfor->SetText(Grouped(clan.clanPoint));
    clanGoldInfor->SetText(Grouped(clan.clanGold));
    memberInfor->SetText(fmt::format("{}/{}", clan.memberCount, clan.maxSize));
    // Negative requirements and fees are shown as 0, so a reqLevel of -1 reads "0".
    levelRequireInfor->SetText(std::to_string(std::max(clan.reqLevel, 0)));
    feeJoinInfor->SetText(Grouped(std::max(clan.joinFee, 0)));
    descriptions->SetText(clan.description);
    myClanGold->SetText(Grouped(member.gold));
    myClanPoint->SetText(Grouped(member.point));
    for (const ContributionCap& cap : CAPS) {
        // The entry is subtracted from the cap, so it counts what is left to earn: with 150 in the
        // daily entry the label reads "450/600", and with 600 it reads "0/600".
        const int entry = GAMESTATE::contributeClanPoint[&cap - CAPS];
        (this->*cap.label)->SetText(fmt::format("{}/{}", cap.cap - entry, cap.cap));
    }
    btnDetailClanPoint->Object().SetActive(!GAMESTATE::inFirst27Day);
    const bool leader = IsLeader();
    // Members still see these two buttons, but with a lock in the corner, while the button for
    // join requests is hidden from them altogether. This is worked out again on each fill, so a
    // change of leader shows after the next one.
    Kit::SetLocked(*btnExpandClan, !leader, Tone::Blue, Kit::LockPlace::Corner);
    Kit::SetLocked(*btnEditClan, !leader, Tone::Blue, Kit::LockPlace::Corner);
    btnShowListAskJoinClan->Object().SetActive(leader);
    RefreshDonate();
}

// Brings the label, tone and button into line with isDonate, and has to be called after that flag
// changes. True means today's donation is still open: "0/100", amber and pressable. False gives
// "100/100" and a button that can't be pressed.
void ClanHomeManager::RefreshDonate() {
    donateCP->SetText(isDonate ? "0/100" : "100/100");
    Kit::SetTone(*btnDonate, isDonate ? Tone::Amber : Tone::Waiting);
    btnDonate->interactable = isDonate;
}

void ClanHomeManager::FetchRamdomClan() {
    // Once a list has arrived it is reused for as long as this screen object lives. An empty reply
    // leaves nothing kept, so the next visit to the tab asks again.
    if (!listClanFethRandom.empty()) {
        RequesFethRandomClan(listClanFethRandom);
        return;
    }
    const int gold = Balance::GOLD.Get();
    const int level = Progress::LEVEL.Get();
    // Goes through Client, not Send, so no waiting popup covers the screen while suggestions load.
    Client<Clan::FetchRandomClan>().Request(
        gold, level, {}, {}, BoundTo(*this, [this](std::vector<Clan::ClanInfo> list) {
            RequesFethRandomClan(std::move(list));
        }));
}

// Takes the list by value because FetchRamdomClan passes the member itself: the copy keeps the
// assignment below from moving the member into itself.
void ClanHomeManager::RequesFethRandomClan(std::vector<Clan::ClanInfo> list) {
    listClanFethRandom = std::move(list);
    handleListFethClanRandom->ShowList(listClanFethRandom);
}

void ClanHomeManager::OpenFeature() {
    PlayClick();
    notiFeature->SetActive(false);
    obFeature->SetActive(true);
}

void ClanHomeManager::HideFeature() {
    PlayClick();
    notiFeature->SetActive(true);
    obFeature->SetActive(false);
}

void ClanHomeManager::ClickBossClan() {
    PlayClick();
    Confirm(Tr("msg_coming_soon"), Tr("clan_title"));
}

void ClanHomeManager::ClickPvPClan() {
    PlayClick();
    Confirm(Tr("msg_coming_soon"), Tr("clan_title"));
}

// Redraws just the two point totals, for a change that doesn't call for a whole FillMyClan.
void ClanHomeManager::UpdateClanPoint() {
    clanPointInfor->SetText(Grouped(GAMESTATE::clanInfo.clanPoint));
    myClanPoint->SetText(Grouped(GAMESTATE::memberInfo.point));
}

// Closes one layer per call, in a fixed order: help, newest popup, chat, then the screen itself.
// With two popups over an open chat, two calls close the popups, a third closes the chat and a
// fourth loads Home. Result handlers also call it to close the form they were sent from, so a
// change to this order affects them too.
void ClanHomeManager::BackAction() {
    // The help holds the key only while it is on screen: a clan joined meanwhile hides it midway.
    if (uiNoClan && uiNoClan->isShowHelp && uiNoClan->Object().IsActiveInHierarchy()) {
        return;
    }
    // Popups that have since been destroyed are dropped first; otherwise a dead entry on top would
    // use up the call or be dereferenced.
    std::erase_if(popup, [](const Ref<PopupClan>& each) { return !each; });
    if (!popup.empty()) {
        // The reference is copied and taken off the stack before Hide, so the stack no longer
        // lists the popup while it closes.
        const Ref<PopupClan> top = popup.back();
        popup.pop_back();
        top->Hide();
        return;
    }
    const Ref<ChatPanelManager> chat = ChatPanelManager::Instance();
    if (chat && chat->isShowed) {
        chat->OnHideClick();
        return;
    }
    SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_MENU2, true);
    WaitScene::Instance().LoadScene("Home");
}

// The object is switched on before Show runs. Popups whose Show takes data follow the same order
// in ShowTopClan and in the result handlers.
void ClanHomeManager::ShowPopup(PopupClan& shown) {
    shown.Object().SetActive(true);
    shown.Show();
}

void ClanHomeManager::ShowTopClan(std::vector<Clan::ClanInfo> list) {
    popupTopClan->Object().SetActive(true);
    popupTopClan->Show(list);
}

void ClanHomeManager::ShowCreatClan() {
    ShowPopup(*popupCreatClan);
}

void ClanHomeManager::ShowEditClan() {
    PlayClick();
    // The lock set in FillMyClan is how the button looks; this test is what stops a member. The
    // press then gives its click and nothing else.
    if (IsLeader()) {
        ShowPopup(*popupEditClan);
    }
}

void ClanHomeManager::ClickExPandClan() {
    PlayClick();
    if (IsLeader()) {
        ShowPopup(*popupExpand);
    }
}

void ClanHomeManager::ShowReward() {
    ShowPopup(*popupReward);
}

void ClanHomeManager::ShowShopClan() {
    PlayClick();
    ShowPopup(*popupShop);
}

void ClanHomeManager::ShowDonate() {
    PlayClick();
    // Tested here as well as through the button's interactable flag, so the popup stays shut once
    // the donation is used, whatever the button's state.
    if (isDonate) {
        ShowPopup(*popupDonate);
    }
}

// The popup opens at once and the claimed state is filled in when the reply comes, with no waiting
// popup in between.
void ClanHomeManager::ShowClanPointReward() {
    ShowPopup(*popupClanPointReward);
    Client<Clan::CheckClaimAccumClanAward>().Request(
        BoundTo(*this, [this](int claimed) { popupClanPointReward->ShowClaimed(claimed); }));
}

void ClanHomeManager::ShowWhatIsclanPoint() {
    PlayClick();
    ShowPopup(*popupWhatIsClanPoint);
}

void ClanHomeManager::ShowWhatIsclanGold() {
    PlayClick();
    ShowPopup(*popupWhatIsClanGold);
}

void ClanHomeManager::ShowDetail(const std::string& message) {
    Confirm(message);
}

void ClanHomeManager::ShowWaiting() {
    UIWating::Instance().Show();
}

void ClanHomeManager::HideWithText(const std::string& text) {
    // The operations' own word for an empty reply is said in the player's language.
    HideWaiting(text == "Error" ? Tr("clan_msg_error") : text, Tr("clan_title"));
}

// Last step of each request made with Send. If a handler has already hidden the popup, nothing is
// done here, so its message isn't replaced. Otherwise the way the exchange ended picks the text,
// which is why handlers can simply return on a false result.
void ClanHomeManager::CloseWaiting(const Clan::ClanExchange& exchange) {
    if (!WaitingShown()) {
        return;
    }
    using End = Clan::ClanExchange::End;
    switch (exchange.end) {
        case End::TransportFailed:
            return HideWaiting(exchange.error, Tr("clan_title"));
        case End::EmptyReply:
        case End::Undecodable:
            return HideWaiting(Tr("clan_msg_error"), Tr("clan_title"));
        case End::Replied:
            // The server answered but refused: any status other than 0 is shown by its name.
            // Status 0 closes the popup without a text.
            if (exchange.status != 0) {
                return HideWaiting(StatusName(exchange.status), Tr("clan_title"));
            }
            return HideWaiting();
    }
}

// An empty name is turned away before anything is sent. The reply arrives in one of two overloads
// of RequestSearchClan: a text for a failure, a list for a result.
void ClanHomeManager::Search() {
    const std::string name = nameSearch->GetText();
    if (name.empty()) {
        Confirm(Tr("clan_msg_enter_name"));
        return;
    }
    Send<Clan::SearchClan>().Request(
        name, {}, BoundTo(*this, [this](std::string text) { RequestSearchClan(text); }),
        BoundTo(*this, [this](std::vector<Clan::ClanInfo> list) { RequestSearchClan(list); }));
}

void ClanHomeManager::ReadTopClan() {
    // The ranking is fetched once and then shown from the kept list, so later presses neither wait
    // nor see newer standings while this screen object lives.
    if (!listTopClan.empty()) {
        ShowTopClan(listTopClan);
        return;
    }
    Send<Clan::ReadTopClan>().Request(
        {}, BoundTo(*this, [this](std::string text) { RequestGetTopClan(text); }),
        BoundTo(*this, [this](std::vector<Clan::ClanInfo> list) { RequestGetTopClan(list); }));
}

void ClanHomeManager::CreatClan(std::string name, std::string descripstion, int levelRequire,
                                int feeJoin, int avatar, int type) {
    Clan::ClanInfo clan;
    clan.name = std::move(name);
    clan.description = std::move(descripstion);
    clan.reqLevel = levelRequire;
    clan.joinFee = feeJoin;
    clan.avatar = avatar;
    clan.avatarVip = type;
    Send<Clan::CreatClan>().Request(
        clan, BoundTo(*this, [this](bool result) { RequestCreatClanNew(result); }),
        BoundTo(*this, [this](std::string text) {
            // A failure also runs BackAction, as success does in RequestCreatClanNew, so the form
            // closes either way and another try starts from a fresh opening.
            HideWithText(text);
            BackAction();
        }));
}

void ClanHomeManager::EditClan(std::string name, std::string descripstion, int levelRequire,
                               int feeJoin, int avatar, int typeAvatar, int goldFee,
                               int crystalFee) {
    // Both fees are overwritten on every edit, so a fee left from a refused edit can't be charged
    // with a later one: an edit without a picture fee resets them to 0.
    pendingEditGold = goldFee;
    pendingEditCrystal = crystalFee;
    // Starts from a copy of the current clan so that the fields this form doesn't set go back to
    // the server unchanged. GAMESTATE itself isn't altered here.
    Clan::ClanInfo clan = GAMESTATE::clanInfo;
    clan.name = std::move(name);
    clan.description = std::move(descripstion);
    clan.reqLevel = levelRequire;
    clan.joinFee = feeJoin;
    clan.avatar = avatar;
    clan.avatarVip = typeAvatar;
    Send<Clan::EditClan>().Request(clan,
                                   BoundTo(*this, [this](bool result) { RequestEditClan(result); }),
                                   BoundTo(*this, [](std::string text) { HideWithText(text); }));
}

// Two checks come before the request: enough gold for the fee, then no current clan. Gold is
// first, so a player who fails both is offered coins and isn't told to leave the clan.
void ClanHomeManager::JoinClan(int feeJoin, int clanId) {
    if (!GoldInapp::Instance().CheckGold(feeJoin)) {
        OfferCoins("msg_not_enough_gold");
        return;
    }
    if (GAMESTATE::memberInfo.clanId != 0) {
        Confirm(Tr("clan_msg_leave_first"));
        return;
    }
    Send<Clan::AskJoinClan>().Request(
        std::max(feeJoin, 0), clanId,
        BoundTo(*this, [this](bool result) { RequestJoindClan(result); }),
        BoundTo(*this, [this](std::string text) { RequestJoindClan(text); }));
}

void ClanHomeManager::ReadMemeberOtherClan(const Clan::ClanInfo& clan) {
    // Kept because the reply brings only the members; RequestTopMemberOtherClan needs the clan as
    // well to show the details. It must be set before the request goes out.
    showClan = clan;
    Send<Clan::ReadTopMember>().Request(
        {}, BoundTo(*this, [](std::string text) { HideWithText(text); }),
        BoundTo(*this,
                [this](std::vector<Clan::MemberInfo> list) { RequestTopMemberOtherClan(list); }),
        clan.clanId);
}

void ClanHomeManager::DonateClan(int gold, int goldSpent, int crystalSpent) {
    // The gold given to the clan and what the player pays are separate values: the first goes to
    // the server, the other two stay here until RequestDonate(true) takes them from the wallet.
    pendingDonateGold = goldSpent;
    pendingDonateCrystal = crystalSpent;
    Send<Clan::DonateClan>().Request(
        gold, BoundTo(*this, [this](bool result) { RequestDonate(result); }),
        BoundTo(*this, [this](std::string text) { RequestDonate(text); }));
}

// A leader can't walk out on the others. With 3 members the leader is told to hand over the role
// first; with 1, agreeing deletes the clan. Any other member leaves after the same question.
void ClanHomeManager::LeaveClan() {
    const std::string LEAVE_TEXT = Tr("clan_msg_sure_leave");
    if (!IsLeader()) {
        DialogConfirm::Instance().Show(LEAVE_TEXT, BoundTo(*this, [this] { SureLeaveClan(); }));
    } else if (GAMESTATE::clanInfo.memberCount > 1) {
        Confirm(Tr("clan_msg_transfer_first"));
    } else {
        DialogConfirm::Instance().Show(LEAVE_TEXT, BoundTo(*this, [this] { SureDeleteClan(); }));
    }
}

void ClanHomeManager::SureLeaveClan() {
    Send<Clan::LeaveClan>().Request(
        BoundTo(*this, [this](bool result) { RequestLeaveClan(result); }),
        BoundTo(*this, [this](std::string text) { RequestLeaveClan(text); }));
}

void ClanHomeManager::SureDeleteClan() {
    Send<Clan::DeleteClan>().Request(
        BoundTo(*this, [this](bool result) { RequestDeleteClan(result); }),
        BoundTo(*this, [](std::string text) { HideWithText(text); }));
}

void ClanHomeManager::ReadTopMember() {
    Send<Clan::ReadTopMember>().Request(
        {}, BoundTo(*this, [this](std::string text) { RequestTopMember(text); }),
        BoundTo(*this, [this](std::vector<Clan::MemberInfo> list) { RequestTopMember(list); }),
        GAMESTATE::clanInfo.clanId);
}

void ClanHomeManager::GetListAskJoinClan() {
    Send<Clan::FetchJoinClan>().Request(
        {}, BoundTo(*this, [this](std::string text) { RequestListAskJoinClan(text); }),
        BoundTo(*this, [this](std::vector<Clan::JoinClanReq> list) { RequestFethJoinClan(list); }));
}

void ClanHomeManager::ListSentJoinClan() {
    Send<Clan::FethSentJoinClan>().Request(
        {}, BoundTo(*this, [this](std::string text) { RequestListSentJoinClan(text); }),
        BoundTo(*this,
                [this](std::vector<Clan::JoinClanReq> list) { RequestListSentJoinClan(list); }));
}

// Asks for the whole reward history; whether it holds a reward for this month is decided in
// RequestGetRewardHistory.
void ClanHomeManager::GetRewardClan() {
    Send<Clan::ReadHistoryTopMember>().Request(
        {}, BoundTo(*this, [this](std::string text) { RequestGetRewardClan(text); }),
        BoundTo(*this, [this](std::vector<Clan::MemberRewardHistory> list) {
            RequestGetRewardHistory(list);
        }));
}

void ClanHomeManager::Commission(const std::string& /*idUserCommission*/) {}

void ClanHomeManager::ApproveJoinClan(const std::string& /*reqId*/, bool /*decide*/) {}

// No failure handler is given, so when the request fails CloseWaiting is what tells the player.
void ClanHomeManager::ShowFullClanInfor() {
    Send<Clan::ReadFullClanInfor>().Request(
        GAMESTATE::user_id, BoundTo(*this, [](const Clan::ReadFullClanInfoResponse& data) {
            HideWaiting();
            UIClanInfor::Instance().ShowInfor(data);
        }));
}

// Sends two independent requests whose replies may come in either order. Only the clan read shows
// the waiting popup; the donation check updates the button quietly.
void ClanHomeManager::ReloadScene() {
    // The player may have changed tabs during the request, so the panel is drawn only if its tab
    // is still open. ButtonMyClan fills it on return.
    const auto refill = [this] {
        if (clanState == ClanState::MyClan) {
            FillMyClan();
        }
    };
    Send<Clan::ReadClanInfor>().Request(BoundTo(*this,
                                                [refill](bool result) {
                                                    // On false the popup is left up for CloseWaiting,
                                                    // which has the status to show. The panel is
                                                    // refilled in both cases, since otherwise both
                                                    // panels would stay hidden after the first load.
                                                    if (result) {
                                                        HideWaiting();
                                                    }
                                                    refill();
                                                }),
                                        BoundTo(*this, [refill](std::string text) {
                                            HideWithText(text);
                                            refill();
                                        }));
    Client<Clan::CheckDonateClan>().Request(
        BoundTo(*this, [this](bool result) { RequestCheckDonateClan(result); }),
        BoundTo(*this, [this](std::string text) { RequestCheckDonateClan(text); }));
}
